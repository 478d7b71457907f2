/*
 * Turns a tween's progress into an eased fraction. Evaluate splits the ease's place in its enum
 * into a family and a form, and builds the Out and InOut forms from the family's single In
 * formula. Family must therefore list its members in the same order as Ease does.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// How far Back overshoots: about 10 %.
constexpr float BackOvershoot = 1.70158f;

/// Four arcs, each lower than the one before.
float BounceOut(float t) {
    // Height is Width squared, so the first arc reaches exactly 1 at t = 1 / Width, where the next
    // begins.
    constexpr float Height = 7.5625f;
    constexpr float Width = 2.75f;
    const auto arc = [&](float middle, float floor) {
        const float x = t - middle / Width;
        return Height * x * x + floor;
    };
    if (t < 1 / Width) return Height * t * t;
    if (t < 2 / Width) return arc(1.5f, 0.75f);
    if (t < 2.5f / Width) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The In form of each family; Out and InOut are made from it.
float In(Family family, float t) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(std::max(1 - t * t, 0.0f));
        case Family::Back: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Pi / 3));
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // Exact ends, which Expo and Elastic only approach.
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;
    // Linear has returned above, so the first family starts at 0. InOutCubic is member 9: index 8
    // gives family 2, Cubic, and form 2, InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return In(family, t);
        case 1: return 1 - In(family, 1 - t);
        // Each half runs In at double speed and half height. InOutQuad at 0.75 is 1 - 0.25 / 2 =
        // 0.875.
        default: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
    }
}
