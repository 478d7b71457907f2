/*
 * Declares the call that adds the tween types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);
