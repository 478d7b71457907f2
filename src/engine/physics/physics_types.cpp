#include "engine/physics/physics_types.h"

void RegisterPhysicsTypes(TypeRegistry&) {}
