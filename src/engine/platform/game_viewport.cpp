/*
 * Fits shapes into the space at hand: the game's area into the drawable, and a new window into the
 * desktop.
 */
#include "engine/platform/game_viewport.h"

PixelRect FitGameViewport(Vec2Int drawableSize) {
    const int width = std::max(drawableSize.x, 0), height = std::max(drawableSize.y, 0);
    const int widest = static_cast<int>(std::lround(height * WidestGameAspect));
    if (width <= widest) return {0, 0, width, height};
    // A 1000x800 drawable allows 600 pixels of width, leaving 200 at either side.
    return {(width - widest) / 2, 0, widest, height};
}

Vec2Int FitPortraitWindow(Vec2Int usableArea) {
    constexpr float HeightShare = 0.9f, Aspect = 9.0f / 16.0f;
    int height = static_cast<int>(usableArea.y * HeightShare);
    int width = static_cast<int>(height * Aspect);
    // A 360x1000 area first gives 506 wide, so it becomes 360x640.
    if (width > usableArea.x) {
        width = usableArea.x;
        height = static_cast<int>(width / Aspect);
    }
    return {std::max(width, 1), std::max(height, 1)};
}
