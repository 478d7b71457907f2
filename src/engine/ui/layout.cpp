// Layout groups, size fitters, layout elements and the layout walk.
#include "engine/content/fields.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

namespace {

/// Shares of the free room before a block: x from the left, y from the top.
Vec2 AlignmentShares(ChildAlignment alignment) {
    // Relies on the enum's order: left to right, row by row from the top. Index 5 gives (1, 0.5),
    // the right edge at half height.
    const int index = static_cast<int>(alignment);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

// With both anchors at one point `size` is the whole size; otherwise it is added to the span
// between them.
bool HasPointAnchors(const UiRect& rect) {
    return rect.anchorMin == rect.anchorMax;
}

LayoutElement* ElementOf(const SceneObject& object) {
    LayoutElement* element = object.Find<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

}  // namespace

// Later answers replace earlier ones: the rectangle's own size, then the first enabled layout
// source, then the layout element. A negative `width` means that the width is not known yet.
Vec2 PreferredSizeOf(SceneObject& object, float width) {
    const UiRect* rect = object.Find<UiRect>();
    Vec2 size = !rect ? Vec2(0) : HasPointAnchors(*rect) ? rect->size : rect->RectSize();
    for (Component* component : object.Components()) {
        auto* source = As<LayoutSource>(component);
        if (!source || !component->IsEnabled() || component->IsDestroying()) continue;
        size = source->PreferredSize(width);
        // Only the first source counts, so the order of components decides between two.
        break;
    }
    if (const LayoutElement* element = ElementOf(object)) {
        // Each axis is overridden by itself; a negative value leaves it as measured, while 0 is a
        // real size.
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

// Works from the top down, and the order matters: the fitter sets the size, `Place` turns it into
// a rectangle, and the children are laid out inside that. An inactive object is skipped with
// everything below it.
void LayOutSubtree(SceneObject& object, const Rect& parent) {
    if (!object.IsActive()) return;
    UiRect* rect = object.FindOfType<UiRect>();
    // An object without a rectangle is transparent to layout: its children are placed in the
    // rectangle above it.
    if (!rect) return LayOutChildren(object, parent);
    if (auto* fitter = object.FindOfType<ContentSizeFitter>(); fitter && fitter->IsEnabled())
        fitter->Fit(*rect, parent);
    rect->Place(parent);
    LayOutChildren(object, rect->GetRect());
}

void LayOutChildren(SceneObject& object, const Rect& own) {
    if (const UiRect* rect = object.FindOfType<UiRect>()) {
        // Must come before the walk below, since it only writes the children's anchors, sizes and
        // positions, which their own `Place` then uses.
        if (auto* group = object.FindOfType<LayoutGroup>(); group && group->IsEnabled()) group->Arrange(*rect);
    }
    // By index, not a copy of the list: laying out makes no children, and a copy for every object each frame costs.
    const std::vector<SceneObject*>& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i) LayOutSubtree(*children[i], own);
}

// ---- layout elements and fitters

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Inherit<Component>();
    fields.Optional("preferredWidth", &LayoutElement::preferredWidth);
    fields.Optional("preferredHeight", &LayoutElement::preferredHeight);
    fields.Optional("ignoreLayout", &LayoutElement::ignoreLayout);
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Inherit<Component>();
    fields.Optional("horizontalFit", &ContentSizeFitter::horizontalFit);
    fields.Optional("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit(UiRect& rect, const Rect& parent) {
    // The size is what is added to the anchor span: stretched across a parent 400 wide, a
    // preferred width of 300 is stored as -100.
    const Vec2 span = (rect.anchorMax - rect.anchorMin) * parent.Size();
    float width = span.x + rect.size.x;
    if (horizontalFit == FitMode::Preferred) {
        width = PreferredSizeOf(Host(), -1).x;
        rect.size.x = width - span.x;
    }
    // Measured at the width just fitted, so that wrapped text gets the height it needs there.
    if (verticalFit == FitMode::Preferred) rect.size.y = PreferredSizeOf(Host(), width).y - span.y;
}

// ---- layout groups

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Inherit<Component>();
    fields.Optional("padding", &LayoutGroup::padding);
    fields.Optional("spacing", &LayoutGroup::spacing);
    fields.Optional("childAlignment", &LayoutGroup::childAlignment);
    fields.Optional("controlChildWidth", &LayoutGroup::controlChildWidth);
    fields.Optional("controlChildHeight", &LayoutGroup::controlChildHeight);
    fields.Optional("expandChildWidth", &LayoutGroup::expandChildWidth);
    fields.Optional("expandChildHeight", &LayoutGroup::expandChildHeight);
}

// Lays out this subtree at once, from the rectangles as last placed. If the parent has a
// rectangle, the host itself is fitted and placed too; otherwise only its children are. A host
// without a rectangle is left alone.
void LayoutGroup::Rebuild() {
    SceneObject& host = Host();
    const SceneObject* parent = host.Parent();
    const UiRect* parentRect = parent ? parent->Find<UiRect>() : nullptr;
    if (parentRect && host.Find<UiRect>()) {
        LayOutSubtree(host, parentRect->GetRect());
    } else if (const UiRect* rect = host.Find<UiRect>()) {
        LayOutChildren(host, rect->GetRect());
    }
}

// Gathers the children that take part, in sibling order, with the sizes they should have. It
// writes nothing to their rectangles, so both measuring and arranging use it.
std::vector<LayoutGroup::Child> LayoutGroup::LaidOutChildren(float widthHint) {
    std::vector<Child> children;
    for (SceneObject* object : Host().Children()) {
        if (!object->IsActive() || object->IsDestroying()) continue;
        UiRect* rect = object->Find<UiRect>();
        const LayoutElement* element = ElementOf(*object);
        if (!rect || (element && element->ignoreLayout)) continue;
        Vec2 size = rect->size;
        if (controlChildWidth) size.x = PreferredSizeOf(*object, widthHint).x;
        // Comes after the width, because the height is asked for at that width.
        if (controlChildHeight) size.y = PreferredSizeOf(*object, size.x).y;
        children.push_back({rect, size});
    }
    return children;
}

// Gives the block's top left corner, measured right and down from the group's. With 10 of left
// padding, 300 of inner width and centred content 200 wide, x is 60. Content larger than the room
// makes the difference negative, so centred content sticks out evenly on both sides.
Vec2 LayoutGroup::BlockOffset(const UiRect& own, Vec2 content) const {
    const Vec2 inner = own.RectSize() - Padding();
    return Vec2(padding.x, padding.z) + (inner - content) * AlignmentShares(childAlignment);
}

// `at` is the child's top left corner, with y down, while `position` places its pivot from the
// parent's top left, with y up. At (10, 20), a child of 100 by 40 with a centred pivot gets (60,
// -40).
void LayoutGroup::PlaceChild(UiRect& child, Vec2 at, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.size = size;
    child.position = {at.x + child.pivot.x * size.x, -(at.y + (1 - child.pivot.y) * size.y)};
}

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Inherit<LayoutGroup>();
}

void HorizontalLayout::Describe(Fields<HorizontalLayout>& fields) {
    fields.Inherit<LinearLayout>();
}

void VerticalLayout::Describe(Fields<VerticalLayout>& fields) {
    fields.Inherit<LinearLayout>();
}

void LinearLayout::Arrange(const UiRect& own) {
    // Indexes into the vectors, so that one routine serves rows and columns: a column runs along 1
    // (y) and across 0 (x).
    const int along = _vertical ? 1 : 0, across = 1 - along;
    const Vec2 inner = own.RectSize() - Padding();
    // A column can tell its children the width they have; in a row they share it, so none is
    // given.
    std::vector<Child> children = LaidOutChildren(_vertical ? inner.x : -1);
    if (children.empty()) return;
    const bool expandAlong = _vertical ? expandChildHeight : expandChildWidth;
    const bool expandAcross = _vertical ? expandChildWidth : expandChildHeight;
    float total = spacing * float(children.size() - 1);
    for (const Child& child : children) total += child.size[along];
    // Spare room is split evenly, not in proportion: children of 50 and 100 with spacing 10 in a
    // room of 200 become 70 and 120. Children that overflow are not shrunk.
    if (expandAlong && total < inner[along]) {
        const float extra = (inner[along] - total) / float(children.size());
        for (Child& child : children) child.size[along] += extra;
        total = inner[along];
    }
    float thickest = 0;
    for (Child& child : children) {
        if (expandAcross) child.size[across] = inner[across];
        thickest = std::max(thickest, child.size[across]);
    }
    Vec2 content;
    content[along] = total;
    content[across] = thickest;
    const Vec2 block = BlockOffset(own, content);
    const float acrossShare = AlignmentShares(childAlignment)[across];
    float cursor = block[along];
    for (const Child& child : children) {
        Vec2 at;
        at[along] = cursor;
        // Each child is aligned across by its own thickness, so only the block's offset along the
        // line is used.
        at[across] = Vec2(padding.x, padding.z)[across] + (inner[across] - child.size[across]) * acrossShare;
        PlaceChild(*child.rect, at, child.size);
        cursor += child.size[along] + spacing;
    }
}

// Has to agree with `Arrange`: lengths add up, the thickest child sets the other axis, and padding
// goes on last. Expansion is left out, as it depends on the room given.
Vec2 LinearLayout::PreferredSize(float width) {
    const int along = _vertical ? 1 : 0, across = 1 - along;
    // `width` is the outer width, so the padding comes off before the children see it.
    const std::vector<Child> children = LaidOutChildren(_vertical && width >= 0 ? width - Padding().x : -1);
    Vec2 size(0);
    for (const Child& child : children) {
        size[along] += child.size[along];
        size[across] = std::max(size[across], child.size[across]);
    }
    // The test also keeps the unsigned `size() - 1` from wrapping round when there are no
    // children.
    if (!children.empty()) size[along] += spacing * float(children.size() - 1);
    return size + Padding();
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Optional("cellSize", &GridLayout::cellSize);
    fields.Optional("rowSpacing", &GridLayout::rowSpacing);
    fields.Optional("columns", &GridLayout::columns);
}

int GridLayout::ColumnsAt(float width) const {
    if (columns > 0) return columns;
    const float inner = width - Padding().x;
    // Each column but the last carries a gap, so one gap is added to the width first: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The lower limits prevent a division by zero
    // and keep one column in a grid narrower than a cell.
    return std::max(1, FloorToInt((inner + spacing) / std::max(cellSize.x + spacing, 1e-3f)));
}

void GridLayout::Arrange(const UiRect& own) {
    const std::vector<Child> children = LaidOutChildren(-1);
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    // Capped at the count, so that two children in a four-column grid are aligned as a block of
    // two.
    const int perRow = std::min(ColumnsAt(own.RectSize().x), count);
    // Rounds up: 7 children at 3 a row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 step = cellSize + Vec2(spacing, rowSpacing);
    // Whole steps include a gap after the last column and row, which is taken off again.
    const Vec2 block = BlockOffset(own, Vec2(float(perRow), float(rows)) * step - Vec2(spacing, rowSpacing));
    for (int i = 0; i < count; ++i) {
        PlaceChild(*children[i].rect, block + Vec2(float(i % perRow), float(i / perRow)) * step, cellSize);
    }
}

Vec2 GridLayout::PreferredSize(float width) {
    const int count = static_cast<int>(LaidOutChildren(-1).size());
    if (count == 0) return Padding();
    // Without a width a huge one is tried, so cells of ordinary size end up in a single row unless
    // `columns` is set.
    const int perRow = std::min(ColumnsAt(width >= 0 ? width : 1e9f), count);
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 step = cellSize + Vec2(spacing, rowSpacing);
    return Vec2(float(perRow), float(rows)) * step - Vec2(spacing, rowSpacing) + Padding();
}
