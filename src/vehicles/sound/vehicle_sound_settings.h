// Every vehicle sound: the clips with their tuning, and the playing of them. Per engine sound type it holds a start,
// idle, stop and reversing clip with the idle's pitch range, and one clip each for the crane, winch, forklift and
// fire pump; vehicles bring their own clips for the siren, dump body and horn (AudioInfoContainer).
//
// One audio manager sound per loop is shared by all vehicles; one the manager has pushed out or released reads as
// absent and the next start takes a new one. The engine sound: the scenario starts it when its vehicle
// becomes current; the skin then hands in its engine's pitch factor (0 to 1) every frame, which the idle loop's pitch
// follows within the type's idle range, by a share of the gap per frame. Delays on the engine and the beeper run on
// unscaled time. `StopSound` silences everything between levels and screens.
//
// Seconds throughout; volumes and pitches are linear factors.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/services/audio_category_type.h"
#include "foundation/services/audio_object.h"

class AudioClip;

namespace Game::Vehicle {

class VehicleSoundSettings final : public AssetSingleton<VehicleSoundSettings> {
public:
    static void Describe(Fields<VehicleSoundSettings>& fields);

    NAMED_MEMBER_ENUM(SoundType, None = 0, Car = 1, Tractor = 2, Truck = 3, Airplane = 4, SportCar = 5, Default = 100);

    struct AudioInfo {
        static void Describe(Fields<AudioInfo>& fields);

        Ref<AudioClip> clip;
        float volume = 1;
    };

    struct SoundInfo {
        static void Describe(Fields<SoundInfo>& fields);

        SoundType type = SoundType::None;
        AudioInfo startEngine;
        AudioInfo idleEngine;
        AudioInfo stopEngine;
        AudioInfo backward;
        MinMaxFloat idlePitchRange;
        float startEngineDuration = 0;  // s of the start clip before it fades; 0 lets it play out
    };

    /// Looked up by type, the first match winning.
    std::vector<SoundInfo> soundInfos;
    AudioInfo craneSound;
    AudioInfo craneWinchSound;
    AudioInfo forkliftSound;
    AudioInfo fireTruckSound;
    MinMaxFloat smoothingRange{0.2f, 0.2f};  // share of the gap per frame while the idle pitch rises
    float downSmoothing = 0.1f;              // share of the gap per frame while it falls
    float playBackwardDelay = 0;             // s
    float startEngineDelay = 0;              // s
    float stopEngineDelay = 0;               // s
    float engineFadeDuration = 1;            // s of the idle loop's fade-in
    float stopDuration = 0.5f;               // s of the idle loop's fade-out under the stop clip
    MinMaxFloat cranePitchRange{1, 1};
    float downWinchPitch = 1;
    float upWinchPitch = 1;
    float changeSizePitch = 1;
    float forkliftPitch = 1;
    float volumeUpDuration = 0.2f;    // s of the horn's fade-in
    float volumeDownDuration = 0.2f;  // s of its fade-out

    float DownWinchPitch() const { return downWinchPitch; }
    float UpWinchPitch() const { return upWinchPitch; }
    float ChangeSizePitch() const { return changeSizePitch; }

    // ---- engine
    void PlayStartVehicleEngine(SoundType type);
    /// Every frame while the engine runs, with the engine's pitch factor in [0, 1].
    void UpdateVehicleEngine(float pitch);
    void PlayStopVehicleEngine(SoundType type);
    void StartBackwardSound(SoundType type);
    void StopBackwardSound();

    // ---- loops
    void StartCraneSound();
    void UpdateCraneSound(float pitchFactor, float volumeFactor);
    void StopCraneSound();
    void StartCraneWinchSound();
    void UpdateCraneWinchSound(float targetPitch);
    void StopCraneWinchSound();
    void StartForkliftSound();
    void StopForkliftSound();
    void StartFireTruckSound();
    void StopFireTruckSound();
    void StartSirenSound(const AudioInfo* info);
    void StopSirenSound();
    void StartDumpTruckSound(const AudioInfo* info);
    void StopDumpTruckSound();
    void StartCartTrainSound(const AudioInfo* info);
    void StopCartTrainSound();

    /// Silences everything and forgets the loops' sources; pending engine starts never happen.
    void StopSound();

    /// The first entry's, or none.
    const AudioInfo* GetStartSound(SoundType type) const;
    const AudioInfo* GetIdleSound(SoundType type) const;
    const AudioInfo* GetStopSound(SoundType type) const;
    const AudioInfo* GetBackwardSound(SoundType type) const;

    // ---- what is playing, for the game's own checks
    AudioSource* CurrentIdleSource() const { return _currentIdle ? _currentIdle->Source() : nullptr; }
    AudioSource* BackwardSource() const { return _beeper ? _beeper->Source() : nullptr; }
    AudioSource* SirenSource() const { return _siren ? _siren->Source() : nullptr; }
    AudioSource* DumpTruckSource() const { return _dumpBody ? _dumpBody->Source() : nullptr; }
    AudioSource* HornSource() const { return _horn ? _horn->Source() : nullptr; }
    const MinMaxFloat& CurrentPitchRange() const { return _currentPitchRange; }

private:
    const SoundInfo* Find(SoundType type) const;
    Audio::AudioHandle Play(AudioCategoryType category, const AudioInfo& info);
    /// A fade tagged with these settings, in-out sine; `done` runs when it completes.
    TweenHandle FadeVolume(const Audio::AudioHandle& source, float from, float to, float duration,
                           std::function<void()> done = {});
    TweenHandle FadeToZero(const Audio::AudioHandle& source, std::function<void()> done = {});
    TweenHandle FadeToTarget(const Audio::AudioHandle& source, float volume, std::function<void()> done = {});
    /// A step after a delay on unscaled time; a tagged one completes with the tagged fades.
    TweenHandle Delayed(float seconds, bool tagged, std::function<void()> step);
    /// Completes at once every tagged fade and delayed step.
    void CompleteTagged();
    /// Restarts a kept source, or takes a new one, looping.
    Audio::AudioHandle& RestartLoop(Audio::AudioHandle& kept, AudioCategoryType category, const AudioInfo& info);

    Audio::AudioHandle _currentIdle;
    Audio::AudioHandle _previousIdle;
    Audio::AudioHandle _beeper;
    Audio::AudioHandle _crane;
    Audio::AudioHandle _winch;
    Audio::AudioHandle _forklift;
    Audio::AudioHandle _dumpBody;
    Audio::AudioHandle _firePump;
    Audio::AudioHandle _siren;
    Audio::AudioHandle _horn;
    TweenHandle _engineStart;
    TweenHandle _engineStop;
    TweenHandle _beeperStart;
    TweenHandle _craneFadeOut;
    TweenHandle _hornFade;
    MinMaxFloat _currentPitchRange{0.5f, 1};
    float _prevPitchFactor = 0;
};

/// A vehicle's own clip for a loop: the dump body, the siren, the cart train's horn.
class AudioInfoContainer final : public Component {
public:
    static void Describe(Fields<AudioInfoContainer>& fields);

    VehicleSoundSettings::AudioInfo audioInfo;

    /// None without a clip.
    const VehicleSoundSettings::AudioInfo* GetAudioInfo() const { return audioInfo.clip ? &audioInfo : nullptr; }
};

}  // namespace Game::Vehicle
