// Signed distance fields from coverage bitmaps. The shape is rasterised `oversampling` times finer than the field,
// an odd factor, so that every texel's centre is the centre of one sample. A texel takes the exact Euclidean
// distance from that sample to the nearest sample on the other side of the outline, less half a sample, as the
// outline runs between the two; at five samples a texel each way that places it within a tenth of a texel.
//
// Coverage is 0 to 255, rows from the top, inside from 128. The field is one byte a texel, rows from the top: 128 on
// the outline, rising inwards to 255 at `spread` texels inside and falling to 0 at `spread` texels outside.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// The field of `texels`, from `coverage`, which holds `texels * oversampling` samples.
std::vector<uint8_t> DistanceField(const std::vector<uint8_t>& coverage, Vec2Int texels, int oversampling,
                                   float spread);
