// What the kit's tweens share: their states, loop and easing choices, and `IVeltween`, the face that a single tween
// (`Veltween`) and a timeline of tweens (`VeltweenAnimation`) both show to the code that plays them.
//
// A tween plays forward or backward one frame at a time; reaching its start sets `BeginState`, reaching its end
// `EndState`, and each raises its state event. Times are seconds.
#pragma once

#include <cstdint>

#include "engine/content/named_enum.h"

class TypeRegistry;
class WiredEvent;

namespace Veltweens {

NAMED_ENUM(VeltweenState, None = 0, PlayedForward = 1, BeginState = 2, Pause = 3, PlayedBackward = 4, EndState = 5);

NAMED_ENUM(LoopType, None = 0, Loop = 1, PingPong = 2);

NAMED_ENUM(EasingMethod, None = 0, Curve = 1, EaseIn = 2, EaseOut = 3, EaseInOut = 4);

NAMED_ENUM(EasingType, Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6);

/// The directions in which a timed event fires; a set of flags.
NAMED_ENUM(ExecuteFlag, Forward = 2, Backward = 4);

constexpr ExecuteFlag operator|(ExecuteFlag a, ExecuteFlag b) {
    return static_cast<ExecuteFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(ExecuteFlag flags, ExecuteFlag flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

class IVeltween {
public:
    virtual ~IVeltween() = default;

    /// Raised each time the tween enters its begin state; designers wire it, code listens to it.
    virtual WiredEvent& OnSetBeginState() = 0;
    virtual WiredEvent& OnSetEndState() = 0;
    virtual VeltweenState CurrentState() const = 0;
    /// Seconds.
    virtual float CurrentTime() const = 0;
    virtual float Duration() const = 0;

    virtual void PlayForward() = 0;
    virtual void Pause() = 0;
    virtual void PlayBackward() = 0;
    /// Jumps to the start (or the end), firing no timed event; nothing happens when it already stands there.
    virtual void SetBeginState() = 0;
    virtual void SetEndState() = 0;
};

/// The kit tweens' types, for designer data.
void RegisterVeltweenTypes(TypeRegistry& types);

}  // namespace Veltweens
