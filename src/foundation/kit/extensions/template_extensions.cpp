/*
 * Places copies of scene objects by handing the work to the world of the original. The first
 * overload chooses between keeping the local pose and keeping the world pose; the second passes a
 * given world pose straight on.
 */
#include "foundation/kit/extensions/template_extensions.h"

#include "engine/scene/world.h"
#include "foundation/kit/extensions/scene_object_extensions.h"

namespace Bralkit::Extensions {

SceneObject& TemplateExtensions::Instantiate(const SceneObject& original, SceneObject* parent,
                                             bool instantiateInWorldSpace) {
    if (!instantiateInWorldSpace || !parent) return original.GetWorld().Instantiate(original, parent);
    SceneObject& copy = original.GetWorld().Instantiate(original, parent, original.GetPose());
    // The pose carries only position and rotation, so scale is matched separately, once the copy
    // has its parent; under a parent scaled by 2 the copy would otherwise come out twice as large.
    TransformExtensions::SetGlobalScale(copy, original.LossyScale());
    return copy;
}

SceneObject& TemplateExtensions::Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                             SceneObject* parent) {
    return original.GetWorld().Instantiate(original, parent, Pose{position, rotation});
}

}  // namespace Bralkit::Extensions
