/*
 * Starts clips on pooled sources and hands out revocable handles to them. Each loan shares one
 * lease with its handle and the copies of that handle, so setting a single flag makes them all
 * read as absent. A sound that has finished still counts as lent until its source is destroyed or
 * taken back.
 */
#include "vehicles/sound/audio_source_lender.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"

AudioSource* LentAudioSource::Get() const {
    return _lease && !_lease->returned ? _source.Get() : nullptr;
}

LentAudioSource::LentAudioSource(AudioSource& source, std::shared_ptr<Lease> lease)
    : _source(&source), _lease(std::move(lease)) {}

AudioSourceLender& AudioSourceLender::Of(World& world) {
    return world.Singleton<AudioSourceLender>();
}

LentAudioSource AudioSourceLender::TryPlayAudio(AudioCategoryType category, AudioClip* clip) {
    const auto index = static_cast<size_t>(category);
    if (!clip || index >= MaxSounds.size() || MaxSounds[index] <= 0) return {};
    World& world = World::Current();
    // The mixer's groups, which the sources play in, come with its asset.
    if (!_mixer) _mixer = world.Assets().Load<AudioMixer>(MixerPath);
    AudioSource* source = TakeSource(world, category);
    // A taken-back source still carries its last holder's settings, so each of these is set again.
    source->clip = clip;
    source->volume = 1;
    source->pitch = 1;
    source->loop = false;
    source->group = Group;
    source->SetTime(0);
    source->Play();
    auto lease = std::make_shared<LentAudioSource::Lease>();
    _loans[index].push_back({source, lease});
    return LentAudioSource(*source, std::move(lease));
}

AudioSource* AudioSourceLender::TakeSource(World& world, AudioCategoryType category) {
    std::vector<Loan>& loans = _loans[static_cast<size_t>(category)];
    // Destroyed sources must not use up the limit, and the front loan has to be a live one, since
    // it is stopped and reused below.
    std::erase_if(loans, [](const Loan& loan) { return !loan.source; });
    if (static_cast<int>(loans.size()) >= MaxSounds[static_cast<size_t>(category)]) {
        Loan oldest = loans.front();
        loans.erase(loans.begin());
        oldest.lease->returned = true;
        oldest.source->Stop();
        return oldest.source.Get();
    }
    SceneObject& holder = world.CreateObject("Sound", &world.PersistentRoot("VehicleSounds"));
    return holder.Add<AudioSource>();
}
