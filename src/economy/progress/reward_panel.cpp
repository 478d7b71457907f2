/*
 * Writes the reward amount and, on an update, runs two things side by side: a delayed write of the
 * number and the animation whose end triggers the callback. Neither waits for the other.
 */
#include "economy/progress/reward_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace UnlockVehicleSystem {

void RewardPanel::Describe(Fields<RewardPanel>& fields) {
    fields.Inherit<View>();
    fields.Required("label", &RewardPanel::label);
    fields.Optional("updateValueAnimation", &RewardPanel::updateValueAnimation);
    fields.Optional("updateValueDelay", &RewardPanel::updateValueDelay);
}

void RewardPanel::OnCreate() {
    View::OnCreate();
    if (auto* animation = updateValueAnimation.Get()) animation->SetBeginState();
}

void RewardPanel::SetValue(int value) {
    if (Text* text = label.Get()) text->SetText(Bralkit::Extensions::IntExtensions::ToKFormat(value));
}

void RewardPanel::UpdateValue(int value, Callback callback) {
    // The pending write's handle is kept in the panel, and a newer update replaces it.
    _write = After(updateValueDelay, [this, value] { SetValue(value); });
    auto* animation = updateValueAnimation.Get();
    if (!animation) return callback();
    // The listener is added before playback starts, so even an immediate end is heard. It cancels
    // itself, so one update's callback does not run again at the end of the next.
    _animationEnd = animation->OnSetEndState().listeners.Add(this, [this, callback] {
        _animationEnd.Cancel();
        callback();
    });
    animation->PlayForwardFromStart();
}

}  // namespace UnlockVehicleSystem
