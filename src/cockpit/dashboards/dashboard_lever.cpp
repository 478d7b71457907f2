#include "cockpit/dashboards/dashboard_lever.h"

#include "engine/content/fields.h"

namespace Game::Input {

void DashboardLever::Describe(Fields<DashboardLever>& fields) {
    fields.Inherit<BaseDashboardItem>();
    fields.Optional("leverAnimation", &DashboardLever::leverAnimation);
    fields.Optional("currentLeverState", &DashboardLever::currentLeverState);
}

void DashboardLever::OnStart() {
    leverAnimation.SetBeginState();
}

void DashboardLever::TrySwitchShifter() {
    if (!AvailableInput()) return;
    LeverState next;
    switch (currentLeverState) {
        case LeverState::Down:
            leverAnimation.PlayBackward(this);
            next = LeverState::Up;
            break;
        case LeverState::Up:
            leverAnimation.PlayForward(this);
            next = LeverState::Down;
            break;
        case LeverState::None:
        default: return;
    }
    currentLeverState = next;
    OnSwitch.Raise();
}

}  // namespace Game::Input
