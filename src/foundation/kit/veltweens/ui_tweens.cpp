/*
 * Applies the eased factor to interface components: a rectangle's edge offsets and pivot, a
 * group's alpha, or the `color` of a graphic or drop shadow. Each `UpdateInternal` finds its
 * component through `TargetOf` and overwrites the value outright, so nothing builds up from step
 * to step. The two colour tweens share one template, whose code is generated in this file.
 */
#include "foundation/kit/veltweens/ui_tweens.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/extensions/rect_transform_extensions.h"

namespace Veltweens {

void VeltweenUIRectTransform::Describe(Fields<VeltweenUIRectTransform>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("target", &VeltweenUIRectTransform::target);
    fields.Optional("startPosition", &VeltweenUIRectTransform::startPosition);
    fields.Optional("startSize", &VeltweenUIRectTransform::startSize);
    fields.Optional("startPivot", &VeltweenUIRectTransform::startPivot);
    fields.Optional("endPosition", &VeltweenUIRectTransform::endPosition);
    fields.Optional("endSize", &VeltweenUIRectTransform::endSize);
    fields.Optional("endPivot", &VeltweenUIRectTransform::endPivot);
}

void VeltweenUIRectTransform::UpdateInternal(float t) {
    using namespace Bralkit::Extensions::RectTransformExtensions;
    // Clamped once for all the edges and the pivot, so they stay in step with each other.
    t = Clamp01(t);
    UiRect& rect = TargetOf(target, *this);
    SetLeftOffset(rect, Lerp(startPosition.x, endPosition.x, t));
    SetTopOffset(rect, Lerp(startPosition.y, endPosition.y, t));
    // The size fields hold offsets, not a width and height: from 0 to 40 at t = 0.5, the right
    // edge lies 20 inward from its anchor. The z of the positions is not used.
    SetRightOffset(rect, Lerp(startSize.x, endSize.x, t));
    SetBottomOffset(rect, Lerp(startSize.y, endSize.y, t));
    rect.pivot = Lerp(startPivot, endPivot, t);
}

void VeltweenCanvasGroup::Describe(Fields<VeltweenCanvasGroup>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("target", &VeltweenCanvasGroup::target);
    fields.Optional("startAlpha", &VeltweenCanvasGroup::startAlpha);
    fields.Optional("endAlpha", &VeltweenCanvasGroup::endAlpha);
}

void VeltweenCanvasGroup::UpdateInternal(float t) {
    TargetOf(target, *this).alpha = Lerp(startAlpha, endAlpha, t);
}

template <class Target>
void ColorTween<Target>::Describe(Fields<ColorTween>& fields) {
    fields.template Inherit<Veltween>();
    fields.Optional("target", &ColorTween::target);
    fields.Optional("startColor", &ColorTween::startColor);
    fields.Optional("endColor", &ColorTween::endColor);
}

// Compiles only for a `Target` with a `color` member that a blended `Color` can be assigned to.
template <class Target>
void ColorTween<Target>::UpdateInternal(float t) {
    TargetOf(target, *this).color = Lerp(startColor, endColor, t);
}

// The template's members are defined in this file, so other files can link only to the versions
// made here. A tween for another target type needs its own line.
template class ColorTween<Graphic>;
template class ColorTween<DropShadow>;

// Adds no fields, but gives the class a `Describe` that takes its own type, which the inherited
// one does not.
void VeltweenUIColor::Describe(Fields<VeltweenUIColor>& fields) {
    fields.Inherit<ColorTween<Graphic>>();
}

void VeltweenUIShadow::Describe(Fields<VeltweenUIShadow>& fields) {
    fields.Inherit<ColorTween<DropShadow>>();
}

}  // namespace Veltweens
