/*
 * Declares the one call that registers the physics types.
 */
#pragma once

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);
