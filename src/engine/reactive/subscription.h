// The handle of anything that runs code later: a timer, a stream, a listener, an observer, a routine.
//
// A subscription ends when its owner is destroyed, when it is cancelled, or when the handle that holds it is assigned
// another, so `_closing = After(...)` cancels the earlier timer. Letting a handle go out of scope ends nothing: a
// one-shot timer nobody keeps still runs.
#pragma once

#include <memory>

struct SubscriptionState {
    bool cancelled = false;
};

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<SubscriptionState> state) : _state(std::move(state)) {}
    Subscription(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(const Subscription&) = delete;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            _state = std::move(other._state);
        }
        return *this;
    }
    ~Subscription() = default;

    void Cancel() {
        if (_state) _state->cancelled = true;
        _state.reset();
    }
    /// Still subscribed, as far as this handle knows.
    bool IsActive() const { return _state && !_state->cancelled; }

    /// A second handle to the same subscription.
    Subscription Share() const { return Subscription(_state); }

    /// Keeps the subscription going without a handle.
    void Release() { _state.reset(); }

private:
    std::shared_ptr<SubscriptionState> _state;
};
