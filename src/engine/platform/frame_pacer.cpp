#include "engine/platform/frame_pacer.h"

#include <thread>

FramePacer::FramePacer(float targetRate) : _targetRate(targetRate) {}

void FramePacer::SetTargetRate(float framesPerSecond) {
    // The schedule starts again only for a new rate: the game loop sets the rate before every frame.
    if (framesPerSecond == _targetRate) return;
    _targetRate = framesPerSecond;
    _started = false;
}

float FramePacer::WaitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (!_started) {
        _started = true;
        _previous = _due = now;
        return 0;
    }
    if (_targetRate > 0) {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _targetRate));
        _due += period;
        // More than a frame behind: start the schedule again rather than rush to catch up.
        if (_due < now - period) _due = now;
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point woke = Clock::now();
    const float elapsed = std::chrono::duration<float>(woke - _previous).count();
    _previous = woke;
    return elapsed;
}
