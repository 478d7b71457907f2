// Events: listeners run synchronously in the order they were added.
//
// Listeners may be added, removed and the event raised again during dispatch: a listener added during dispatch runs
// from the next raise on, a removed one never runs again. Each listener needs an owner, unless it captures nothing.
#pragma once

#include <vector>

#include "engine/reactive/callback.h"
#include "engine/reactive/subscription.h"

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class F>
    Subscription Add(const Object* owner, F&& listener) {
        return AddDelegate(Delegate<Args...>(owner, std::forward<F>(listener)));
    }
    /// A listener that captures nothing.
    Subscription Add(void (*listener)(Args...)) { return AddDelegate(Delegate<Args...>(listener)); }

    /// Every listener of this owner.
    void RemoveListenersOf(const Object* owner) {
        if (!owner) return;
        for (Listener& listener : _listeners) {
            if (listener.delegate.Owner() == owner->GetHandle()) listener.state->cancelled = true;
        }
    }
    void RemoveAll() {
        for (Listener& listener : _listeners) listener.state->cancelled = true;
    }

    void Raise(Args... args) {
        ++_depth;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied: a listener may add others and move the list.
            const Listener listener = _listeners[i];
            if (listener.state->cancelled || !listener.delegate.IsLive()) continue;
            Guarded(listener.delegate.Owner(), "an event listener", [&] { listener.delegate(args...); });
        }
        if (--_depth == 0) Sweep();
    }

    size_t ListenerCount() const {
        size_t live = 0;
        for (const Listener& listener : _listeners) live += !listener.state->cancelled && listener.delegate.IsLive();
        return live;
    }

private:
    struct Listener {
        Delegate<Args...> delegate;
        std::shared_ptr<SubscriptionState> state;
    };

    Subscription AddDelegate(Delegate<Args...> delegate) {
        auto state = std::make_shared<SubscriptionState>();
        _listeners.push_back({std::move(delegate), state});
        if (_depth == 0) Sweep();
        return Subscription(std::move(state));
    }

    void Sweep() {
        std::erase_if(_listeners, [](const Listener& l) { return l.state->cancelled || !l.delegate.IsLive(); });
    }

    std::vector<Listener> _listeners;
    int _depth = 0;
};
