/*
 * Holds what both kinds of stick share: the spring back after a release and the sending of input
 * to a work mode.
 */
#include "cockpit/dashboards/base_joystick.h"

#include "engine/content/fields.h"
#include "engine/tween/tween_system.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Game::Input {

void BaseJoystick::Describe(Fields<BaseJoystick>& fields) {
    fields.Inherit<BaseDashboardItem>();
}

void BaseJoystick::SpringBack(const Ref<SceneObject>& stick, const Quat& rest, float seconds) {
    if (!stick) return;
    Tween(
        this, [stick] { return stick->LocalRotation(); }, [stick](const Quat& at) { stick->SetLocalRotation(at); },
        rest, seconds)
        .SetEase(Ease::OutBack)
        .SetTarget(this);
}

bool SendJoystickInput(const BaseJoystick* stick, BaseInputVehicleController* controller) {
    Vec2 input;
    // The vector goes out even when it is (0, 0), but then the result is false; (0, 0.5) gives
    // 0.25 and so true.
    if (!stick || !controller || !stick->TryGetInput(input)) return false;
    controller->VehicleInput(input);
    return glm::dot(input, input) > 0;
}

void BaseJoystick::KillSpringBack() {
    GetWorld().System<TweenSystem>().Kill(*this);
}

}  // namespace Game::Input
