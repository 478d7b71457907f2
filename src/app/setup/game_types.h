#pragma once

class TypeRegistry;

/// Every type that the game's designer data may name, the engine's among them.
void RegisterGameTypes(TypeRegistry& types);
