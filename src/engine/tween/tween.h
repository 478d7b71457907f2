// Tweens: a value that moves from one end to another over some seconds, eased, owned by an object.
//
//     _fade = Tween(this, 0.0f, 1.0f, 0.4f, [this](float alpha) { panel->SetAlpha(alpha); })
//                 .SetEase(Ease::OutBack)
//                 .OnComplete([this] { button->SetEnabled(true); });
//
// A tween sets its value through a setter, or through a pointer, which must live as long as the owner. Without a
// given start it starts from the value it reads when it starts, after its delay, and leaves the value alone during
// the delay. It ends silently, with no callback at all, once its owner is destroyed, so its code may use the owner
// freely. Tweens advance in the world's frame phase, after the timers, through the `TweenSystem`, in the order they
// were made; one made during that phase first advances in the next frame.
//
// A finished tween calls, in order: its update callback for the end value, its complete callback, its kill callback.
// Killing it calls its kill callback alone, or all three if it is killed completing, which jumps to the end value. The
// kill callback runs exactly once in either case. A zero-length tween completes at its first update.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

class Object;
class TweenState;

/// How a tween with several loops plays them: each from the start again, or back and forth.
enum class LoopMode { Restart, Yoyo };

/// A name that tweens can be killed by; none by default.
using TweenId = std::variant<std::monostate, int, std::string>;

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Quat> ||
    std::same_as<T, Color>;

/// The value at fraction `t` from one end to the other; rotations turn along the shorter arc.
template <Tweenable T>
T Interpolate(const T& from, const T& to, float t) {
    // Exactly on target at the end, whatever rounding the blend has.
    if (t == 1) return to;
    if constexpr (std::same_as<T, Quat>) {
        return SlerpUnclamped(from, to, t);
    } else {
        return LerpUnclamped(from, to, t);
    }
}

/// What a tween moves: it reads its start when the tween starts, and sets the value at an eased fraction.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Start() = 0;
    virtual void Apply(float fraction) = 0;
};

template <Tweenable T, class Get, class Set>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Get get, Set set, const T& to) : _get(std::move(get)), _set(std::move(set)), _to(to) {}
    void Start() override { _from = _get(); }
    void Apply(float fraction) override { _set(Interpolate(_from, _to, fraction)); }

private:
    Get _get;
    Set _set;
    T _from{};
    T _to;
};

/// A small handle to a tween, cheap to copy; it does nothing once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Ends the tween; completing jumps to the end value first.
    void Kill(bool complete = false) const;
    /// Running and not paused; a tween waiting out its delay is playing.
    bool IsPlaying() const;
    /// Stops the tween's clock, delay included, until it is resumed.
    void Pause() const;
    void Resume() const;

private:
    friend class TweenBuilder;
    explicit TweenHandle(std::weak_ptr<TweenState> tween) : _tween(std::move(tween)) {}
    std::weak_ptr<TweenState> _tween;
};

/// Sets a tween up just after it was made, in the same expression; it becomes a `TweenHandle`.
class TweenBuilder {
public:
    /// Adds a tween to the current world; `owner` is required.
    TweenBuilder(const Object* owner, float seconds, std::unique_ptr<TweenTrack> track);

    /// Seconds before it starts moving; 0 by default.
    TweenBuilder& SetDelay(float seconds);
    /// OutQuad by default.
    TweenBuilder& SetEase(Ease ease);
    /// A curve over the progress from 0 to 1, in place of the named ease.
    TweenBuilder& SetEase(Curve curve);
    /// How many times it plays, -1 for ever; once by default. An endless tween killed completing ends at `to`.
    TweenBuilder& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    /// Runs on real time, so that it moves while the game is paused or slowed.
    TweenBuilder& SetIgnoreTimeScale(bool ignore = true);
    TweenBuilder& SetId(TweenId id);
    /// The object that `TweenSystem::Kill(target)` finds it by.
    TweenBuilder& SetTarget(const Object* target);
    /// After every change of the value.
    TweenBuilder& OnUpdate(std::function<void()> code);
    TweenBuilder& OnComplete(std::function<void()> code);
    TweenBuilder& OnKill(std::function<void()> code);

    TweenHandle Handle() const { return TweenHandle(_tween); }
    operator TweenHandle() const { return Handle(); }

private:
    std::shared_ptr<TweenState> _tween;
};

/// From `from` to `to` over `seconds`.
template <Tweenable T, std::invocable<const T&> Set>
TweenBuilder Tween(const Object* owner, const T& from, const std::type_identity_t<T>& to, float seconds, Set set) {
    auto start = [from] { return from; };
    return TweenBuilder(owner, seconds,
                        std::make_unique<ValueTrack<T, decltype(start), Set>>(std::move(start), std::move(set), to));
}

/// From what `get` reads when the tween starts, to `to`.
template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
requires Tweenable<T> && std::invocable<Set&, const T&> TweenBuilder Tween(const Object* owner, Get get, Set set,
                                                                           const std::type_identity_t<T>& to,
                                                                           float seconds) {
    return TweenBuilder(owner, seconds, std::make_unique<ValueTrack<T, Get, Set>>(std::move(get), std::move(set), to));
}

/// From what `*value` holds when the tween starts, to `to`.
template <Tweenable T>
TweenBuilder Tween(const Object* owner, T* value, const std::type_identity_t<T>& to, float seconds) {
    return Tween(
        owner, [value] { return *value; }, [value](const T& now) { *value = now; }, to, seconds);
}
