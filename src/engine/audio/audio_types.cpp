#include "engine/audio/audio_types.h"

void RegisterAudioTypes(TypeRegistry&) {}
