// The world's clocks. Game time comes from one clock that the caller steps: the window by real time, tools and tests
// by 1/60 s. Scaled time follows the time scale; unscaled time does not. Seconds throughout.
#pragma once

#include <cstdint>

struct FrameTime {
    static constexpr float FixedDeltaTime = 0.02f;
    /// A frame advances at most this far, however long it took.
    static constexpr float MaxDeltaTime = 0.1f;

    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    /// The frames begun so far; the first frame is 1.
    int64_t frame = 0;
    /// The fixed steps taken so far.
    int64_t physicsSteps = 0;
    /// Where the interpolation of bodies stands between the last two fixed steps, in [0, 1].
    float stepBlend = 1;
};
