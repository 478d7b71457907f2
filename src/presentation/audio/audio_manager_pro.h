// Plays every sound of the game. A sound belongs to a category, which routes it to a mixer group, switches that
// group's volume parameter between its bounds (decibels) and keeps at most `maxCount` tracked sounds, oldest pushed
// out first. Tracked sounds stay counted after they finish until ClearUnusedAudio (the level manager calls it when it
// unloads a level), so the limits are set generously. Clips are named in the clip list; sources come from the pool
// of one template and go back to it on release. The player's sound and music switches are saved preferences,
// applied to the mixer when they change and when the scene starts.
//
// A scene service of the main scene. Feedbacks play tracked sounds; the music and the vehicle loops hold untracked
// ones, which live until their owner releases them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/save_system/prefs_reactive_property.h"
#include "foundation/kit/scene_singleton.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/services/audio_category_type.h"
#include "foundation/services/audio_object.h"
#include "foundation/services/sound_output.h"

class AudioClip;
class AudioMixer;
class Template;

namespace ZunkPoolManager {
class TemplatePool;
}

namespace Game::Audio {

class AudioList;

class AudioManagerPro final : public SceneSingleton<AudioManagerPro>, public Services::SoundOutput {
public:
    static void Describe(Fields<AudioManagerPro>& fields);

    static constexpr const char* MusicPrefsKey = "is_music_enabled";
    static constexpr const char* SoundPrefsKey = "is_sound_enabled";

    struct AudioCategory {
        static void Describe(Fields<AudioCategory>& fields);

        AudioCategoryType type = AudioCategoryType::Master;
        std::string mixerGroup = "Master";  // the group its sources play through
        MinMaxFloat volumeBounds{-80, 0};   // dB of the parameter when switched off and on
        std::string volumeParameterName;    // the mixer's parameter of that group
        int maxCount = 0;                   // tracked sounds at once, finished ones included; 0 plays none
    };

    Ref<AudioList> audioList;
    Ref<AudioMixer> mixer;  // its groups are the categories' outputs
    std::vector<AudioCategory> audioCategories;
    Ref<Template> audioSourceTemplate;

    /// Plays on a new tracked source of the category; none without a clip, for a category that is not listed or
    /// tracks nothing, or without a source.
    AudioHandle TryPlayAudio(AudioCategoryType category, AudioClip* clip) override;
    /// A random variant of the named entry, played the same way.
    AudioHandle TryPlayAudio(AudioCategoryType category, std::string_view name);
    /// A stopped, untracked source with the clip on the category's group, at volume 1 and the template's pitch and
    /// loop flag; its owner releases it.
    AudioHandle TryCreateAudio(AudioCategoryType category, AudioClip* clip);
    AudioHandle TryCreateAudio(AudioCategoryType category, std::string_view name);
    /// A random variant of the named entry of the clip list; none without a list.
    AudioClip* TryGetClip(std::string_view name) const;

    /// The category's volume parameter to its max (on) or min (off); a category that is not listed is left alone.
    void SwitchCategory(AudioCategoryType category, bool on);
    void SwitchMusic(bool on);
    /// Effects, UI, VehicleSound and VehicleEngine; never Master or Music.
    void SwitchSound(bool on);
    /// Releases every tracked sound that is no longer playing.
    void ClearUnusedAudio();

    /// Setting either saves it and applies it to the mixer.
    ReactiveProperty<bool>& IsMusicEnabled() { return *_isMusicEnabled; }
    ReactiveProperty<bool>& IsSoundEnabled() { return *_isSoundEnabled; }
    /// Tracked sounds of the category, oldest first.
    const std::vector<AudioHandle>& TrackedAudio(AudioCategoryType category);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    const AudioCategory* FindCategory(AudioCategoryType category) const;
    ZunkPoolManager::TemplatePool* Pool();

    std::map<AudioCategoryType, std::vector<AudioHandle>> _audioObjectsSet;
    Ref<ZunkPoolManager::TemplatePool> _audioSourcePool;
    std::unique_ptr<Bralkit::SaveSystem::BoolPrefsReactiveProperty> _isMusicEnabled;
    std::unique_ptr<Bralkit::SaveSystem::BoolPrefsReactiveProperty> _isSoundEnabled;
};

}  // namespace Game::Audio
