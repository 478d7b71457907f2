/*
 * Turns a feedback into one-shot timers on the world's scheduler: at most one for a sound, and one
 * for each haptic entry. The two halves are independent, so an empty list in one does not hold
 * back the other. The random choice falls at the call, while the audio manager and the haptics
 * controller are looked up only when a timer fires.
 */
#include "presentation/audio/feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/array_extention.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/taptic_controller.h"

namespace Game::Audio {

void Feedback::AudioInfo::Describe(Fields<AudioInfo>& fields) {
    fields.Optional("type", &AudioInfo::type);
    fields.Optional("audioName", &AudioInfo::audioName);
    fields.Optional("delay", &AudioInfo::delay);
    fields.Optional("volume", &AudioInfo::volume);
    fields.Optional("loop", &AudioInfo::loop);
    fields.Optional("pitch", &AudioInfo::pitch);
}

void Feedback::TapticInfo::Describe(Fields<TapticInfo>& fields) {
    fields.Optional("presetType", &TapticInfo::presetType);
    fields.Optional("delay", &TapticInfo::delay);
}

void Feedback::Describe(Fields<Feedback>& fields) {
    fields.Optional("audioInfos", &Feedback::audioInfos);
    fields.Optional("tapticInfos", &Feedback::tapticInfos);
}

void Feedback::Play(const Object& owner) const {
    TryPlayAudio(owner);
    TryPlayTaptic(owner);
}

void Feedback::TryPlayAudio(const Object& owner) const {
    if (audioInfos.empty()) return;
    // A copy, because the timer reads it after this call has returned; the pick stays fixed
    // whatever happens to the list meanwhile.
    const AudioInfo info = audioInfos[ArrayExtention::RandomIndex(static_cast<int>(audioInfos.size()))];
    World::Current()
        .GetScheduler()
        .After(
            &owner, info.delay,
            [info] {
                auto* audio = AudioManagerPro::InstanceIfExist();
                AudioHandle sound = audio ? audio->TryPlayAudio(info.type, info.audioName) : nullptr;
                AudioSource* source = sound ? sound->Source() : nullptr;
                // Without a manager, a handle or a source the sound is dropped, with no retry.
                if (!source) return;
                source->volume = info.volume;
                source->loop = info.loop;
                source->pitch = info.pitch.Random();
            },
            Clock::Scaled)
        .Release();
}

void Feedback::TryPlayTaptic(const Object& owner) const {
    // Delays count from this call, not from the previous pulse: 0, 0.1 and 0.3 pulse at about
    // those times, the last not at 0.4.
    for (const TapticInfo& info : tapticInfos) {
        World::Current()
            .GetScheduler()
            .After(
                &owner, info.delay, [preset = info.presetType] { TapticController::Instance().PlayPreset(preset); },
                Clock::Scaled)
            .Release();
    }
}

}  // namespace Game::Audio
