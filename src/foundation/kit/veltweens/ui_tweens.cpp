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
    t = Clamp01(t);
    UiRect& rect = TargetOf(target, *this);
    SetLeftOffset(rect, Lerp(startPosition.x, endPosition.x, t));
    SetTopOffset(rect, Lerp(startPosition.y, endPosition.y, t));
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

void VeltweenUIColor::Describe(Fields<VeltweenUIColor>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("target", &VeltweenUIColor::target);
    fields.Optional("startColor", &VeltweenUIColor::startColor);
    fields.Optional("endColor", &VeltweenUIColor::endColor);
}

void VeltweenUIColor::UpdateInternal(float t) {
    TargetOf(target, *this).color = Lerp(startColor, endColor, t);
}

void VeltweenUIShadow::Describe(Fields<VeltweenUIShadow>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("target", &VeltweenUIShadow::target);
    fields.Optional("startColor", &VeltweenUIShadow::startColor);
    fields.Optional("endColor", &VeltweenUIShadow::endColor);
}

void VeltweenUIShadow::UpdateInternal(float t) {
    TargetOf(target, *this).color = Lerp(startColor, endColor, t);
}

}  // namespace Veltweens
