/*
 * Applies an interpolated position, rotation or scale to the target that `TargetOf` finds. Each
 * `UpdateInternal` takes the eased factor, gets the value from its base class or from the start
 * and end fields, and writes it through `Place`, `Turn` or `PlaceRect`, which choose between local
 * and world space. Interface positions take a path of their own, because layout works out where a
 * rectangle stands.
 */
#include "foundation/kit/veltweens/pose_tweens.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/ui/ui_rect.h"

namespace Veltweens {

namespace {

void Place(SceneObject& object, Space space, const Vec3& position) {
    if (space == Space::Self) {
        object.SetLocalPosition(position);
    } else {
        object.SetPosition(position);
    }
}

void Turn(SceneObject& object, Space space, const Quat& rotation) {
    if (space == Space::Self) {
        object.SetLocalRotation(rotation);
    } else {
        object.SetRotation(rotation);
    }
}

/// Where layout puts the rectangle's pivot when its `position` is zero, in its parent's space.
Vec2 AnchorPoint(const UiRect& rect, const UiRect& parent) {
    // With a parent area from (0, 0) to (200, 100), anchors (0, 0) and (1, 1) and pivot (0.5,
    // 0.5), the result is (100, 50). When both anchors are the same point, the pivot makes no
    // difference.
    const Rect& area = parent.GetRect();
    const Vec2 from = area.min + rect.anchorMin * area.Size();
    const Vec2 to = area.min + rect.anchorMax * area.Size();
    return from + (to - from) * rect.pivot;
}

void PlaceRect(UiRect& rect, Space space, const Vec3& position) {
    SceneObject& object = rect.Host();
    SceneObject* parent = object.Parent();
    // Null both for an object without a parent and for one whose parent has no rectangle.
    const UiRect* parentRect = parent ? parent->Find<UiRect>() : nullptr;
    // A root rectangle is not placed by layout: its object is moved as any other.
    if (!parentRect) return Place(object, space, position);
    // A `Self` position is already relative to the anchors and is taken as it is; a world point is
    // first brought into the parent's space.
    const Vec3 local = space == Space::Self ? position : parent->InverseTransformPoint(position);
    // Layout adds the anchor point back, so it is taken off a world point here. With the anchor
    // point at (100, 50), a local point (130, 40) is stored as (30, -10).
    rect.position = space == Space::Self ? Vec2(local) : Vec2(local) - AnchorPoint(rect, *parentRect);
    // Layout derives x and y from `rect.position`, so they are written back unchanged and only the
    // depth is set on the object.
    object.SetLocalPosition({object.LocalPosition().x, object.LocalPosition().y, local.z});
}

}  // namespace

void PositionTween::Describe(Fields<PositionTween>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("space", &PositionTween::space);
    fields.Optional("startPosition", &PositionTween::startPosition);
    fields.Optional("endPosition", &PositionTween::endPosition);
}

void VeltweenPosition::Describe(Fields<VeltweenPosition>& fields) {
    fields.Inherit<PositionTween>();
    fields.Optional("target", &VeltweenPosition::target);
}

void VeltweenPosition::UpdateInternal(float t) {
    Place(TargetOf(target, *this), space, PositionAt(t));
}

void VeltweenRigidbodyPosition::Describe(Fields<VeltweenRigidbodyPosition>& fields) {
    fields.Inherit<PositionTween>();
    fields.Optional("target", &VeltweenRigidbodyPosition::target);
}

void VeltweenRigidbodyPosition::UpdateInternal(float t) {
    // The body serves only to find the object; the position is set on the object itself.
    Place(TargetOf(target, *this).Host(), space, PositionAt(t));
}

void VeltweenUIPosition::Describe(Fields<VeltweenUIPosition>& fields) {
    fields.Inherit<PositionTween>();
    fields.Optional("target", &VeltweenUIPosition::target);
}

void VeltweenUIPosition::UpdateInternal(float t) {
    PlaceRect(TargetOf(target, *this), space, PositionAt(t));
}

void RotationTween::Describe(Fields<RotationTween>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("space", &RotationTween::space);
    fields.Optional("rotationType", &RotationTween::rotationType);
    fields.Optional("startRotation", &RotationTween::startRotation);
    fields.Optional("endRotation", &RotationTween::endRotation);
}

Quat RotationTween::RotationAt(float t) const {
    // The angles are blended before they become a rotation, so (0, 90, 0) to (0, 270, 0) passes
    // through (0, 180, 0) and turns of more than half a circle are kept.
    if (rotationType == RotationType::Euler) return FromEuler(Slerp(startRotation, endRotation, t));
    const Quat from = FromEuler(startRotation);
    // A weighted sum of the four components, with no sign flipped to find the shorter way round.
    // The sum is shorter than a unit rotation between the ends: for a 90 degree turn its length at
    // t = 0.5 is about 0.924.
    const Quat blend = from * (1 - t) + FromEuler(endRotation) * t;
    // Only opposite signs of one rotation blend to nothing halfway, and that rotation is `from` itself.
    const float length = glm::length(blend);
    // Dividing by the length makes it a unit rotation again. Rotations 1 and -1 at t = 0.5 sum to
    // 0, which cannot be divided by, hence the threshold.
    return length > 1e-6f ? blend / length : from;
}

void VeltweenRotation::Describe(Fields<VeltweenRotation>& fields) {
    fields.Inherit<RotationTween>();
    fields.Optional("target", &VeltweenRotation::target);
}

void VeltweenRotation::UpdateInternal(float t) {
    Turn(TargetOf(target, *this), space, RotationAt(t));
}

void VeltweenRigidbodyRotation::Describe(Fields<VeltweenRigidbodyRotation>& fields) {
    fields.Inherit<RotationTween>();
    fields.Optional("target", &VeltweenRigidbodyRotation::target);
}

void VeltweenRigidbodyRotation::UpdateInternal(float t) {
    Turn(TargetOf(target, *this).Host(), space, RotationAt(t));
}

void VeltweenUIRotation::Describe(Fields<VeltweenUIRotation>& fields) {
    fields.Inherit<RotationTween>();
    fields.Optional("target", &VeltweenUIRotation::target);
}

void VeltweenUIRotation::UpdateInternal(float t) {
    Turn(TargetOf(target, *this).Host(), space, RotationAt(t));
}

void VeltweenScale::Describe(Fields<VeltweenScale>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("target", &VeltweenScale::target);
    fields.Optional("startScale", &VeltweenScale::startScale);
    fields.Optional("endScale", &VeltweenScale::endScale);
}

void VeltweenScale::UpdateInternal(float t) {
    // Not clamped: from 0 to 1, a factor of 1.1 gives a scale of 1.1, and a factor below 0 gives a
    // negative scale, which mirrors the object.
    TargetOf(target, *this).SetLocalScale(LerpUnclamped(startScale, endScale, t));
}

void VeltweenUIScale::Describe(Fields<VeltweenUIScale>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("target", &VeltweenUIScale::target);
    fields.Optional("startScale", &VeltweenUIScale::startScale);
    fields.Optional("endScale", &VeltweenUIScale::endScale);
}

void VeltweenUIScale::UpdateInternal(float t) {
    // Scales the rectangle's object and leaves the size that layout gave the rectangle alone.
    TargetOf(target, *this).Host().SetLocalScale(LerpUnclamped(startScale, endScale, t));
}

}  // namespace Veltweens
