/*
 * Lends out one pooled audio source and gives it back once, however often `Dispose` is called.
 */
#include "foundation/services/audio_object.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_system.h"
#include "foundation/kit/pool/pool_object.h"

namespace Game::Audio {

AudioObject::AudioObject(AudioSource& source) : _source(&source) {}

AudioSource* AudioObject::Source() const {
    return _isDisposed ? nullptr : _source.Get();
}

void AudioObject::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    AudioSource* source = _source.Get();
    _source = {};
    if (!source) return;
    // Tweens end before the source goes back, so none keeps changing it for its next user.
    World::Current().System<TweenSystem>().Kill(*source);
    source->Stop();
    source->clip = {};
    ZunkPoolManager::PoolExtensions::ReturnToPoolOrDestroy(source->Host());
}

}  // namespace Game::Audio
