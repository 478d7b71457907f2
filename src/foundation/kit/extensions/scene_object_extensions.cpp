/*
 * Changes active flags, poses and scales of scene objects, with the component variant forwarding
 * to the component's host. Only the safe variant accepts a null or destroyed object.
 */
#include "foundation/kit/extensions/scene_object_extensions.h"

#include "foundation/kit/extensions/object_extensions.h"

namespace Bralkit::Extensions {

void SceneObjectExtensions::SetObjectActive(SceneObject& object, bool active) {
    if (object.IsActiveSelf() != active) object.SetActive(active);
}

void SceneObjectExtensions::SetObjectActiveSafe(SceneObject* object, bool active) {
    if (ObjectExtensions::IsAlive(object)) SetObjectActive(*object, active);
}

void ComponentExtensions::SetObjectActive(const Component& component, bool active) {
    SceneObjectExtensions::SetObjectActive(component.Host(), active);
}

void TransformExtensions::ResetLocal(SceneObject& object) {
    object.SetLocalPose(Vec3(0), NoRotation);
    object.SetLocalScale(Vec3(1));
}

void TransformExtensions::SetGlobalScale(SceneObject& object, const Vec3& scale) {
    // With the local scale at one, the world scale read next is that of the parents alone. Under
    // parents scaled by 2, a target of 6 gives a local scale of 3.
    object.SetLocalScale(Vec3(1));
    object.SetLocalScale(SafeDivide(scale, object.LossyScale()));
}

void TransformExtensions::SetPositionAndRotation(SceneObject& object, const SceneObject& source) {
    object.SetPose(source.Position(), source.Rotation());
}

}  // namespace Bralkit::Extensions
