// Whether an engine object is there to be used. A destroyed object counts as absent from the moment it is destroyed,
// although the world frees it only at the end of the frame.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace Bralkit::Extensions::ObjectExtensions {

inline bool IsAlive(const Object* object) {
    return object && !object->IsDestroying();
}

template <class T>
bool IsAlive(const Ref<T>& reference) {
    return IsAlive(static_cast<const Object*>(reference.Get()));
}

/// The object behind a pointer or a reference, or null when it is absent.
inline const Object* AliveOrNull(const Object* object) {
    return IsAlive(object) ? object : nullptr;
}

template <class T>
const Object* AliveOrNull(const Ref<T>& reference) {
    return AliveOrNull(static_cast<const Object*>(reference.Get()));
}

}  // namespace Bralkit::Extensions::ObjectExtensions
