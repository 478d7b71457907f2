#include "foundation/kit/extensions/rect_transform_extensions.h"

#include "engine/ui/ui_rect.h"

namespace Bralkit::Extensions::RectTransformExtensions {

namespace {

// The rectangle spans its anchors plus `size`, its pivot moved by `position`: the lower-left corner lies at
// position - pivot * size from the lower-left anchor, the upper-right at position + (1 - pivot) * size from the
// upper-right one.
void SetEdge(UiRect& rect, int axis, float offsetMin, float offsetMax) {
    rect.size[axis] = offsetMax - offsetMin;
    rect.position[axis] = offsetMin + rect.pivot[axis] * rect.size[axis];
}

float OffsetMin(const UiRect& rect, int axis) {
    return rect.position[axis] - rect.pivot[axis] * rect.size[axis];
}

float OffsetMax(const UiRect& rect, int axis) {
    return rect.position[axis] + (1 - rect.pivot[axis]) * rect.size[axis];
}

}  // namespace

void SetLeftOffset(UiRect& rect, float value) {
    SetEdge(rect, 0, value, OffsetMax(rect, 0));
}

void SetRightOffset(UiRect& rect, float value) {
    SetEdge(rect, 0, OffsetMin(rect, 0), -value);
}

void SetTopOffset(UiRect& rect, float value) {
    SetEdge(rect, 1, OffsetMin(rect, 1), -value);
}

void SetBottomOffset(UiRect& rect, float value) {
    SetEdge(rect, 1, value, OffsetMax(rect, 1));
}

}  // namespace Bralkit::Extensions::RectTransformExtensions
