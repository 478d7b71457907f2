/*
 * Moves one tween along its clock and ends it at most once. Advance adds up the time, waits out
 * the delay, then shows the current progress or calls Finish when the plays are used up. Track
 * calls and callbacks go through Run, which checks the owner before each, so a callback that
 * destroys the owner silences those after it.
 */
#include "engine/tween/tween_state.h"

#include "engine/reactive/callback.h"
#include "engine/scene/frame_time.h"

TweenState::TweenState(Identities::Handle owner, const FrameTime& clock, float seconds,
                       std::unique_ptr<TweenTrack> track)
    : duration(seconds), _owner(owner), _clock(clock), _track(std::move(track)), _lastTime(Now()) {}

double TweenState::Now() const {
    return _ignoreTimeScale ? _clock.unscaledTime : _clock.time;
}

void TweenState::SetIgnoreTimeScale(bool ignore) {
    _ignoreTimeScale = ignore;
    // The two clocks can be far apart: going from 40 on one to 100 on the other would otherwise
    // add a step of 60 seconds.
    _lastTime = Now();
}

bool TweenState::IsOver() const {
    return _finished || !IsOwnerAlive(_owner);
}

void TweenState::Run(const std::function<void()>& code, const char* what) const {
    if (code && IsOwnerAlive(_owner)) Guarded(_owner, what, code);
}

void TweenState::StartOnce() {
    if (_started) return;
    _started = true;
    Run([this] { _track->Start(); }, "a tween's start");
}

void TweenState::Show(float progress, bool backwards) {
    if (backwards) progress = 1 - progress;
    const float fraction = curve ? curve->Evaluate(progress) : Evaluate(ease, progress);
    Run([this, fraction] { _track->Apply(fraction); }, "a tween's setter");
    Run(onUpdate, "a tween's update callback");
}

void TweenState::Advance() {
    if (IsOver()) return;
    const double now = Now();
    const double step = now - _lastTime;
    // Updated even while paused, so that the paused time is not added on resuming.
    _lastTime = now;
    if (paused) return;
    _elapsed += step;
    if (_elapsed < delay) return;
    StartOnce();
    const double played = _elapsed - delay;
    // A duration of zero must leave here, before the division below. A loop count of 0 plays once,
    // and a negative one does not run out.
    if (duration <= 0 || (loops >= 0 && played >= double{duration} * std::max(loops, 1))) return Finish(true);
    const double plays = played / duration;
    const double loop = std::floor(plays);
    // With a duration of 2 and 3.5 seconds played, plays is 1.75: loop 1 runs backwards under
    // Yoyo, and progress 0.75 is shown as 0.25.
    const bool backwards = loopMode == LoopMode::Yoyo && std::fmod(loop, 2.0) == 1;
    Show(static_cast<float>(plays - loop), backwards);
}

void TweenState::Finish(bool complete) {
    if (IsOver()) return;
    // Marked first, so that a callback that kills this tween again does nothing.
    _finished = true;
    if (complete) {
        // A tween killed during its delay has not read its start value yet.
        StartOnce();
        // A yoyo with an even count of plays ends where it began; an endless one ends at its far end.
        const bool backwards = loopMode == LoopMode::Yoyo && loops > 1 && loops % 2 == 0;
        Show(1, backwards);
        Run(onComplete, "a tween's complete callback");
    }
    Run(onKill, "a tween's kill callback");
}
