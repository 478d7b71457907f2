// One sound of the audio manager: a pooled audio source lent until the sound is released. Once released, by its owner
// or by the category limit that pushed it out, it reads as absent, so a holder never drives a source that now plays
// someone else's sound.
#pragma once

#include <memory>

#include "engine/core/ref.h"

class AudioSource;

namespace Game::Audio {

class AudioObject {
public:
    explicit AudioObject(AudioSource& source);
    AudioObject(const AudioObject&) = delete;
    AudioObject& operator=(const AudioObject&) = delete;

    /// None once released or destroyed.
    AudioSource* Source() const;
    bool IsDisposed() const { return _isDisposed; }
    /// Only the first call acts: stops the source's tweens and the sound, clears its clip and gives it back to its
    /// pool.
    void Dispose();

private:
    Ref<AudioSource> _source;
    bool _isDisposed = false;
};

using AudioHandle = std::shared_ptr<AudioObject>;

}  // namespace Game::Audio
