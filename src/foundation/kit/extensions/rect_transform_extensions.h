// Edges of an interface rectangle, set one at a time as distances from its anchors, canvas units. The lower-left
// offset is the bottom-left corner's distance from the lower-left anchor; the upper-right offset the top-right
// corner's from the upper-right anchor. Each setter moves one edge and keeps the other three where they are.
#pragma once

class UiRect;

namespace Bralkit::Extensions::RectTransformExtensions {

/// The lower-left offset's x.
void SetLeftOffset(UiRect& rect, float value);
/// The upper-right offset's x becomes -value: the right edge lies `value` inside the anchor.
void SetRightOffset(UiRect& rect, float value);
/// The upper-right offset's y becomes -value.
void SetTopOffset(UiRect& rect, float value);
/// The lower-left offset's y.
void SetBottomOffset(UiRect& rect, float value);

}  // namespace Bralkit::Extensions::RectTransformExtensions
