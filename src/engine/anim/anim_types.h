/*
 * Declares the call that enters the animation types into a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAnimTypes(TypeRegistry& types);
