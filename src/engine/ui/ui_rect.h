// A rectangle of the interface: where an object sits in its parent's rectangle, by anchors, a pivot, a position and
// a size. Units are canvas units (reference pixels on screen canvases), x right, y up.
//
// The anchors are shares of the parent's rectangle (0,0 its bottom left, 1,1 its top right); the rectangle spans
// the anchors plus `size`, so with both anchors at one point `size` is simply the size. `position` moves the pivot
// away from the point between the anchors that the pivot picks. The interface's layout phase works the rectangle
// out every frame, after the frame's hooks, and places the object there: its local position becomes the pivot's
// point in the parent's rectangle (z is left alone), so its rotation and scale turn and grow it about the pivot.
// Layout groups and size fitters set these fields of the rectangles they drive.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Canvas;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

class UiRect : public Component {
public:
    static void Describe(Fields<UiRect>& fields);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 size{100};

    /// Anchors and pivot at one point of the parent, e.g. {0, 1} for its top left.
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = pivot = anchor; }
    /// Spans the parent's rectangle, inset by `inset` on every side.
    void Stretch(float inset = 0);

    /// Worked out by the last layout: in the object's own space, the pivot at the origin.
    const Rect& GetRect() const { return _rect; }
    /// The size that layout worked out, canvas units.
    Vec2 RectSize() const { return _rect.Size(); }
    /// Works this rectangle out in its parent's rectangle, and places the object.
    void Place(const Rect& parent);
    /// For a canvas: a rectangle of this size about the pivot, leaving the object where it is.
    void PlaceAsRoot(Vec2 extent) { _rect = {-pivot * extent, (Vec2(1) - pivot) * extent}; }
    /// A point of the object's space from a world point.
    Vec2 WorldToLocal(const Vec3& world) const;
    /// The corners in the world, bottom left first, anticlockwise.
    void WorldCorners(Vec3 corners[4]) const;

    /// The nearest canvas up the hierarchy, or null.
    Canvas* GetCanvas() const;

private:
    Rect _rect{{-50, -50}, {50, 50}};
};
