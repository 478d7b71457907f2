/*
 * Each late frame works out the cabin's world rotation afresh from the world clock and the
 * parent's right axis, so no swing state is kept between frames.
 */
#include "presentation/dressing/ferris_wheel_cabin.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Game {

void FerrisWheelCabin::Describe(Fields<FerrisWheelCabin>& fields) {
    fields.Inherit<Component>();
    fields.Optional("timeOffset", &FerrisWheelCabin::timeOffset);
    fields.Optional("speed", &FerrisWheelCabin::speed);
    fields.Optional("maxAngle", &FerrisWheelCabin::maxAngle);
}

void FerrisWheelCabin::OnLateFrame() {
    const float angle = maxAngle * std::sin(timeOffset + static_cast<float>(GetWorld().Time().time) * speed);
    const Vec3 hanging = AngleAxis(angle, Axes::Right) * Axes::Up;
    const SceneObject* parent = Host().Parent();
    const Vec3 parentRight = parent ? parent->Right() : Axes::Right;
    const Vec3 forward = glm::cross(parentRight, hanging);
    // The cross product vanishes when the parent's right axis lies along the hanging direction;
    // normalizing it would divide by zero, so the cabin keeps its last rotation.
    if (glm::dot(forward, forward) < 1e-12f) return;
    Host().SetRotation(LookRotation(Normalized(forward)));
}

}  // namespace Game
