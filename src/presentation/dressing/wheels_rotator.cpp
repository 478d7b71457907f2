/*
 * Spins wheels by converting the distance rolled in a frame into an angle and adding it to the
 * rotation each wheel already has.
 */
#include "presentation/dressing/wheels_rotator.h"

#include <numbers>

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Game {

void WheelsRotator::WheelInfo::Describe(Fields<WheelInfo>& fields) {
    fields.Optional("root", &WheelInfo::root);
    fields.Optional("side", &WheelInfo::side);
    fields.Optional("overriddenRadius", &WheelInfo::overriddenRadius);
}

void WheelsRotator::Describe(Fields<WheelsRotator>& fields) {
    fields.Inherit<Component>();
    fields.Optional("speed", &WheelsRotator::speed);
    fields.Optional("baseRadius", &WheelsRotator::baseRadius);
    fields.Optional("wheels", &WheelsRotator::wheels);
}

float WheelsRotator::TurnOf(const WheelInfo& wheel, float seconds) const {
    const float circumference = 2 * std::numbers::pi_v<float> * RadiusOf(wheel);
    // With no override, a base radius of 0 gives no turn instead of a division by zero.
    if (circumference <= 0) return 0;
    // At speed 1 and radius 1, 0.1 s gives 0.1 / 6.283 * 360, about 5.73 degrees; a side of None
    // turns like Right.
    const float degrees = speed * seconds / circumference * 360;
    return wheel.side == Side::Left ? -degrees : degrees;
}

void WheelsRotator::OnFrame() {
    const float seconds = GetWorld().Time().deltaTime;
    for (const WheelInfo& wheel : wheels) {
        SceneObject* root = wheel.root.Get();
        if (!root) continue;
        root->SetLocalRotation(root->LocalRotation() * AngleAxis(TurnOf(wheel, seconds), Axes::Right));
    }
}

}  // namespace Game
