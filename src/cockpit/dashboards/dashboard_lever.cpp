/*
 * A tap passes the availability check, plays its feedback, runs the timeline towards the other
 * position and stores the new state, in that order. The state changes at once and does not wait
 * for the animation to finish, and without an animation it changes all the same.
 */
#include "cockpit/dashboards/dashboard_lever.h"

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/services/machine_feedbacks.h"

namespace Game::Input {

void DashboardLever::Describe(Fields<DashboardLever>& fields) {
    fields.Inherit<BaseDashboardItem>();
    fields.Optional("leverAnimation", &DashboardLever::leverAnimation);
    fields.Optional("currentLeverState", &DashboardLever::currentLeverState);
}

void DashboardLever::OnStart() {
    if (auto* animation = leverAnimation.Get()) animation->SetBeginState();
}

void DashboardLever::TrySwitchShifter() {
    if (!AvailableInput()) return;
    if (const auto* feedbacks = Game::Services::MachineFeedbacks::Current()) feedbacks->PlayTapDashboardShifter();
    auto* animation = leverAnimation.Get();
    LeverState next;
    switch (currentLeverState) {
        case LeverState::Down:
            if (animation) animation->PlayBackward();
            next = LeverState::Up;
            break;
        case LeverState::Up:
            if (animation) animation->PlayForward();
            next = LeverState::Down;
            break;
        case LeverState::None:
        // Leaves before the state is stored or the event raised, so such a lever gives the tap
        // feedback but never switches.
        default: return;
    }
    // Stored before the event, so subscribers that read `LeverValue` get the new position.
    currentLeverState = next;
    OnSwitch.Raise();
}

}  // namespace Game::Input
