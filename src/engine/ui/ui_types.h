/*
 * Declares the call that registers the interface's types by name.
 */
#pragma once

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);
