/*
 * Drives one voice from the component's fields. The voice lives from OnCreate to OnDestroy;
 * outside that span playback calls do nothing and the getters give false or 0. Apply is the one
 * place that copies the fields to the voice, before playing or seeking and at each late hook while
 * the sound plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/audio/voice.h"
#include "engine/content/fields.h"

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Inherit<Component>();
    fields.Optional("clip", &AudioSource::clip);
    fields.Optional("volume", &AudioSource::volume);
    fields.Optional("pitch", &AudioSource::pitch);
    fields.Optional("loop", &AudioSource::loop);
    fields.Optional("group", &AudioSource::group);
    fields.Optional("playOnStart", &AudioSource::playOnStart);
    fields.Optional("spatial", &AudioSource::spatial);
    fields.Method("Play", &AudioSource::Play);
    fields.Method("Pause", &AudioSource::Pause);
    fields.Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (!_voice) return;
    _appliedClip = {};  // the recipe may have changed since
    Apply();
    _voice->Play();
}

void AudioSource::Pause() {
    if (_voice) _voice->Pause();
}

void AudioSource::Stop() {
    // Stopping a disabled source also cancels the resume that enabling it would bring.
    _resumeOnEnable = false;
    if (_voice) _voice->Stop();
}

bool AudioSource::IsPlaying() const {
    return _voice && _voice->IsPlaying();
}

bool AudioSource::IsPaused() const {
    return _voice && _voice->IsPaused();
}

float AudioSource::Time() const {
    return _voice ? _voice->Time() : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!_voice) return;
    Apply();
    _voice->SetTime(seconds);
}

void AudioSource::OnCreate() {
    _voice = std::make_unique<Voice>(GetWorld().System<AudioSystem>().Device());
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnEnable() {
    if (_resumeOnEnable) Play();
    _resumeOnEnable = false;
}

void AudioSource::OnDisable() {
    // Only a sound that was playing is marked, so one the game had paused itself stays paused when
    // the source is enabled again.
    _resumeOnEnable = IsPlaying();
    if (_resumeOnEnable) _voice->Pause();
}

void AudioSource::OnLateFrame() {
    if (IsPlaying()) Apply();
}

void AudioSource::OnDestroy() {
    _voice.reset();
}

// Needs a voice, which each caller makes sure of first.
void AudioSource::Apply() {
    // The clip is fetched only when the reference changes, which spares comparing whole recipes at
    // every late hook. An edit inside the same asset is therefore heard from the next Play.
    if (clip != _appliedClip) {
        _voice->SetClip(clip ? clip->GetClip() : nullptr);
        _appliedClip = clip;
    }
    _voice->SetVolume(volume);
    _voice->SetPitch(pitch);
    _voice->SetLoop(loop);
    if (_voice->Group() != group) _voice->SetGroup(group);
    _voice->SetPosition(spatial ? std::optional<Vec3>(Host().Position()) : std::nullopt);
}
