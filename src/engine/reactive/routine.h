// Routines: code that runs over several frames, written as a C++20 coroutine.
//
//     Routine LoadingManager::Load() {
//         while (!_sdk->IsReady()) co_await Wait::Frame();
//         co_await Wait::Seconds(0.5f);
//         co_await LoadScene("scenes/main");       // a routine may wait for another
//     }
//     ...
//     Start(Load());
//
// A routine's first step runs at once, inside `Start`. It is resumed in the frame's routine phase, or right after the
// physics step it waits for. It ends when it returns, when its owner is disabled or destroyed, or when its
// subscription is cancelled; a failure inside it is logged and ends it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/reactive/clock.h"

namespace Wait {
enum class Kind { Frame, Seconds, PhysicsStep, Until, Routine };
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait::Kind waitKind = Wait::Kind::Frame;
        int64_t waitFrame = 0;
        int64_t waitStep = 0;
        double waitUntil = 0;
        Clock clock = Clock::Scaled;
        std::function<bool()> condition;
        Handle child;
        Handle parent;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// A finished child hands control back to the routine that waited for it, in the same step.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                if (Handle parent = finished.promise().parent) return parent;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Waiting for a routine runs it as a part of this one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> waiting) noexcept {
        Promise& promise = waiting.promise();
        promise.waitKind = Wait::Kind::Routine;
        promise.child = _handle;
        _handle.promise().parent = Handle::from_address(waiting.address());
        return _handle;
    }
    void await_resume() const {
        if (_handle && _handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

namespace Wait {

struct Awaiter {
    Kind kind;
    double seconds = 0;
    Clock clock = Clock::Scaled;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}
};

/// Until the next frame's routine phase.
inline Awaiter Frame() {
    return {Kind::Frame};
}
/// At least this long on the given clock; 0 or less waits a frame.
inline Awaiter Seconds(double seconds, Clock clock = Clock::Scaled) {
    return {Kind::Seconds, seconds, clock};
}
/// Until right after the next fixed step.
inline Awaiter PhysicsStep() {
    return {Kind::PhysicsStep};
}
/// Checked once a frame, from the next frame on.
inline Awaiter Until(std::function<bool()> condition) {
    return {Kind::Until, 0, Clock::Scaled, std::move(condition)};
}

}  // namespace Wait
