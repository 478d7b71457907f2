// A value that tells its subscribers when it changes.
//
// A new subscriber is handed the current value at once. Setting an equal value does nothing; a different one is
// stored through `Store`, which a subclass may override (to write it through to the preference store, say), and then
// handed to every subscriber synchronously, in subscription order. A subscriber may set the value again: the newer
// value then reaches everyone, and the older one goes no further. A subscriber that takes a `Subscription&` as its
// second parameter may end itself, also during its first delivery, before its handle has been stored.
#pragma once

#include <concepts>
#include <vector>

#include "engine/reactive/callback.h"
#include "engine/reactive/subscription.h"

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    virtual ~ReactiveProperty() = default;
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }

    /// A value type without equality notifies on every write.
    void Set(const T& value) {
        if constexpr (std::equality_comparable<T>) {
            if (_value == value) return;
        }
        SetAndForceNotify(value);
    }

    void SetAndForceNotify(const T& value) {
        Store(value);
        ++_version;
        Notify();
    }

    template <class F>
    Subscription Subscribe(const Object* owner, F&& subscriber) {
        auto state = std::make_shared<SubscriptionState>();
        Listener listener{Owner(owner), MakeFunction(std::forward<F>(subscriber)), state};
        Deliver(listener);
        if (!state->cancelled) {
            _listeners.push_back(std::move(listener));
            if (_depth == 0) Sweep();
        }
        return Subscription(std::move(state));
    }

    size_t SubscriberCount() const {
        size_t live = 0;
        for (const Listener& listener : _listeners) live += !listener.state->cancelled && IsOwnerAlive(listener.owner);
        return live;
    }

protected:
    virtual void Store(const T& value) { _value = value; }

private:
    using Function = std::function<void(const T&, Subscription&)>;

    struct Listener {
        Identities::Handle owner;
        Function function;
        std::shared_ptr<SubscriptionState> state;
    };

    static Identities::Handle Owner(const Object* owner) { return owner ? owner->GetHandle() : Identities::Handle{}; }

    template <class F>
    static Function MakeFunction(F&& subscriber) {
        if constexpr (std::is_invocable_v<F, const T&, Subscription&>) {
            return Function(std::forward<F>(subscriber));
        } else {
            return [subscriber = std::forward<F>(subscriber)](const T& value, Subscription&) { subscriber(value); };
        }
    }

    void Deliver(const Listener& listener) {
        if (listener.state->cancelled || !IsOwnerAlive(listener.owner)) return;
        Subscription self(listener.state);
        const T value = _value;
        Guarded(listener.owner, "a property subscriber", [&] { listener.function(value, self); });
        self.Release();
    }

    void Notify() {
        const unsigned version = _version;
        ++_depth;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count && _version == version; ++i) {
            const Listener listener = _listeners[i];
            Deliver(listener);
        }
        if (--_depth == 0) Sweep();
    }

    void Sweep() {
        std::erase_if(_listeners, [](const Listener& l) { return l.state->cancelled || !IsOwnerAlive(l.owner); });
    }

    T _value{};
    std::vector<Listener> _listeners;
    unsigned _version = 0;
    int _depth = 0;
};
