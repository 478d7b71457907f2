/*
 * Declares path registration, with the registry only forward-declared to keep includes light.
 */
#pragma once

class TypeRegistry;

void RegisterPathTypes(TypeRegistry& types);
