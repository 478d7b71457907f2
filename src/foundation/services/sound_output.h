// Where the vehicles' sounds play: the game's audio manager, once one is in the scene.
#pragma once

#include "foundation/services/audio_category_type.h"
#include "foundation/services/audio_object.h"
#include "foundation/services/provided.h"

class AudioClip;

namespace Game::Services {

class SoundOutput {
public:
    /// None before the audio manager is made, and once it is gone.
    static SoundOutput* Current() { return Provided<SoundOutput>::Find(); }

    /// Plays on a new tracked source of the category; none when the sound cannot play.
    virtual Game::Audio::AudioHandle TryPlayAudio(AudioCategoryType category, AudioClip* clip) = 0;

protected:
    ~SoundOutput() = default;
};

}  // namespace Game::Services
