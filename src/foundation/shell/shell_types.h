/*
 * Declares the shell's type registration; callers supply the registry by reference.
 */
#pragma once

class TypeRegistry;

void RegisterShellTypes(TypeRegistry& types);
