/*
 * Declares the single call that registers the presentation layer's types.
 */
#pragma once

class TypeRegistry;

void RegisterPresentationTypes(TypeRegistry& types);
