/*
 * Enters the audio enum, assets and components in the type registry. The strings are the names
 * designer data uses, so they stay as they are when a C++ class is renamed, and changing one
 * breaks data that uses it.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/impact_sound.h"
#include "engine/content/type_registry.h"

void RegisterAudioTypes(TypeRegistry& types) {
    using Waveform = SoundRecipe::Waveform;
    types.AddEnum<Waveform>("Waveform");
    types.AddAsset<AudioClip>("AudioClip");
    types.AddAsset<AudioMixer>("AudioMixer");
    types.AddComponent<AudioSource>("AudioSource");
    types.AddComponent<AudioListener>("AudioListener");
    types.AddComponent<ImpactSound>("ImpactSound");
}
