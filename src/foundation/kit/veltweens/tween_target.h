// How target tweens find what they move: the target they were given, or, when they were given none, their own object
// (or the component of that type on it). A target that was given and then destroyed stays absent: using it throws.
#pragma once

#include <string>

#include "engine/content/named_enum.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Veltweens {

/// Where a pose tween's values apply: in the world, or in its target's parent.
NAMED_ENUM(Space, World = 0, Self = 1);

template <class T>
T& TargetOf(const Ref<T>& target, const Component& tween) {
    if (target.GetHandle().generation != 0) return *target;
    if constexpr (std::is_same_v<T, SceneObject>) {
        return tween.Host();
    } else {
        T* own = tween.Host().template Find<T>();
        if (!own) throw DeadReference(tween.Host().Path() + " has no target to tween");
        return *own;
    }
}

}  // namespace Veltweens
