// Arranges the children of its object that have a `UiRect`: in a row, in a column, or in a grid. It sets their
// anchors (to its top left), positions and, if it controls them, sizes, during the layout phase before they are
// placed; `Rebuild` does it at once, for code that reads sizes straight after changing things. Inactive children
// and those whose `LayoutElement` ignores layout are passed over. Canvas units.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

class UiRect;

NAMED_ENUM(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

class LayoutGroup : public Component, public LayoutSource {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Left, right, top, bottom.
    Vec4 padding{0};
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::TopLeft;
    /// Sets each child's width (height) to its preferred one.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Shares out the room left over along the group's axis (for a row, its width) among the children, and
    /// stretches them across the other axis.
    bool expandChildWidth = false;
    bool expandChildHeight = false;

    /// Lays out this object's subtree now.
    void Rebuild();
    /// Sets the children's rectangles for this object's rectangle.
    virtual void Arrange(const UiRect& own) = 0;

protected:
    struct Child {
        UiRect* rect;
        Vec2 size;  // what the group gives it before expansion
    };
    std::vector<Child> LaidOutChildren(float widthHint);
    /// Where a block of `content` size sits inside the padded area of `own`, as its top left offset from own's top
    /// left (x right, y down).
    Vec2 BlockOffset(const UiRect& own, Vec2 content) const;
    /// Places a child: `at` is its top left from the group's top left, x right, y down.
    static void PlaceChild(UiRect& child, Vec2 at, Vec2 size);
    Vec2 Padding() const { return {padding.x + padding.y, padding.z + padding.w}; }
};

/// Children in a row or a column, in sibling order.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    void Arrange(const UiRect& own) override;
    Vec2 PreferredSize(float width) override;

protected:
    explicit LinearLayout(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

class HorizontalLayout : public LinearLayout {
public:
    static void Describe(Fields<HorizontalLayout>& fields);
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
public:
    static void Describe(Fields<VerticalLayout>& fields);
    VerticalLayout() : LinearLayout(true) {}
};

/// Cells of one size, left to right and top to bottom; `columns` 0 fits as many as the width holds.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cellSize{100};
    /// Between rows; `spacing` is between columns.
    float rowSpacing = 0;
    int columns = 0;

    void Arrange(const UiRect& own) override;
    Vec2 PreferredSize(float width) override;
    /// Columns used at this width.
    int ColumnsAt(float width) const;
};
