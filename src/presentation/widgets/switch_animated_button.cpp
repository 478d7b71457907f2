/*
 * Each click asks SwitchState for the opposite of the stored value, with animation; Initialize
 * takes the same path without it.
 */
#include "presentation/widgets/switch_animated_button.h"

#include "engine/content/fields.h"
#include "foundation/kit/ui_system/view_animation.h"

namespace ScreenSystem {

void SwitchAnimatedButton::Describe(Fields<SwitchAnimatedButton>& fields) {
    fields.Inherit<AnimatedButton>();
    fields.Optional("switchAnimation", &SwitchAnimatedButton::switchAnimation);
}

void SwitchAnimatedButton::OnCreate() {
    AnimatedButton::OnCreate();
    Listen(OnClick(), [this] { SwitchState(!_currentState.Get(), false); });
}

void SwitchAnimatedButton::SwitchState(bool value, bool immediately) {
    if (Bralkit::UiSystem::ViewAnimation* animation = switchAnimation.Get()) {
        if (value) {
            animation->Show(immediately, {});
        } else {
            animation->Hide(immediately, {});
        }
    }
    // Set after the animation has been told, so a listener runs with the switch already under way.
    // A button with no animation still changes its value.
    _currentState.Set(value);
}

}  // namespace ScreenSystem
