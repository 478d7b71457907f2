#include "engine/physics/physics_types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/shaped_colliders.h"

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.AddRecord<AxisFlags>("AxisFlags");
    types.AddRecord<JointAxis>("JointAxis");
    types.AddEnum<JointAxis::Mode>(
        "JointAxisMode",
        {{"Locked", JointAxis::Mode::Locked}, {"Limited", JointAxis::Mode::Limited}, {"Free", JointAxis::Mode::Free}});
    types.AddEnum<JointSettings::Kind>("JointKind",
                                       {{"Axes", JointSettings::Kind::Axes}, {"Point", JointSettings::Kind::Point}});
    types.AddComponent<Body>("Body");
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<SphereCollider>("SphereCollider");
    types.AddComponent<CapsuleCollider>("CapsuleCollider");
    types.AddComponent<MeshCollider>("MeshCollider");
    types.AddComponent<Joint>("Joint");
}
