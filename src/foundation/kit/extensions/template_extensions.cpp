#include "foundation/kit/extensions/template_extensions.h"

#include "engine/scene/world.h"
#include "foundation/kit/extensions/scene_object_extensions.h"

namespace Bralkit::Extensions {

// The creation hooks of the copy run inside the world's instantiation, before the pose is set here.
SceneObject& TemplateExtensions::Instantiate(const SceneObject& original, SceneObject* parent,
                                             bool instantiateInWorldSpace) {
    SceneObject& copy = original.GetWorld().Instantiate(original, parent);
    if (instantiateInWorldSpace && parent) {
        copy.SetPose(original.Position(), original.Rotation());
        TransformExtensions::SetGlobalScale(copy, original.LossyScale());
    }
    return copy;
}

SceneObject& TemplateExtensions::Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                             SceneObject* parent) {
    SceneObject& copy = original.GetWorld().Instantiate(original, parent);
    copy.SetPose(position, rotation);
    return copy;
}

}  // namespace Bralkit::Extensions
