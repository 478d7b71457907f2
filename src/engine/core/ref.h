// References to what the world owns.
//
// The world owns every scene object, component and asset; everything else holds a `Ref<T>`: a slot and a generation
// in the identity table, plus the pointer itself. A `Ref` is cheap to copy, works with an incomplete `T`, and is empty
// once its target has been freed, so a dead object cannot be touched. Dereferencing an empty `Ref` throws
// `DeadReference`; the engine catches it at each hook, timer and subscriber that it calls.
//
// The identity table owns nothing and holds no game state: it only hands out slots, and bumps a slot's generation
// when the object in it is freed, so that a stale handle never matches a later object, even in another world.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class Object;

class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::string& what) : std::logic_error(what) {}
};

namespace Identities {
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object

    bool operator==(const Handle&) const = default;
};

Handle Allocate(Object* object);
void Free(Handle handle);
bool IsAlive(Handle handle);
/// The live object behind a handle, or null.
Object* Find(Handle handle);
[[noreturn]] void ThrowDead(const char* typeName);
}  // namespace Identities

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// `object` must be alive or null.
    Ref(T* object);
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _pointer(other._pointer), _handle(other._handle) {}

    /// The object, or null once it has been freed.
    T* Get() const { return Identities::IsAlive(_handle) ? _pointer : nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        if (!Identities::IsAlive(_handle)) Identities::ThrowDead("object");
        return *_pointer;
    }
    explicit operator bool() const { return Identities::IsAlive(_handle); }
    bool IsEmpty() const { return !Identities::IsAlive(_handle); }

    /// Two references are equal when they name the same object; all empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return IsEmpty() ? other.IsEmpty() : _handle == other._handle;
    }
    bool operator==(std::nullptr_t) const { return IsEmpty(); }
    bool operator==(const T* object) const { return Get() == object; }

    Identities::Handle GetHandle() const { return _handle; }

private:
    template <class U>
    friend class Ref;

    T* _pointer = nullptr;
    Identities::Handle _handle;
};

/// The checked downcast of a reference: empty when the object is not a `T`.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}
