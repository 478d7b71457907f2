// The settings asset of short-lived effect templates: what plays where the player's vehicle hits something, a
// pedestrian is hit, or traffic cars bump into each other. Each call copies one template of its list, picked at random.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "foundation/kit/asset_singleton.h"

namespace Managers {

class ObjectStorage final : public AssetSingleton<ObjectStorage> {
public:
    static void Describe(Fields<ObjectStorage>& fields);

    /// A copy of a random template of the list at the world pose under the parent; none for an empty list.
    static SceneObject* CreateObject(const std::vector<Ref<Template>>& templates, const Vec3& position,
                                     const Quat& rotation, SceneObject* parent);
    /// At the point's world position and rotation.
    static SceneObject* CreateObject(const std::vector<Ref<Template>>& templates, const SceneObject& point,
                                     SceneObject* parent);

    SceneObject* CreateTrafficCollisionEffect(const Vec3& position, const Quat& rotation, SceneObject* parent) const {
        return CreateObject(trafficCollisionEffects, position, rotation, parent);
    }
    SceneObject* CreateTrafficEasyCollisionEffect(const Vec3& position, const Quat& rotation,
                                                  SceneObject* parent) const {
        return CreateObject(trafficEasyCollisionEffects, position, rotation, parent);
    }
    SceneObject* CreatePedestrianCollisionEffect(const Vec3& position, const Quat& rotation,
                                                 SceneObject* parent) const {
        return CreateObject(pedestrianCollisionEffects, position, rotation, parent);
    }
    SceneObject* CreateCollisionEffect(const Vec3& position, const Quat& rotation, SceneObject* parent) const {
        return CreateObject(collisionEffects, position, rotation, parent);
    }

    std::vector<Ref<Template>> trafficCollisionEffects;
    std::vector<Ref<Template>> pedestrianCollisionEffects;
    std::vector<Ref<Template>> trafficEasyCollisionEffects;
    std::vector<Ref<Template>> collisionEffects;
};

}  // namespace Managers
