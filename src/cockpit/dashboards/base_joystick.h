// A dashboard's joystick, of either kind: it always writes its current vector, and says whether the dashboard may
// use it (available and not disabled by a tutorial). Released, a stick springs back to its rest pose.
#pragma once

#include "cockpit/dashboards/base_dashboard_item.h"

class BaseInputVehicleController;

namespace Game::Input {

class BaseJoystick : public BaseDashboardItem {
public:
    static void Describe(Fields<BaseJoystick>& fields);

    /// Writes the current vector; true when the dashboard may use it.
    virtual bool TryGetInput(Vec2& input) const {
        input = _currentInput;
        return AvailableInput();
    }

protected:
    /// Tweens the stick's local rotation back to `rest` over `seconds`, with a little overshoot; a press kills it.
    void SpringBack(const Ref<SceneObject>& stick, const Quat& rest, float seconds);
    void KillSpringBack();
    void OnDestroy() override { KillSpringBack(); }

    Vec2 _currentInput{0};
};

/// Sends the stick's vector to the mode, when there are both and the stick may be used; true when the vector sent
/// is not zero, which is the player's first real input.
bool SendJoystickInput(const BaseJoystick* stick, BaseInputVehicleController* controller);

}  // namespace Game::Input
