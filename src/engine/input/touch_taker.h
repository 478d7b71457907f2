// Something drawn over the whole game, such as the debug console, that takes the touches landing on it before any
// pointer runs for them, so that nothing of the game beneath acts on them. The input system asks the world's
// system that implements it when a touch goes down; the touch stays listed, marked as taken.
#pragma once

#include "engine/core/math.h"

class TouchTaker {
public:
    virtual ~TouchTaker() = default;
    /// Whether a touch going down at this game-viewport point is its own.
    virtual bool TakesTouch(Vec2 screenPoint) = 0;
};
