/*
 * Declares the single call that enters the audio types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);
