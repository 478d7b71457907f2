// An on/off button: a click flips `CurrentState`, and `switchAnimation` shows for on and hides for off.
#pragma once

#include "engine/reactive/reactive_property.h"
#include "presentation/widgets/animated_button.h"

namespace Bralkit::UiSystem {
class ViewAnimation;
}

namespace ScreenSystem {

class SwitchAnimatedButton final : public AnimatedButton {
public:
    static void Describe(Fields<SwitchAnimatedButton>& fields);

    /// Sets the position without animation.
    void Initialize(bool isActive) { SwitchState(isActive, true); }
    ReactiveProperty<bool>& CurrentState() { return _currentState; }

    Ref<Bralkit::UiSystem::ViewAnimation> switchAnimation;

protected:
    void OnCreate() override;

private:
    void SwitchState(bool value, bool immediately);

    ReactiveProperty<bool> _currentState{false};
};

}  // namespace ScreenSystem
