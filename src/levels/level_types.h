/*
 * Declares the entry point that enters level types into a TypeRegistry.
 */
#pragma once

class TypeRegistry;

void RegisterLevelTypes(TypeRegistry& types);
