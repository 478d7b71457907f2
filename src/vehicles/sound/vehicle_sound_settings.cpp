/*
 * Plays the sounds of vehicles: the engine's start, idle and stop, the reversing beeper and the
 * loops of the machinery. Each loop keeps a handle that is resolved through SourceOf at every use,
 * so calls do nothing once its source is gone. Delays and fades are tweens, and those targeted at
 * this object can be finished together by CompleteTagged. For the engine, PlayStartVehicleEngine
 * sets the pitch range that UpdateVehicleEngine then follows, and PlayStopVehicleEngine takes the
 * idle loop away from it. StopSound ends the loops and forgets their handles.
 */
#include "vehicles/sound/vehicle_sound_settings.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/tween/tween_system.h"
#include "foundation/services/sound_output.h"

namespace Game::Vehicle {

namespace {

constexpr float QuickFade = 0.5f;  // s of the fades to and from silence
const MinMaxFloat UnknownPitchRange{0.5f, 1};

// Gives null both for an empty handle and for one whose source is gone, so callers need a single
// check.
AudioSource* SourceOf(const Audio::AudioHandle& sound) {
    return sound ? sound->Source() : nullptr;
}

void StopIfPlaying(const Audio::AudioHandle& source) {
    if (AudioSource* playing = SourceOf(source); playing && playing->IsPlaying()) playing->Stop();
}

void Stop(const Audio::AudioHandle& source) {
    if (AudioSource* kept = SourceOf(source)) kept->Stop();
}

void Restart(AudioSource& source) {
    source.Stop();
    source.Play();
}

}  // namespace

void VehicleSoundSettings::AudioInfo::Describe(Fields<AudioInfo>& fields) {
    fields.Optional("clip", &AudioInfo::clip);
    fields.Optional("volume", &AudioInfo::volume);
}

void VehicleSoundSettings::SoundInfo::Describe(Fields<SoundInfo>& fields) {
    fields.Optional("type", &SoundInfo::type);
    fields.Optional("startEngine", &SoundInfo::startEngine);
    fields.Optional("idleEngine", &SoundInfo::idleEngine);
    fields.Optional("stopEngine", &SoundInfo::stopEngine);
    fields.Optional("backward", &SoundInfo::backward);
    fields.Optional("idlePitchRange", &SoundInfo::idlePitchRange);
    fields.Optional("startEngineDuration", &SoundInfo::startEngineDuration);
}

void VehicleSoundSettings::Describe(Fields<VehicleSoundSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("soundInfos", &VehicleSoundSettings::soundInfos);
    fields.Optional("craneSound", &VehicleSoundSettings::craneSound);
    fields.Optional("craneWinchSound", &VehicleSoundSettings::craneWinchSound);
    fields.Optional("forkliftSound", &VehicleSoundSettings::forkliftSound);
    fields.Optional("fireTruckSound", &VehicleSoundSettings::fireTruckSound);
    fields.Optional("smoothingRange", &VehicleSoundSettings::smoothingRange);
    fields.Optional("downSmoothing", &VehicleSoundSettings::downSmoothing);
    fields.Optional("playBackwardDelay", &VehicleSoundSettings::playBackwardDelay);
    fields.Optional("startEngineDelay", &VehicleSoundSettings::startEngineDelay);
    fields.Optional("stopEngineDelay", &VehicleSoundSettings::stopEngineDelay);
    fields.Optional("engineFadeDuration", &VehicleSoundSettings::engineFadeDuration);
    fields.Optional("stopDuration", &VehicleSoundSettings::stopDuration);
    fields.Optional("cranePitchRange", &VehicleSoundSettings::cranePitchRange);
    fields.Optional("downWinchPitch", &VehicleSoundSettings::downWinchPitch);
    fields.Optional("upWinchPitch", &VehicleSoundSettings::upWinchPitch);
    fields.Optional("changeSizePitch", &VehicleSoundSettings::changeSizePitch);
    fields.Optional("forkliftPitch", &VehicleSoundSettings::forkliftPitch);
    fields.Optional("volumeUpDuration", &VehicleSoundSettings::volumeUpDuration);
    fields.Optional("volumeDownDuration", &VehicleSoundSettings::volumeDownDuration);
}

void AudioInfoContainer::Describe(Fields<AudioInfoContainer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("audioInfo", &AudioInfoContainer::audioInfo);
}

// ---- look-ups and the pieces every sound uses

const VehicleSoundSettings::SoundInfo* VehicleSoundSettings::Find(SoundType type) const {
    // The first entry of a type wins if there are several. The result points into soundInfos, and
    // the delayed engine and beeper steps hold on to such pointers, so the list must not change
    // while one is waiting.
    for (const SoundInfo& info : soundInfos) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

const VehicleSoundSettings::AudioInfo* VehicleSoundSettings::GetStartSound(SoundType type) const {
    const SoundInfo* info = Find(type);
    return info ? &info->startEngine : nullptr;
}

const VehicleSoundSettings::AudioInfo* VehicleSoundSettings::GetIdleSound(SoundType type) const {
    const SoundInfo* info = Find(type);
    return info ? &info->idleEngine : nullptr;
}

const VehicleSoundSettings::AudioInfo* VehicleSoundSettings::GetStopSound(SoundType type) const {
    const SoundInfo* info = Find(type);
    return info ? &info->stopEngine : nullptr;
}

const VehicleSoundSettings::AudioInfo* VehicleSoundSettings::GetBackwardSound(SoundType type) const {
    const SoundInfo* info = Find(type);
    return info ? &info->backward : nullptr;
}

// The handle may be empty: when there is no sound output, or when the output gives no source. The
// volume is set after playback has begun.
Audio::AudioHandle VehicleSoundSettings::Play(AudioCategoryType category, const AudioInfo& info) {
    Services::SoundOutput* audio = Services::SoundOutput::Current();
    Audio::AudioHandle source = audio ? audio->TryPlayAudio(category, info.clip.Get()) : nullptr;
    if (AudioSource* playing = SourceOf(source)) playing->volume = info.volume;
    return source;
}

Audio::AudioHandle& VehicleSoundSettings::RestartLoop(Audio::AudioHandle& kept, AudioCategoryType category,
                                                      const AudioInfo& info) {
    // A kept source is restarted with the clip, volume and pitch it already has; `info` counts
    // only when a new source is needed.
    if (AudioSource* source = SourceOf(kept)) {
        Restart(*source);
    } else {
        kept = Play(category, info);
        if (AudioSource* looped = SourceOf(kept)) looped->loop = true;
    }
    return kept;
}

TweenHandle VehicleSoundSettings::FadeVolume(const Audio::AudioHandle& source, float from, float to, float duration,
                                             std::function<void()> done) {
    // The starting volume is applied at once, so nothing is heard at the old volume before the
    // first tween step. The steps hold their own copy of the handle, so the fade stays with this
    // source even if the member it came from is cleared or replaced.
    if (AudioSource* faded = SourceOf(source)) faded->volume = from;
    return Tween(this, from, to, duration,
                 [source](const float& volume) {
                     if (AudioSource* faded = SourceOf(source)) faded->volume = volume;
                 })
        .SetEase(Ease::InOutSine)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

TweenHandle VehicleSoundSettings::FadeToZero(const Audio::AudioHandle& source, std::function<void()> done) {
    AudioSource* faded = SourceOf(source);
    // Starts from the present volume to avoid a jump. With no source the tween still runs, from 0
    // to 0, and `done` is still called at its end.
    return FadeVolume(source, faded ? faded->volume : 0, 0, QuickFade, std::move(done));
}

TweenHandle VehicleSoundSettings::FadeToTarget(const Audio::AudioHandle& source, float volume,
                                               std::function<void()> done) {
    return FadeVolume(source, 0, volume, QuickFade, std::move(done));
}

TweenHandle VehicleSoundSettings::Delayed(float seconds, bool tagged, std::function<void()> step) {
    // A tween that changes nothing serves as a timer, and it keeps running at its own pace when
    // the game's time is slowed or paused. Tagging it lets CompleteTagged run the step early.
    TweenBuilder delay = Tween(this, 0.0f, 1.0f, seconds, [](const float&) {});
    delay.SetEase(Ease::Linear).SetIgnoreTimeScale().OnComplete(std::move(step));
    if (tagged) delay.SetTarget(this);
    return delay;
}

void VehicleSoundSettings::CompleteTagged() {
    // Completes the tweens instead of dropping them: fades jump to their final volume and run
    // their `done`, and tagged delays run their step now.
    World::Current().System<TweenSystem>().Kill(*this, true);
}

// ---- engine

void VehicleSoundSettings::PlayStartVehicleEngine(SoundType type) {
    const AudioInfo* start = GetStartSound(type);
    const AudioInfo* idle = GetIdleSound(type);
    // The smoothing memory belongs to the previous engine run. Left in place, it could make the
    // first update of this one look like a falling pitch.
    _prevPitchFactor = 0;
    const SoundInfo* entry = Find(type);
    _currentPitchRange = entry ? entry->idlePitchRange : UnknownPitchRange;
    const float startDuration = entry ? entry->startEngineDuration : 0;
    // A start still waiting would leave its idle loop playing with nobody to stop it.
    _engineStart.Kill();
    // Left untagged, so that CompleteTagged, which a siren start may call, does not start the
    // engine before its delay is over.
    _engineStart = Delayed(startEngineDelay, false, [this, start, idle, startDuration] {
        Audio::AudioHandle starting = start ? Play(AudioCategoryType::VehicleEngine, *start) : nullptr;
        if (AudioSource* once = SourceOf(starting)) {
            once->loop = false;
            // With a duration of 0 the start sound is left to play to its end, which it reaches
            // because it does not loop.
            if (startDuration > 0) {
                Delayed(startDuration, true,
                        [this, starting] { FadeToZero(starting, [starting] { StopIfPlaying(starting); }); });
            }
        }
        _currentIdle = idle ? Play(AudioCategoryType::VehicleEngine, *idle) : nullptr;
        if (AudioSource* idling = SourceOf(_currentIdle)) {
            // The idle loop rises from silence while the start sound is still playing. `idle`
            // cannot be null here, since a source exists only if it was played.
            FadeVolume(_currentIdle, 0, idle->volume, engineFadeDuration);
            idling->pitch = _currentPitchRange.min;
            idling->loop = true;
        }
    });
}

void VehicleSoundSettings::UpdateVehicleEngine(float pitch) {
    AudioSource* idling = SourceOf(_currentIdle);
    if (!idling) return;
    const float target = _currentPitchRange.Clamp(pitch);
    const float current = idling->pitch;
    const float min = _currentPitchRange.min;
    // Measures how far the pitch has risen from the range's minimum towards 1, not towards the
    // range's maximum. A minimum of 1 or more gives 0, which also avoids dividing by zero.
    const float normalised = min < 1 ? Clamp01((current - min) / (1 - min)) : 0;
    // The higher the pitch already is, the further the share moves towards smoothingRange.max. For
    // a minimum pitch of 0.5, a smoothing range of 0.1 to 0.3 and a current pitch of 0.75,
    // normalised is 0.5 and the share 0.2; a target of 1 then gives 0.8.
    float share = smoothingRange.min + normalised * (smoothingRange.max - smoothingRange.min);
    // `normalised` comes from the pitch before this step, so a fall is noticed one call after it
    // began.
    if (normalised < _prevPitchFactor) share = downSmoothing;
    _prevPitchFactor = normalised;
    idling->pitch = current + (target - current) * Clamp01(share);
}

void VehicleSoundSettings::PlayStopVehicleEngine(SoundType type) {
    const AudioInfo* stop = GetStopSound(type);
    _engineStop.Kill();
    StopSirenSound();
    // The fade-out holds its own copy of the handle. Clearing this one makes the next siren ask
    // for a new source instead of reusing the one that is fading.
    _siren = {};
    // Moved aside at once, so that UpdateVehicleEngine no longer touches the old loop and an
    // engine started during the delay gets a handle of its own.
    _previousIdle = _currentIdle;
    _currentIdle = {};
    _engineStop = Delayed(stopEngineDelay, true, [this, stop] {
        if (!stop) return;
        Audio::AudioHandle previous = _previousIdle;
        if (AudioSource* stopping = SourceOf(Play(AudioCategoryType::VehicleEngine, *stop))) {
            stopping->loop = false;
            AudioSource* idling = SourceOf(previous);
            // The idle loop sinks under the stop sound over stopDuration. If the stop sound could
            // not be played, the branch below uses the short fade instead.
            Tween(this, idling ? idling->volume : 0, 0.0f, stopDuration,
                  [previous](const float& volume) {
                      if (AudioSource* faded = SourceOf(previous)) faded->volume = volume;
                  })
                .SetEase(Ease::Linear)
                .SetTarget(this)
                .OnComplete([previous] { Stop(previous); });
        } else {
            FadeToZero(previous, [previous] { Stop(previous); });
        }
    });
}

void VehicleSoundSettings::StartBackwardSound(SoundType type) {
    // Comes before the look-up, so a beeper still waiting for another type is dropped even when
    // this type has no entry.
    _beeperStart.Kill();
    const AudioInfo* backward = GetBackwardSound(type);
    if (!backward) return;
    _beeperStart = Delayed(playBackwardDelay, true, [this, backward] {
        AudioSource* beeper = SourceOf(_beeper);
        if (beeper && beeper->clip == backward->clip) {
            Restart(*beeper);
        } else {
            _beeper = Play(AudioCategoryType::Effects, *backward);
            if (AudioSource* looped = SourceOf(_beeper)) looped->loop = true;
        }
    });
}

void VehicleSoundSettings::StopBackwardSound() {
    // Reversing for less than playBackwardDelay therefore makes no beep at all. The handle is
    // kept, so the next start can reuse its source.
    _beeperStart.Kill();
    Stop(_beeper);
}

// ---- loops

void VehicleSoundSettings::StartCraneSound() {
    // A fade-out still running would go on lowering the volume and then stop the loop that is
    // starting here.
    _craneFadeOut.Kill();
    if (!craneSound.clip) return;
    if (AudioSource* crane = SourceOf(_crane)) {
        Restart(*crane);
        // The loop runs silently until UpdateCraneSound gives it a volume.
        crane->volume = 0;
        return;
    }
    _crane = Play(AudioCategoryType::VehicleSound, craneSound);
    if (AudioSource* crane = SourceOf(_crane)) {
        crane->volume = 0;
        crane->loop = true;
        crane->pitch = cranePitchRange.min;
    }
}

void VehicleSoundSettings::UpdateCraneSound(float pitchFactor, float volumeFactor) {
    AudioSource* crane = SourceOf(_crane);
    if (!crane) return;
    crane->volume = Clamp01(volumeFactor) * craneSound.volume;
    // Factors outside 0 to 1 are clamped. With a pitch range of 0.8 to 1.2, a factor of 0.5 gives
    // 1.0, and a factor of 2 gives 1.2.
    crane->pitch = cranePitchRange.min + Clamp01(pitchFactor) * (cranePitchRange.max - cranePitchRange.min);
}

void VehicleSoundSettings::StopCraneSound() {
    _craneFadeOut.Kill();
    AudioSource* playing = SourceOf(_crane);
    if (!playing) return;
    Audio::AudioHandle crane = _crane;
    _craneFadeOut = FadeVolume(crane, playing->volume, 0, QuickFade, [crane] { Stop(crane); });
}

void VehicleSoundSettings::StartCraneWinchSound() {
    if (!craneWinchSound.clip) return;
    if (AudioSource* winch = SourceOf(_winch)) {
        winch->Stop();
        // UpdateCraneWinchSound leaves its last pitch on the kept source, so it is put back before
        // the loop plays again.
        winch->pitch = 1;
        winch->Play();
        return;
    }
    _winch = Play(AudioCategoryType::VehicleSound, craneWinchSound);
    if (AudioSource* winch = SourceOf(_winch)) {
        winch->pitch = 1;
        winch->loop = true;
    }
}

void VehicleSoundSettings::UpdateCraneWinchSound(float targetPitch) {
    if (AudioSource* winch = SourceOf(_winch)) winch->pitch = targetPitch;
}

void VehicleSoundSettings::StopCraneWinchSound() {
    Stop(_winch);
}

void VehicleSoundSettings::StartForkliftSound() {
    if (!forkliftSound.clip) return;
    // Has to be read before RestartLoop, which may fill the handle. A reused source already has
    // its pitch.
    const bool kept = SourceOf(_forklift) != nullptr;
    RestartLoop(_forklift, AudioCategoryType::VehicleSound, forkliftSound);
    if (AudioSource* forklift = SourceOf(_forklift); forklift && !kept) forklift->pitch = forkliftPitch;
}

void VehicleSoundSettings::StopForkliftSound() {
    Stop(_forklift);
}

void VehicleSoundSettings::StartFireTruckSound() {
    if (!fireTruckSound.clip) return;
    if (AudioSource* pump = SourceOf(_firePump)) {
        pump->Stop();
        // Called before Play because it sets the volume to 0 at once, so the restarted loop begins
        // in silence.
        FadeToTarget(_firePump, fireTruckSound.volume);
        pump->Play();
        return;
    }
    _firePump = Play(AudioCategoryType::VehicleSound, fireTruckSound);
    AudioSource* pump = SourceOf(_firePump);
    if (!pump) return;
    FadeToTarget(_firePump, fireTruckSound.volume);
    pump->loop = true;
}

void VehicleSoundSettings::StopFireTruckSound() {
    if (!SourceOf(_firePump)) return;
    Audio::AudioHandle pump = _firePump;
    FadeToZero(pump, [pump] { Stop(pump); });
}

void VehicleSoundSettings::StartSirenSound(const AudioInfo* info) {
    if (!info || !info->clip) return;
    if (AudioSource* siren = SourceOf(_siren)) {
        siren->Stop();
        // The caller chooses the siren, so the kept source may still hold the clip of another one.
        siren->clip = info->clip;
        // An earlier fade-out would otherwise stop the siren that is starting now.
        CompleteTagged();
        FadeToTarget(_siren, info->volume);
        siren->Play();
        return;
    }
    _siren = Play(AudioCategoryType::VehicleSound, *info);
    AudioSource* siren = SourceOf(_siren);
    if (!siren) return;
    FadeToTarget(_siren, info->volume);
    siren->loop = true;
}

void VehicleSoundSettings::StopSirenSound() {
    if (!SourceOf(_siren)) return;
    Audio::AudioHandle siren = _siren;
    FadeToZero(siren, [siren] { Stop(siren); });
}

void VehicleSoundSettings::StartDumpTruckSound(const AudioInfo* info) {
    if (!info) return;
    RestartLoop(_dumpBody, AudioCategoryType::VehicleSound, *info);
}

void VehicleSoundSettings::StopDumpTruckSound() {
    Stop(_dumpBody);
}

void VehicleSoundSettings::StartCartTrainSound(const AudioInfo* info) {
    // Either fade would work against the new one, so it is dropped even when there is no sound to
    // start.
    _hornFade.Kill();
    if (!info) return;
    AudioSource* horn = SourceOf(_horn);
    if (horn) {
        Restart(*horn);
    } else {
        _horn = Play(AudioCategoryType::VehicleSound, *info);
        if (!(horn = SourceOf(_horn))) return;
        horn->loop = true;
        horn->volume = 0;
    }
    // Rises from wherever the volume stands. A horn restarted while fading out at 0.3 climbs from
    // 0.3, and a new one from 0.
    _hornFade = FadeVolume(_horn, horn->volume, info->volume, volumeUpDuration);
}

void VehicleSoundSettings::StopCartTrainSound() {
    _hornFade.Kill();
    AudioSource* horn = SourceOf(_horn);
    // A horn that has already fallen silent needs no further fade.
    if (!horn || !horn->IsPlaying()) return;
    Audio::AudioHandle fading = _horn;
    _hornFade = FadeVolume(fading, horn->volume, 0, volumeDownDuration, [fading] { Stop(fading); });
}

// ---- all

void VehicleSoundSettings::StopSound() {
    // The order matters. The crane, fire pump, siren and horn calls only begin fade-outs;
    // CompleteTagged then finishes those at once, so their sources stop within this call. The
    // handles are cleared last, which makes the next start of each loop ask for a new source.
    StopBackwardSound();
    StopCraneSound();
    StopCraneWinchSound();
    StopFireTruckSound();
    StopSirenSound();
    StopForkliftSound();
    StopDumpTruckSound();
    StopCartTrainSound();
    CompleteTagged();
    // The waiting engine start is untagged, so CompleteTagged passes it by. It is dropped without
    // running, or the engine would start after everything had been stopped.
    _engineStart.Kill();
    _craneFadeOut.Kill(true);
    _beeperStart.Kill();
    _hornFade.Kill(true);
    _beeper = {};
    _crane = {};
    _winch = {};
    _forklift = {};
    _dumpBody = {};
    _firePump = {};
    _siren = {};
    // The idle loop has no fade-out of its own here, so it is stopped directly.
    if (AudioSource* idling = SourceOf(_currentIdle)) idling->Stop();
    _currentIdle = {};
}

}  // namespace Game::Vehicle
