#pragma once

class TypeRegistry;

/// Every component and asset of the engine that designer data may name.
void RegisterEngineTypes(TypeRegistry& types);
