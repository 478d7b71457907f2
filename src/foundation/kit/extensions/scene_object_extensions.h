// Operations on scene objects, their components and their poses. The pose lives on the scene object itself, so the
// transform operations take the object.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Bralkit::Extensions {

namespace SceneObjectExtensions {

/// The object's T, added when it has none.
template <class T>
T& GetOrAddComponent(SceneObject& object) {
    if (T* found = object.Find<T>()) return *found;
    return *object.Add<T>();
}

/// Sets the object's own flag; an unchanged flag raises no enable or disable hooks.
void SetObjectActive(SceneObject& object, bool active);
/// The same, doing nothing for an absent object.
void SetObjectActiveSafe(SceneObject* object, bool active);

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

template <class T>
T& GetOrAddComponent(const Component& component) {
    return SceneObjectExtensions::GetOrAddComponent<T>(component.Host());
}

void SetObjectActive(const Component& component, bool active);

}  // namespace ComponentExtensions

namespace TransformExtensions {

/// Local position zero, no local rotation, local scale one.
void ResetLocal(SceneObject& object);
/// Scales the object so that its world scale becomes `scale`; an axis whose parents scale it to zero gets zero.
void SetGlobalScale(SceneObject& object, const Vec3& scale);
/// Takes the source's world position and rotation.
void SetPositionAndRotation(SceneObject& object, const SceneObject& source);

}  // namespace TransformExtensions

}  // namespace Bralkit::Extensions
