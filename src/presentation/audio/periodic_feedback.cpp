/*
 * Runs a repeating sound and a repeating pulse as two separate chains of scheduler timers, each
 * held in its own subscription. The sound chain calls TryPlayAudio again after each pause and so
 * makes a new pick, while the pulse chain picks once and repeats that preset. A looping pick ends
 * the sound chain and leaves one held source instead. Stop ends both chains and the held source.
 */
#include "presentation/audio/periodic_feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/array_extention.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/taptic_controller.h"

namespace Game::Audio {

void PeriodicFeedback::AudioInfo::Describe(Fields<AudioInfo>& fields) {
    fields.Optional("type", &AudioInfo::type);
    fields.Optional("audioName", &AudioInfo::audioName);
    fields.Optional("startDelay", &AudioInfo::startDelay);
    fields.Optional("loop", &AudioInfo::loop);
    fields.Optional("intermediateDelay", &AudioInfo::intermediateDelay);
    fields.Optional("volume", &AudioInfo::volume);
    fields.Optional("pitch", &AudioInfo::pitch);
}

void PeriodicFeedback::TapticInfo::Describe(Fields<TapticInfo>& fields) {
    fields.Optional("presetType", &TapticInfo::presetType);
    fields.Optional("startDelay", &TapticInfo::startDelay);
    fields.Optional("intermediateDelay", &TapticInfo::intermediateDelay);
}

void PeriodicFeedback::Describe(Fields<PeriodicFeedback>& fields) {
    fields.Optional("audioInfos", &PeriodicFeedback::audioInfos);
    fields.Optional("tapticInfos", &PeriodicFeedback::tapticInfos);
}

void PeriodicFeedback::Start(const Object& owner) {
    TryPlayAudio(owner);
    TryPlayTaptic(owner);
}

void PeriodicFeedback::TryPlayAudio(const Object& owner) {
    if (audioInfos.empty()) return;
    const AudioInfo info = audioInfos[ArrayExtention::RandomIndex(static_cast<int>(audioInfos.size()))];
    // One subscription serves both the start delay and the later pause, so cancelling it ends the
    // chain at whichever stage it is.
    _audioDisposable = World::Current().GetScheduler().After(
        &owner, info.startDelay,
        [this, &owner, info] {
            auto* audio = AudioManagerPro::InstanceIfExist();
            if (info.loop) {
                // The earlier loop goes first, even if no new one can be created; overwriting the
                // handle alone would skip its Dispose.
                ReleaseLoop();
                _loopAudioObject = audio ? audio->TryCreateAudio(info.type, info.audioName) : nullptr;
                AudioSource* source = _loopAudioObject ? _loopAudioObject->Source() : nullptr;
                if (!source) return;
                source->volume = info.volume;
                source->pitch = info.pitch.Random();
                source->loop = true;
                // Unlike the one-shot below, this sound is only created above, so volume, pitch
                // and loop are set before it starts.
                source->Play();
                return;
            }
            AudioHandle sound = audio ? audio->TryPlayAudio(info.type, info.audioName) : nullptr;
            if (AudioSource* source = sound ? sound->Source() : nullptr) {
                source->volume = info.volume;
                source->pitch = info.pitch.Random();
            }
            // Reached even when no sound could be played, so the chain goes on and the next pick
            // tries again.
            if (info.intermediateDelay > 0) {
                // The next pick waits its own start delay too: with a start delay of 1 s and a
                // pause of 2 s, sounds come at about 1, 4 and 7 s.
                _audioDisposable = World::Current().GetScheduler().After(
                    &owner, info.intermediateDelay, [this, &owner] { TryPlayAudio(owner); }, Clock::Scaled);
            }
        },
        Clock::Scaled);
}

void PeriodicFeedback::TryPlayTaptic(const Object& owner) {
    if (tapticInfos.empty()) return;
    const TapticInfo info = tapticInfos[ArrayExtention::RandomIndex(static_cast<int>(tapticInfos.size()))];
    _tapticDisposable = World::Current().GetScheduler().After(
        &owner, info.startDelay,
        [this, &owner, info] {
            TapticController::Instance().PlayPreset(info.presetType);
            if (info.intermediateDelay <= 0) return;
            // The start delay counts once here: 1 s and then 2 s between pulses gives about 1, 3
            // and 5 s.
            _tapticDisposable = World::Current().GetScheduler().Every(
                &owner, info.intermediateDelay,
                [preset = info.presetType] { TapticController::Instance().PlayPreset(preset); }, Clock::Scaled);
        },
        Clock::Scaled);
}

// The destructor relies on this as well: the pending callbacks hold this object's address and must
// not outlive it.
void PeriodicFeedback::Stop() {
    _audioDisposable.Cancel();
    _tapticDisposable.Cancel();
    ReleaseLoop();
}

void PeriodicFeedback::ReleaseLoop() {
    if (_loopAudioObject) _loopAudioObject->Dispose();
    _loopAudioObject = nullptr;
}

}  // namespace Game::Audio
