/*
 * Turns a share of time s into an eased factor in two steps: `Eased` picks a formula by type and
 * form, and the `Sine` and `Power` functions compute it. The public one-type functions differ only
 * in the form they pass on, and `Ease` blends their result with plain s. No state is kept between
 * calls.
 */
#include "foundation/kit/veltweens/easing.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Veltweens::Easing {

namespace {

int PowerOf(EasingType type) {
    switch (type) {
        case EasingType::Quadratic: return 2;
        case EasingType::Cubic: return 3;
        case EasingType::Quartic: return 4;
        case EasingType::Quintic: return 5;
        default: return 0;
    }
}

[[noreturn]] void Unknown(EasingType type) {
    throw std::logic_error("easing type " + std::to_string(static_cast<int>(type)) + " has no formula");
}

enum class Form { In, Out, InOut };

// The switch has no default, so a value outside the enumeration drops out of it and reaches
// `Unknown`, which throws. `Step` and `Linear` ignore the form.
float Eased(float s, EasingType type, Form form) {
    switch (type) {
        case EasingType::Step: return s < 0.5f ? 0.0f : 1.0f;
        case EasingType::Linear: return s;
        case EasingType::Sine:
            return form == Form::In ? Sine::EaseIn(s) : form == Form::Out ? Sine::EaseOut(s) : Sine::EaseInOut(s);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic: {
            const int power = PowerOf(type);
            return form == Form::In    ? Power::EaseIn(s, power)
                   : form == Form::Out ? Power::EaseOut(s, power)
                                       : Power::EaseInOut(s, power);
        }
    }
    Unknown(type);
}

/// -1 for even powers, +1 for odd ones: the sign that mirrors (s - 1)^p into 1 - (1 - s)^p.
double MirrorSign(int power) {
    return power % 2 == 0 ? -1.0 : 1.0;
}

}  // namespace

float MathHelper::Lerp(float from, float to, float step) {
    return from + (to - from) * step;
}

float Sine::EaseIn(double s) {
    return static_cast<float>(std::sin(s * MathHelper::HalfPi - MathHelper::HalfPi) + 1);
}

float Sine::EaseOut(double s) {
    return static_cast<float>(std::sin(s * MathHelper::HalfPi));
}

float Sine::EaseInOut(double s) {
    return static_cast<float>((std::sin(s * MathHelper::Pi - MathHelper::HalfPi) + 1) * 0.5);
}

float Power::EaseIn(double s, int power) {
    return static_cast<float>(std::pow(s, power));
}

float Power::EaseOut(double s, int power) {
    const double sign = MirrorSign(power);
    // Quadratic at s = 0.5: -1 * (0.25 - 1) = 0.75. Cubic: 1 * (-0.125 + 1) = 0.875.
    return static_cast<float>(sign * (std::pow(s - 1, power) + sign));
}

float Power::EaseInOut(double s, int power) {
    s *= 2;
    if (s < 1) return static_cast<float>(std::pow(s, power) * 0.5);
    const double sign = MirrorSign(power);
    // s is doubled by now: 0.75 came in as 1.5, so quadratic gives -0.5 * (0.25 - 2) = 0.875.
    return static_cast<float>(sign * 0.5 * (std::pow(s - 2, power) + 2 * sign));
}

float EaseIn(float s, EasingType type) {
    return Eased(s, type, Form::In);
}

float EaseOut(float s, EasingType type) {
    return Eased(s, type, Form::Out);
}

float EaseInOut(float s, EasingType type) {
    return Eased(s, type, Form::InOut);
}

float EaseInOut(float s, EasingType easeInType, EasingType easeOutType) {
    // Apart from `Step`, every type gives 0.5 at s = 0.5 in this form, so changing type there
    // makes no jump.
    return EaseInOut(s, s < 0.5f ? easeInType : easeOutType);
}

float Ease(float s, float acceleration, EasingType type) {
    if (acceleration == 0) return s;
    const float eased = acceleration > 0 ? EaseIn(s, type) : EaseOut(s, type);
    // Quadratic with s = 0.5 and acceleration -0.5: the ease-out value 0.75 is blended halfway,
    // giving 0.625. A size above 1 goes past the eased value.
    return MathHelper::Lerp(s, eased, std::abs(acceleration));
}

}  // namespace Veltweens::Easing
