/*
 * Declares the one call that registers the kit's types.
 */
#pragma once

class TypeRegistry;

void RegisterKitTypes(TypeRegistry& types);
