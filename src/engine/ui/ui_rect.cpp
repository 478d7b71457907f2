/*
 * Turns anchors, pivot, position and size into a rectangle about the pivot and a local position
 * for the object, which the point and corner conversions then use until the next placing.
 */
#include "engine/ui/ui_rect.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

void UiRect::Describe(Fields<UiRect>& fields) {
    fields.Inherit<Component>();
    fields.Optional("anchorMin", &UiRect::anchorMin);
    fields.Optional("anchorMax", &UiRect::anchorMax);
    fields.Optional("pivot", &UiRect::pivot);
    fields.Optional("position", &UiRect::position);
    fields.Optional("size", &UiRect::size);
}

void UiRect::Stretch(float inset) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    size = Vec2(-2 * inset);
    position = Vec2(0);
}

void UiRect::Place(const Rect& parent) {
    const Vec2 from = parent.min + anchorMin * parent.Size();
    const Vec2 to = parent.min + anchorMax * parent.Size();
    // A negative `size` shrinks the span of the anchors, at most to nothing. In a parent from (0,
    // 0) to (200, 100), Stretch(10) gives a size of -20, so the extent is 180 by 80; with the
    // pivot at 0.5 `at` is (100, 50) and the rectangle runs from (-90, -40) to (90, 40).
    const Vec2 extent = glm::max(to - from + size, Vec2(0));
    const Vec2 at = from + (to - from) * pivot + position;
    _rect = {-pivot * extent, (Vec2(1) - pivot) * extent};
    SceneObject& host = Host();
    const Vec3 local(at, host.LocalPosition().z);
    if (local != host.LocalPosition()) host.SetLocalPosition(local);
}

Vec2 UiRect::WorldToLocal(const Vec3& world) const {
    return Vec2(Host().InverseTransformPoint(world));
}

void UiRect::WorldCorners(Vec3 corners[4]) const {
    const SceneObject& host = Host();
    corners[0] = host.TransformPoint({_rect.min, 0});
    corners[1] = host.TransformPoint({_rect.max.x, _rect.min.y, 0});
    corners[2] = host.TransformPoint({_rect.max, 0});
    corners[3] = host.TransformPoint({_rect.min.x, _rect.max.y, 0});
}

Canvas* UiRect::GetCanvas() const {
    return Host().FindInParents<Canvas>(true);
}
