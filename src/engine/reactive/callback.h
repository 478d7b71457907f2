// Code to run later, tied to an owner.
//
// The game is made of callback chains, and levels are torn down in the middle of them, so a callback that captures
// anything needs an owner, and does nothing once that owner has been destroyed. Only a lambda without captures, or a
// plain function, can be made into one without an owner. An empty callback does nothing.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/object.h"

template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires std::is_convertible_v<F, void (*)(Args...)> Delegate(F function)
        : _function(static_cast<void (*)(Args...)>(function)) {}

    template <class F>
    Delegate(const Object* owner, F&& function)
        : _function(std::forward<F>(function)), _owner(owner ? owner->GetHandle() : Identities::Handle{}) {}

    /// Runs the code unless the owner is gone.
    void operator()(Args... args) const {
        if (IsLive()) _function(std::forward<Args>(args)...);
    }

    bool IsLive() const {
        if (!_function) return false;
        if (_owner.generation == 0) return true;
        const Object* owner = Identities::Find(_owner);
        return owner && !owner->IsDestroying();
    }
    explicit operator bool() const { return IsLive(); }
    Identities::Handle Owner() const { return _owner; }

private:
    std::function<void(Args...)> _function;
    Identities::Handle _owner;
};

using Callback = Delegate<>;

/// A callback that runs only while `owner` lives.
template <class F>
auto Bind(const Object* owner, F&& function) {
    return Callback(owner, std::forward<F>(function));
}

/// True while the object behind a handle lives and is not being destroyed; a null handle counts as alive.
inline bool IsOwnerAlive(Identities::Handle owner) {
    if (owner.generation == 0) return true;
    const Object* object = Identities::Find(owner);
    return object && !object->IsDestroying();
}

void ReportFailure(const Object* owner, const char* what, const std::exception& failure);

/// Runs code that the engine calls on behalf of an owner (a hook, a timer, a subscriber). A failure is logged with the
/// owner's name and swallowed, so that the rest of the frame runs.
template <class F>
void Guarded(const Object* owner, const char* what, F&& code) {
    try {
        code();
    } catch (const std::exception& failure) {
        ReportFailure(owner, what, failure);
    }
}

inline void Guarded(Identities::Handle owner, const char* what, auto&& code) {
    Guarded(Identities::Find(owner), what, code);
}
