// Lends the audio sources that vehicle sounds play on, from a few pooled sources per sound category, kept under a
// persistent root for the whole run. A category holds at most `MaxSounds` lent sources; when it is full, the next
// request takes back its oldest one and lends it again. A taken-back source reads as absent through every handle that
// was lent it, so a holder never drives a sound that now belongs to someone else: it asks for a new one instead.
//
// It stands in for the presentation's audio manager, with the same rule, until that manager exists.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "presentation/audio/audio_category_type.h"

class AudioClip;
class AudioMixer;
class AudioSource;
class World;

/// One lent source: absent once the lender has taken it back, or once it was destroyed.
class LentAudioSource {
public:
    LentAudioSource() = default;

    AudioSource* Get() const;
    AudioSource* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const LentAudioSource& other) const { return _lease == other._lease; }

private:
    friend class AudioSourceLender;
    struct Lease {
        bool returned = false;
    };
    LentAudioSource(AudioSource& source, std::shared_ptr<Lease> lease);

    Ref<AudioSource> _source;
    std::shared_ptr<Lease> _lease;
};

class AudioSourceLender {
public:
    /// Sounds a category holds at once.
    static constexpr std::array<int, 6> MaxSounds{0, 0, 0, 4, 8, 4};
    /// The mixer group of every category that vehicles use.
    static constexpr const char* Group = "Sounds";
    static constexpr const char* MixerPath = "sounds/mixer";

    static AudioSourceLender& Of(World& world);

    /// Plays the clip from its start on a lent source of the category; none without a clip or for a category that
    /// holds no sounds.
    LentAudioSource TryPlayAudio(AudioCategoryType category, AudioClip* clip);

private:
    struct Loan {
        Ref<AudioSource> source;
        std::shared_ptr<LentAudioSource::Lease> lease;
    };

    AudioSource* TakeSource(World& world, AudioCategoryType category);

    Ref<AudioMixer> _mixer;
    /// Per category, oldest first.
    std::array<std::vector<Loan>, 6> _loans;
};
