/*
 * Gives the registry the physics records, enums, components and the one asset type, each under a
 * string name. The strings are separate from the C++ names, so JointAxis::Mode goes by
 * JointAxisMode and renaming a class leaves its registered name alone.
 */
#include "engine/physics/physics_types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/shaped_colliders.h"

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.AddRecord<AxisFlags>("AxisFlags");
    types.AddRecord<JointAxis>("JointAxis");
    types.AddEnum<JointAxis::Mode>("JointAxisMode");
    types.AddEnum<JointSettings::Kind>("JointKind");
    types.AddComponent<Body>("Body");
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<SphereCollider>("SphereCollider");
    types.AddComponent<CapsuleCollider>("CapsuleCollider");
    types.AddComponent<MeshCollider>("MeshCollider");
    types.AddComponent<Joint>("Joint");
    types.AddAsset<PhysicsMaterial>("PhysicsMaterial");
}
