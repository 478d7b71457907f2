/*
 * Works out where the hook may go over the ground and poses the crane's parts to match. Measure
 * has to run while the parts stand at rest and before Follow or HangRope, since both work from the
 * lengths it stores. InnerCircle remembers its last point from frame to frame, so each instance
 * serves a single hook.
 */
#include "vehicles/crane/car_crane_boom.h"

#include "engine/scene/scene_object.h"

namespace Game::CraneSystem {

namespace {

// Only x and z count, as the second point is brought to the first one's height: (0, 5, 0) to (3,
// 1, 4) gives 5.
float FlatDistance(const Vec3& from, const Vec3& to) {
    return glm::distance(from, AtHeight(to, from.y));
}

}  // namespace

float MaxCraneRange(const Vec3& turntable, float minRange, std::span<const Vec3> cargoItems,
                    std::span<const Vec3> destinations) {
    float range = minRange, margin = AdditionalDistance;
    for (const Vec3& item : cargoItems) range = std::max(range, FlatDistance(turntable, item));
    for (const Vec3& destination : destinations) {
        const float distance = FlatDistance(turntable, destination);
        // A destination no farther than the farthest item leaves the narrow margin. Items to 12 m
        // and a destination at 11 give 13.5; a destination at 15 gives 17.5.
        if (distance <= range) continue;
        range = distance;
        margin = ContainerAdditionalDistance;
    }
    return range + margin;
}

Vec3 StickDirection(Vec2 input, const Vec3& cameraRight) {
    // Square to the up axis, so the result is level however far the camera is pitched.
    const Vec3 forward = glm::cross(cameraRight, Axes::Up);
    if (input == Vec2(0) || glm::length(forward) < 1e-6f) return Vec3(0);
    // The size of the deflection is lost here; the caller puts it into the length of its step.
    return Normalized(LookRotation(forward) * Vec3(input.x, 0, input.y));
}

Vec3 InnerCircle::Check(const Vec3& center, const Vec3& axis, float radius, Vec3 current, const Vec3& goal,
                        float step) {
    if (FlatDistance(center, current) >= radius) {
        _onCircleMovement = false;
        return current;
    }
    // The caller has already moved `current` by this frame's step. Going on from the last circle
    // point keeps that step from being counted twice.
    if (_onCircleMovement) current = _prevCirclePoint;
    _onCircleMovement = true;

    const Vec3 toGoal = goal - center;
    Vec3 out = current - center;
    // A hook right over the turntable leaves it towards where it is pushed.
    if (glm::length(out) < 1e-6f) out = glm::length(toGoal) > 1e-6f ? toGoal : Axes::Forward;
    const Vec3 onCircle = Normalized(out) * radius;
    const float toGoalAngle =
        glm::length(toGoal) * glm::length(onCircle) < 1e-15f ? 0 : SignedAngle(toGoal, onCircle, axis);
    // As fast round the circle as over open ground, and no farther than the goal's bearing.
    const float turn = std::min(step / radius * RadiansToDegrees, std::abs(toGoalAngle));
    // The angle runs from the goal to the hook, so a positive one is closed by a negative turn.
    // With radius 4 and step 0.2 the turn is 0.05 rad, about 2.9 degrees.
    _prevCirclePoint = center + AngleAxis(toGoalAngle >= 0 ? -turn : turn, axis) * onCircle;
    return _prevCirclePoint;
}

void CarCraneBoom::Measure(const Parts& parts, const Lengths& lengths, const SceneObject& hookPoint) {
    _jawHandlerLenght = lengths.rope;
    _secondCraneHandLenght = lengths.second;
    _thirdCraneHandLenght = lengths.third;
    // How far the second section reaches past the third one's origin at rest; Follow keeps this
    // overlap. A second section at z 1, 4 long, with the third at 4.5, overlaps by 0.5.
    _thirdCraneHandOffset = parts.second->LocalPosition().z + _secondCraneHandLenght - parts.third->LocalPosition().z;
    _endCranePointYOffset = std::abs(hookPoint.LocalPosition().y);
    _minHandLenght = glm::distance(parts.second->Position(), parts.tip->Position());
    const Vec3 reach = parts.endHandPoint->Position() - parts.pivot->Position();
    _sqrCraneHandsLenght = glm::dot(reach, reach);
}

void CarCraneBoom::Follow(const Parts& parts, const Vec3& hookPoint) const {
    SceneObject& pivot = *parts.pivot;
    const float yaw = Repeat(pivot.LocalEulerAngles().y, 360);
    const Vec3 offset = AngleAxis(yaw, pivot.Right()) * Vec3(0, _endCranePointYOffset, 0);
    pivot.LookAt(hookPoint + offset);

    const float reach = glm::distance(hookPoint, pivot.Position());
    // The end point's own z is taken off so that the tip's end, not its origin, lies at the hook's
    // distance: reach 12 with the end at 3 puts the tip at 9.
    parts.tip->SetLocalPosition({0, 0, reach - parts.endHandPoint->LocalPosition().z});

    // Each middle section takes half of the extension beyond the shortest boom.
    const float extension =
        std::max(0.0f, (glm::distance(parts.second->Position(), parts.tip->Position()) - _minHandLenght) * 0.5f);
    // With a length of 4 and an extension of 1 the scale is 1.25.
    const float secondScale = (_secondCraneHandLenght + extension) / _secondCraneHandLenght;
    Vec3 scale = parts.second->LocalScale();
    parts.second->SetLocalScale({scale.x, scale.y, secondScale});
    parts.third->SetLocalPosition(
        {0, 0, secondScale * _secondCraneHandLenght + parts.second->LocalPosition().z - _thirdCraneHandOffset});
    scale = parts.third->LocalScale();
    parts.third->SetLocalScale({scale.x, scale.y, (extension + _thirdCraneHandLenght) / _thirdCraneHandLenght});
}

void CarCraneBoom::HangRope(const Parts& parts, float extra) const {
    const float length = _jawHandlerLenght + extra;
    parts.rope->SetLocalScale({1, length / _jawHandlerLenght, 1});
    parts.hookBlock->SetLocalPosition({0, -length, 0});
}

void FaceTurntable(SceneObject& turntable, const Vec3& target) {
    Vec3 toward = target - turntable.Position();
    toward.y = 0;
    // A target straight above or below gives no heading, so the turntable keeps the one it has.
    if (glm::length(toward) < 1e-6f) return;
    turntable.SetRotation(LookRotation(toward));
    // On a tilted truck the world rotation leaves a local pitch and roll, which are dropped here.
    turntable.SetLocalEulerAngles({0, turntable.LocalEulerAngles().y, 0});
}

}  // namespace Game::CraneSystem
