/*
 * Turns a list of effect templates into one new scene object. The named creators in the class pass
 * their own list to the static CreateObject, which picks an entry and instantiates its root. The
 * overload that takes a point only reads its pose and hands over to the other.
 */
#include "foundation/kit/storage/object_storage.h"

#include "engine/content/fields.h"
#include "foundation/kit/extensions/array_extention.h"
#include "foundation/kit/extensions/template_extensions.h"

namespace Managers {

void ObjectStorage::Describe(Fields<ObjectStorage>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("trafficCollisionEffects", &ObjectStorage::trafficCollisionEffects);
    fields.Optional("pedestrianCollisionEffects", &ObjectStorage::pedestrianCollisionEffects);
    fields.Optional("trafficEasyCollisionEffects", &ObjectStorage::trafficEasyCollisionEffects);
    fields.Optional("collisionEffects", &ObjectStorage::collisionEffects);
}

SceneObject* ObjectStorage::CreateObject(const std::vector<Ref<Template>>& templates, const Vec3& position,
                                         const Quat& rotation, SceneObject* parent) {
    const Template* picked = ArrayExtention::RandomObject(templates).Get();
    // An entry whose reference resolves to nothing also ends here, so a caller must expect null
    // even from a filled list.
    if (!picked) return nullptr;
    return &Bralkit::Extensions::TemplateExtensions::Instantiate(picked->Root(), position, rotation, parent);
}

SceneObject* ObjectStorage::CreateObject(const std::vector<Ref<Template>>& templates, const SceneObject& point,
                                         SceneObject* parent) {
    return CreateObject(templates, point.Position(), point.Rotation(), parent);
}

}  // namespace Managers
