/*
 * Turns a category and a clip into a sounding pooled source and drives the mixer from two saved
 * switches. Names are resolved through the clip list first, then TryPlayAudio builds on
 * TryCreateAudio, which takes a source from the pool and resets it. What separates the two is
 * `_audioObjectsSet`: played sounds are entered there and count towards the limit, created ones
 * are left to their holder. OnCreate has to run before the switches are read, since it makes the
 * preference properties.
 */
#include "presentation/audio/audio_manager_pro.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "foundation/kit/pool/pool_manager.h"
#include "presentation/audio/audio_list.h"

namespace Game::Audio {

using Bralkit::SaveSystem::BoolPrefsReactiveProperty;

void AudioManagerPro::AudioCategory::Describe(Fields<AudioCategory>& fields) {
    fields.Required("type", &AudioCategory::type);
    fields.Optional("mixerGroup", &AudioCategory::mixerGroup);
    fields.Optional("volumeBounds", &AudioCategory::volumeBounds);
    fields.Optional("volumeParameterName", &AudioCategory::volumeParameterName);
    fields.Optional("maxCount", &AudioCategory::maxCount);
}

void AudioManagerPro::Describe(Fields<AudioManagerPro>& fields) {
    fields.Inherit<Component>();
    fields.Optional("audioList", &AudioManagerPro::audioList);
    fields.Optional("mixer", &AudioManagerPro::mixer);
    fields.Optional("audioCategories", &AudioManagerPro::audioCategories);
    fields.Optional("audioSourceTemplate", &AudioManagerPro::audioSourceTemplate);
}

void AudioManagerPro::OnCreate() {
    SceneSingleton::OnCreate();
    _isMusicEnabled = std::make_unique<BoolPrefsReactiveProperty>(MusicPrefsKey, true);
    _isSoundEnabled = std::make_unique<BoolPrefsReactiveProperty>(SoundPrefsKey, true);
    // No handle is kept for either observer: the properties belong to this component, so they end
    // with it.
    Observe(*_isMusicEnabled, [this](bool on) { SwitchMusic(on); }).Release();
    Observe(*_isSoundEnabled, [this](bool on) { SwitchSound(on); }).Release();
}

void AudioManagerPro::OnStart() {
    // The saved values are pushed to the mixer here without waiting for a property to change.
    SwitchCategory(AudioCategoryType::Music, _isMusicEnabled->Get());
    SwitchSound(_isSoundEnabled->Get());
}

// The first entry of a type wins. The pointer refers into `audioCategories`, so it holds only
// while that list is unchanged.
const AudioManagerPro::AudioCategory* AudioManagerPro::FindCategory(AudioCategoryType category) const {
    for (const AudioCategory& entry : audioCategories) {
        if (entry.type == category) return &entry;
    }
    return nullptr;
}

ZunkPoolManager::TemplatePool* AudioManagerPro::Pool() {
    // The pool is looked up on first need and then remembered; until it is found, each call tries
    // again. A template without an AudioSource gets no pool, and TryCreateAudio relies on this
    // when it reads the template's source.
    if (!_audioSourcePool && audioSourceTemplate && audioSourceTemplate->Find<AudioSource>()) {
        if (auto* pools = ZunkPoolManager::PoolManager::Instance())
            _audioSourcePool = &pools->GetPool(audioSourceTemplate.Get());
    }
    return _audioSourcePool.Get();
}

AudioClip* AudioManagerPro::TryGetClip(std::string_view name) const {
    return audioList ? audioList->TryGetClip(name) : nullptr;
}

AudioHandle AudioManagerPro::TryCreateAudio(AudioCategoryType category, std::string_view name) {
    return TryCreateAudio(category, TryGetClip(name));
}

AudioHandle AudioManagerPro::TryCreateAudio(AudioCategoryType category, AudioClip* clip) {
    const AudioCategory* entry = FindCategory(category);
    // Category and clip are checked before the pool is asked, so a request that cannot succeed
    // takes no object out.
    ZunkPoolManager::TemplatePool* pool = entry && clip ? Pool() : nullptr;
    SceneObject* object = pool ? pool->Pop(&Host()) : nullptr;
    AudioSource* source = object ? object->Find<AudioSource>() : nullptr;
    if (!source) return nullptr;
    // A reused source would keep its last user's pitch and loop flag: it starts from the template's again.
    const AudioSource& original = *audioSourceTemplate->Find<AudioSource>();
    // Stopped before the clip and settings change, so nothing of the previous use plays on with
    // them.
    source->Stop();
    source->volume = 1;
    source->pitch = original.pitch;
    source->loop = original.loop;
    source->spatial = original.spatial;
    source->clip = clip;
    source->group = entry->mixerGroup;
    return std::make_shared<AudioObject>(*source);
}

AudioHandle AudioManagerPro::TryPlayAudio(AudioCategoryType category, std::string_view name) {
    return TryPlayAudio(category, TryGetClip(name));
}

AudioHandle AudioManagerPro::TryPlayAudio(AudioCategoryType category, AudioClip* clip) {
    const AudioCategory* entry = FindCategory(category);
    // Refusing a limit of zero or less also guarantees that the list is not empty when its front
    // is pushed out below.
    if (!clip || !entry || entry->maxCount <= 0) return nullptr;
    // The new sound is made before the oldest is released, so a failure here costs no playing
    // sound. It also means one source above the limit is briefly in use.
    AudioHandle sound = TryCreateAudio(category, clip);
    if (!sound) return nullptr;
    std::vector<AudioHandle>& tracked = _audioObjectsSet[category];
    // With `maxCount` 2 and sounds A and B tracked, playing C disposes A and leaves B and C.
    // Finished sounds take up places too.
    if (static_cast<int>(tracked.size()) >= entry->maxCount) {
        tracked.front()->Dispose();
        tracked.erase(tracked.begin());
    }
    tracked.push_back(sound);
    sound->Source()->Play();
    return sound;
}

// Asking for a category with no sounds yet creates its empty list, which is why this is not const.
// The reference stays valid as other categories are added, but its contents change with later
// plays.
const std::vector<AudioHandle>& AudioManagerPro::TrackedAudio(AudioCategoryType category) {
    return _audioObjectsSet[category];
}

void AudioManagerPro::ClearUnusedAudio() {
    for (auto& [category, tracked] : _audioObjectsSet) {
        std::erase_if(tracked, [](const AudioHandle& sound) {
            AudioSource* source = sound ? sound->Source() : nullptr;
            if (source && source->IsPlaying()) return false;
            // Released explicitly because others may share the handle; dropping the list's copy
            // alone would not release the source while they hold theirs.
            if (sound) sound->Dispose();
            return true;
        });
    }
}

void AudioManagerPro::SwitchCategory(AudioCategoryType category, bool on) {
    const AudioCategory* entry = FindCategory(category);
    if (!entry) return;
    // With the default bounds, on sets the parameter to 0 dB and off to -80 dB. Sources are not
    // stopped, so a muted sound runs on and is heard again when switched on.
    GetWorld().System<AudioSystem>().GetMixer().SetParameter(entry->volumeParameterName,
                                                             on ? entry->volumeBounds.max : entry->volumeBounds.min);
}

void AudioManagerPro::SwitchMusic(bool on) {
    SwitchCategory(AudioCategoryType::Music, on);
}

void AudioManagerPro::SwitchSound(bool on) {
    // Each category is switched by itself, so one that is not listed does not hold up the rest.
    for (AudioCategoryType category : {AudioCategoryType::Effects, AudioCategoryType::UI,
                                       AudioCategoryType::VehicleSound, AudioCategoryType::VehicleEngine})
        SwitchCategory(category, on);
}

}  // namespace Game::Audio
