// Sizes its object's `UiRect` to what its content would like (its text, or its layout group's children), along
// either axis or both, before the rectangle is placed: a label that grows with its words, a list that grows with
// its items for a scroll view. The width is fitted first, then the height at that width.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

struct Rect;
class UiRect;

NAMED_ENUM(FitMode, Unconstrained, Preferred);

class ContentSizeFitter : public Component {
public:
    static void Describe(Fields<ContentSizeFitter>& fields);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Preferred;

    /// Sets the rectangle's size so that, placed in `parent`, it comes out at the preferred size.
    void Fit(UiRect& rect, const Rect& parent);
};
