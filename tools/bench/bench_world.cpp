/*
 * Fills in the world's options, builds the world from them, then switches its audio to the silent
 * output before handing ownership to the caller.
 */
#include "bench_world.h"

#include <filesystem>

#include "app/setup/game_types.h"
#include "engine/audio/audio_system.h"
#include "engine/content/type_registry.h"
#include "engine/scene/world.h"
#include "vehicle_rig.h"

std::unique_ptr<World> MakeBenchWorld(const std::string& dataFolderName) {
    WorldOptions options;
    options.contentFolder = SHIFTWORK_CONTENT_FOLDER;
    // The name becomes a folder under the system's temporary directory, so worlds given different
    // names keep apart.
    options.dataFolder = std::filesystem::temp_directory_path() / dataFolderName;
    options.registerTypes = [](TypeRegistry& types) {
        RegisterGameTypes(types);
        types.AddComponent<DamageLog>("DamageLog");
    };
    auto world = std::make_unique<World>(std::move(options));
    world->System<AudioSystem>().SetSettings({.output = AudioDevice::Output::Silent});
    return world;
}
