// Holds a target frame rate by sleeping, never by spinning. The caller asks for the next frame; the pacer sleeps
// until that frame is due and says how much real time has passed since the previous one. Late frames are not made
// up: the schedule restarts from now, so a stall does not cause a burst of frames.
#pragma once

#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Frames per second; 0 or less means as fast as the caller goes.
    explicit FramePacer(float targetRate = 60);

    float TargetRate() const { return _targetRate; }
    /// A new rate starts the schedule again; the same rate changes nothing.
    void SetTargetRate(float framesPerSecond);

    /// Sleeps until the next frame is due. Returns the seconds since the previous call.
    float WaitForNextFrame();

private:
    float _targetRate = 60;
    Clock::time_point _due;
    Clock::time_point _previous;
    bool _started = false;
};
