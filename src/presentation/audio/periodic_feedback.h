// A feedback that repeats until stopped: a sound picked at random, played again after its pause with a new pick, or
// held on as one looping sound; and a haptic pulse picked at random and repeated at its own pace. Starting again
// replaces both pending timers but keeps a looping sound until the next looping pick or `Stop`. Timers run on scaled
// time and belong to the owner given to `Start`, which holds the feedback; they end with either. Designer data may
// hold one; no event of the game starts one yet.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subscription.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/services/audio_category_type.h"
#include "foundation/services/audio_object.h"
#include "presentation/audio/haptics_output.h"

class Object;

namespace Game::Audio {

class PeriodicFeedback final {
public:
    static void Describe(Fields<PeriodicFeedback>& fields);

    struct AudioInfo {
        static void Describe(Fields<AudioInfo>& fields);

        AudioCategoryType type = AudioCategoryType::Effects;
        std::string audioName;
        float startDelay = 0;         // s before the sound
        bool loop = false;            // one looping sound instead of repeats
        float intermediateDelay = 0;  // s after a sound before the next pick; 0 plays once
        float volume = 1;
        MinMaxFloat pitch{1, 1};
    };

    struct TapticInfo {
        static void Describe(Fields<TapticInfo>& fields);

        HapticPresetType presetType = HapticPresetType::MediumImpact;
        float startDelay = 0;         // s before the first pulse
        float intermediateDelay = 0;  // s between pulses; 0 pulses once
    };

    std::vector<AudioInfo> audioInfos;
    std::vector<TapticInfo> tapticInfos;

    PeriodicFeedback() = default;
    /// A copy takes the designer's lists; nothing it runs.
    PeriodicFeedback(const PeriodicFeedback& other) : audioInfos(other.audioInfos), tapticInfos(other.tapticInfos) {}
    ~PeriodicFeedback() { Stop(); }
    PeriodicFeedback& operator=(const PeriodicFeedback& other) {
        audioInfos = other.audioInfos;
        tapticInfos = other.tapticInfos;
        return *this;
    }

    void Start(const Object& owner);
    void TryPlayAudio(const Object& owner);
    void TryPlayTaptic(const Object& owner);
    /// Both timers cancelled and the looping sound released.
    void Stop();

    const AudioHandle& LoopAudioObject() const { return _loopAudioObject; }

private:
    void ReleaseLoop();

    AudioHandle _loopAudioObject;
    Subscription _audioDisposable;
    Subscription _tapticDisposable;
};

}  // namespace Game::Audio
