/*
 * Declares the single call that registers the cockpit's designer data types.
 */
#pragma once

class TypeRegistry;

void RegisterCockpitTypes(TypeRegistry& types);
