// Tweens of the interface: a rectangle's edges and pivot, a canvas group's alpha, a graphic's colour and a drop
// shadow's colour. Each clamps the eased factor to [0, 1], so an overshooting ease never leaves the range between its
// start and end values. Edges are canvas units (see the rect-transform extensions).
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "foundation/kit/veltweens/tween_target.h"
#include "foundation/kit/veltweens/veltween.h"

class CanvasGroup;
class DropShadow;
class Graphic;
class UiRect;

namespace Veltweens {

/// The left edge follows the position's x, the top edge its y, the right edge the size's x and the bottom edge its
/// y, each as a distance inward from its anchor; then the pivot.
class VeltweenUIRectTransform final : public Veltween {
public:
    static void Describe(Fields<VeltweenUIRectTransform>& fields);

    Ref<UiRect> target;
    Vec3 startPosition{0};
    Vec2 startSize{0};
    Vec2 startPivot{0};
    Vec3 endPosition{0};
    Vec2 endSize{0};
    Vec2 endPivot{0};

protected:
    void UpdateInternal(float t) override;
};

class VeltweenCanvasGroup final : public Veltween {
public:
    static void Describe(Fields<VeltweenCanvasGroup>& fields);

    Ref<CanvasGroup> target;
    float startAlpha = 0;
    float endAlpha = 1;

protected:
    void UpdateInternal(float t) override;
};

/// The `color` of a target that has one; made for graphics and drop shadows.
template <class Target>
class ColorTween : public Veltween {
public:
    static void Describe(Fields<ColorTween>& fields);

    Ref<Target> target;
    Color startColor;
    Color endColor;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenUIColor final : public ColorTween<Graphic> {
public:
    static void Describe(Fields<VeltweenUIColor>& fields);
};

class VeltweenUIShadow final : public ColorTween<DropShadow> {
public:
    static void Describe(Fields<VeltweenUIShadow>& fields);
};

}  // namespace Veltweens
