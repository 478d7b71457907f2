// Named eases: how a tween's progress, from 0 at its start to 1 at its end, becomes the fraction of the way from its
// start value to its end value.
//
// Each family has an In form (slow start), an Out form (slow end, the mirror of In) and an InOut form (In for the first
// half, Out for the second). Back and Elastic overshoot, so their fraction leaves [0, 1] on the way; every ease is
// exactly 0 at the start and exactly 1 at the end, so that a tween lands on its target.
#pragma once

#include "engine/content/named_enum.h"

// clang-format off
/// Saved records hold eases by value, and `Evaluate` reads a family and a form from the place of a member: add new
/// families of three at the end.
NAMED_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce);
// clang-format on

/// The eased fraction at progress `t`; `t` is clamped to [0, 1].
float Evaluate(Ease ease, float t);
