// One answer to a game event: a sound picked at random from a few choices, and haptic pulses, each after its own
// delay (seconds on scaled time; 0 is the next frame). Sounds play as tracked sounds of their category through the
// audio manager; pulses go through the haptics switch. Nothing cancels a requested feedback: one asked for just
// before a level change still plays.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/values/min_max.h"
#include "foundation/services/audio_category_type.h"
#include "presentation/audio/haptics_output.h"

class Object;

namespace Game::Audio {

class Feedback {
public:
    static void Describe(Fields<Feedback>& fields);

    struct AudioInfo {
        static void Describe(Fields<AudioInfo>& fields);

        AudioCategoryType type = AudioCategoryType::Effects;
        std::string audioName;  // in the audio manager's clip list
        float delay = 0;        // s
        float volume = 1;       // of the source, linear
        bool loop = false;
        MinMaxFloat pitch{1, 1};  // a pitch is drawn from it each time
    };

    struct TapticInfo {
        static void Describe(Fields<TapticInfo>& fields);

        HapticPresetType presetType = HapticPresetType::MediumImpact;
        float delay = 0;  // s
    };

    std::vector<AudioInfo> audioInfos;
    std::vector<TapticInfo> tapticInfos;

    /// The sound, then the pulses; the timers belong to `owner`.
    void Play(const Object& owner) const;
    /// One of the sounds, none for an empty list.
    void TryPlayAudio(const Object& owner) const;
    /// Every pulse, in list order.
    void TryPlayTaptic(const Object& owner) const;
};

}  // namespace Game::Audio
