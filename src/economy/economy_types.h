/*
 * Declares the single entry point that registers the economy's types.
 */
#pragma once

class TypeRegistry;

void RegisterEconomyTypes(TypeRegistry& types);
