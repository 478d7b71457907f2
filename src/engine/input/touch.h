// One finger, or the left mouse button, as the game reads it for a frame. Positions are in game-viewport pixels,
// origin top left, y down, like the platform's events.
#pragma once

#include "engine/core/math.h"

enum class TouchPhase {
    Began,
    Moved,
    /// Down, and not moved this frame.
    Stationary,
    Ended,
    /// Ended without a release (focus lost, the device gave up): nothing it pressed activates.
    Cancelled,
};

struct Touch {
    /// Stable while the touch lasts; the left mouse button is 0.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 startPosition{0};
    /// How far it moved this frame, pixels.
    Vec2 delta{0};
    /// Unscaled time it went down, s.
    double startTime = 0;
    /// Went down this frame; it may also have ended this frame.
    bool began = false;
    /// Landed on something drawn over the game (the debug console): no pointer runs for it, and game code that reads
    /// touches leaves it alone.
    bool taken = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};
