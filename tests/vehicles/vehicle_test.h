// The fixture of the vehicle tests: the game's shipped settings, real physics, and the rigs of vehicle_rig.h.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "presentation/audio/audio_list.h"
#include "presentation/audio/audio_manager_pro.h"
#include "support/game_test.h"
#include "vehicle_rig.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

class VehicleTest : public GameTest {
protected:
    VehicleTest() { UseShippedContent(); }
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<DamageLog>("DamageLog");
    }

    /// The audio manager that vehicle sounds play through, as the main scene holds it.
    Game::Audio::AudioManagerPro& ShippedAudio() {
        SceneObject& object = GetWorld().CreateObject("Audio");
        object.SetActive(false);
        auto& audio = *object.Add<Game::Audio::AudioManagerPro>();
        audio.audioList = GetWorld().Assets().Load<Game::Audio::AudioList>("audio/audio_list");
        audio.mixer = GetWorld().Assets().Load<AudioMixer>("sounds/mixer");
        audio.audioSourceTemplate = GetWorld().Assets().Load<Template>("audio/audio_source");
        using Type = AudioCategoryType;
        audio.audioCategories = {{Type::Effects, "Effects", {-80, 0}, "EffectsVolume", 64},
                                 {Type::VehicleSound, "Sounds", {-80, 0}, "SoundsVolume", 16},
                                 {Type::VehicleEngine, "Sounds", {-80, 0}, "SoundsVolume", 16}};
        object.SetActive(true);
        return audio;
    }

    /// Frames of 1/60 s with the same input every frame, as a dashboard sends it.
    void Drive(Rig& rig, Vec2 input, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            rig.driver->VehicleInput(input);
            Step();
        }
    }
};
