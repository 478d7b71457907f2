// The fixture of the audio tests: a mixer, short clips, a pooled source template and the audio manager with a
// category per group.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "presentation/audio/audio_list.h"
#include "presentation/audio/audio_manager_pro.h"
#include "support/game_test.h"

// Tests call Manager themselves, once per run of the game, because some need a different limit for
// effects.
class AudioTest : public GameTest {
protected:
    using AudioManagerPro = Game::Audio::AudioManagerPro;

    void SetUp() override {
        GameTest::SetUp();
        WriteContent("sounds/mixer", R"(return AudioMixer { groups = {
            { name = "Music" }, { name = "Sounds" }, { name = "UI" }, { name = "Effects" } } })");
        for (const char* name : {"a", "b", "c", "long", "long2"}) {
            // Names that start with "long" get 4 s and the others 0.2 s. After half a second "a"
            // has therefore ended while "long" still plays.
            const float length = std::string(name).starts_with("long") ? 4.0f : 0.2f;
            WriteContent(std::string("sounds/") + name,
                         "return AudioClip { length = " + std::to_string(length) +
                             ", layers = { { tone = { frequency = 440, volume = 0.1 } } } }");
        }
        WriteContent("sounds/source", R"(return object { name = "Source", components = { AudioSource {} } })");
        // "empty" has an entry but no clips, for the case of a known name with nothing to play.
        // "tune" has two variants of equal length, so a test can reckon with 4 s whichever is
        // picked.
        WriteContent("sounds/list", R"(return AudioList { audioInfos = {
            { audioName = "abc", audioClips = { "sounds/a", "sounds/b", "sounds/c" } },
            { audioName = "long", audioClips = { "sounds/long" } },
            { audioName = "empty" },
            { audioName = "tune", audioClips = { "sounds/long", "sounds/long2" } },
        } })");
    }

    /// The manager as the main scene holds it.
    AudioManagerPro& Manager(int effectsLimit = 8) {
        SceneObject& object = GetWorld().CreateObject("Audio");
        // The object stays inactive until the list, the mixer, the source template and the
        // categories are set, so the manager does not come to life with empty fields.
        object.SetActive(false);
        auto* manager = object.Add<AudioManagerPro>();
        manager->audioList = GetWorld().Assets().Load<Game::Audio::AudioList>("sounds/list");
        manager->mixer = GetWorld().Assets().Load<AudioMixer>("sounds/mixer");
        manager->audioSourceTemplate = GetWorld().Assets().Load<Template>("sounds/source");
        using Type = AudioCategoryType;
        // A row holds the type, the mixer group, the volume range from muted to full, the mixer
        // parameter and the limit of sounds. Both vehicle categories share one group and one
        // parameter. Master has no row, and a test counts on that.
        manager->audioCategories = {
            {Type::Music, "Music", {-80, 0}, "MusicVolume", 4},
            {Type::UI, "UI", {-80, -2}, "UIVolume", 8},
            {Type::Effects, "Effects", {-80, 0}, "EffectsVolume", effectsLimit},
            {Type::VehicleSound, "Sounds", {-80, 0}, "SoundsVolume", 8},
            {Type::VehicleEngine, "Sounds", {-80, 0}, "SoundsVolume", 8},
        };
        object.SetActive(true);
        return *manager;
    }

    // Tests compare these pointers with a source's clip, so loading a name twice has to give the
    // same clip object.
    AudioClip* Clip(const char* name) { return GetWorld().Assets().Load<AudioClip>(std::string("sounds/") + name); }
    float Parameter(const char* name) { return GetWorld().System<AudioSystem>().GetMixer().Parameter(name); }
};
