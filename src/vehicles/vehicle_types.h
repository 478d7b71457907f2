/*
 * Declares the one call that registers the vehicle code's types.
 */
#pragma once

class TypeRegistry;

void RegisterVehicleTypes(TypeRegistry& types);
