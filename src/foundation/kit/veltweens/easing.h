// The kit tweens' easings: how the share of a tween's duration played so far, s, becomes the factor that its target
// applies. Worked in double precision from single-precision constants; s is not clamped, so values outside [0, 1]
// extrapolate.
#pragma once

#include "foundation/kit/veltweens/veltween_types.h"

namespace Veltweens::Easing {

namespace MathHelper {
inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;
/// from + (to - from) * step, unclamped.
float Lerp(float from, float to, float step);
}  // namespace MathHelper

namespace Sine {
float EaseIn(double s);
float EaseOut(double s);
float EaseInOut(double s);
}  // namespace Sine

/// s to the power p, and its mirror images.
namespace Power {
float EaseIn(double s, int power);
float EaseOut(double s, int power);
float EaseInOut(double s, int power);
}  // namespace Power

/// A type outside the enumeration throws.
float EaseIn(float s, EasingType type);
float EaseOut(float s, EasingType type);
float EaseInOut(float s, EasingType type);
/// The ease-in type below s = 0.5, the ease-out type from there, each through the one-type `EaseInOut`.
float EaseInOut(float s, EasingType easeInType, EasingType easeOutType);
/// An acceleration above 0 eases in, below 0 out, blended with s by its size; 0 gives s.
float Ease(float s, float acceleration, EasingType type);

}  // namespace Veltweens::Easing
