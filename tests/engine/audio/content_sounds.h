// The game's own sounds, loaded from the content folder beside the test program into a world of their own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content_reader.h"
#include "engine/engine_types.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

class ContentSounds {
public:
    ContentSounds() {
        WorldOptions options;
        // On Linux /proc/self/exe links to the running program, so the content is found whatever
        // the working directory is. Where that link does not exist, read_symlink throws.
        options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
        options.dataFolder = _data.Path();
        options.registerTypes = RegisterEngineTypes;
        _world = std::make_unique<World>(std::move(options));
        _world->System<AudioSystem>().SetSettings({.output = AudioDevice::Output::Silent});
    }

    World& GetWorld() { return *_world; }

    /// Every sound below content/sounds, by path.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const std::string& path : _world->Assets().Reader().List("sounds")) {
            // The mixer lies in the same folder but is an AudioMixer, which Load could not give as
            // a clip.
            if (path != "sounds/mixer") paths.push_back(path);
        }
        return paths;
    }

    AudioClip* Load(const std::string& path) { return _world->Assets().Load<AudioClip>(path); }

private:
    // Declared before the world and so destroyed after it: the world still has its data folder
    // while it shuts down.
    TemporaryFolder _data;
    std::unique_ptr<World> _world;
};
