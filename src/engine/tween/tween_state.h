// One running tween, as the `TweenSystem` holds it and builders and handles reach it. Only the tween folder uses it.
//
// It keeps its own clock: every update adds the time its clock (scaled or real) moved since the last one, or since it
// was made, so a tween made during a frame starts from that frame's time and loses nothing to the order of phases.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"

struct FrameTime;

class TweenState {
public:
    TweenState(Identities::Handle owner, const FrameTime& clock, float seconds, std::unique_ptr<TweenTrack> track);

    // ---- set up by the builder
    /// Seconds for one play; 0 or less completes at the first update.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    /// Plays in all; -1 for ever.
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    TweenId id;
    Identities::Handle target;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    void SetIgnoreTimeScale(bool ignore);

    // ---- run by the system and by handles
    /// Its clock stands still, delay included.
    bool paused = false;
    /// Moves by the time that passed on its clock since the last update.
    void Advance();
    /// Ends it, completing first if asked; nothing when it has ended already or its owner is gone.
    void Finish(bool complete);
    /// Finished, or its owner is gone.
    bool IsOver() const;

private:
    double Now() const;
    void StartOnce();
    /// Sets the value at a point of one play, then runs the update callback.
    void Show(float progress, bool backwards);
    void Run(const std::function<void()>& code, const char* what) const;

    Identities::Handle _owner;
    const FrameTime& _clock;
    std::unique_ptr<TweenTrack> _track;
    bool _ignoreTimeScale = false;
    double _lastTime = 0;
    double _elapsed = 0;
    bool _started = false;
    bool _finished = false;
};
