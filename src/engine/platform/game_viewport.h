// Where the game draws inside the drawable. The game is portrait: any shape from 9:21 to 3:4 (width:height) is used
// whole, so nothing is cut off; anything wider gets bars at the sides. Sizes are in drawable pixels, origin at the
// top left.
#pragma once

#include "engine/core/math.h"

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The widest shape used whole, width over height.
inline constexpr float WidestGameAspect = 3.0f / 4.0f;

PixelRect FitGameViewport(Vec2Int drawableSize);

/// The window size that fits a desktop's usable area: 90% of its height at 9:16, narrowed if the desktop is
/// narrower than that. Sizes in screen points.
Vec2Int FitPortraitWindow(Vec2Int usableArea);
