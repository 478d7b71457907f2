// The one fixture: a world of its own on a fresh data folder and a content folder that the test can write to.
// A second world on the same data folder is a second launch. Errors that the test did not expect fail it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Makes the world; content may still be written afterwards, since files are read when first used.
    void SetUp() override { GetWorld(); }
    World& GetWorld();
    /// Ends the current world and starts another on the same folders.
    World& Relaunch();
    /// A file below content/, without ".lua".
    void WriteContent(std::string_view path, std::string_view lua);
    /// Copies a file of the game's own content (below content/, without ".lua") into the test's.
    void CopyContent(std::string_view path);
    /// Runs frames of 1/60 s.
    void Step(int frames = 1, double seconds = 1.0 / 60);
    /// Runs whole seconds of frames of 1/60 s.
    void StepSeconds(double seconds);

    /// The engine's types; a subclass adds its own.
    virtual void RegisterTypes(TypeRegistry& types);
    /// Makes the world read the game's own content/ instead of the test's folder.
    void UseShippedContent() { _contentFolder = SHIFTWORK_CONTENT_FOLDER; }

    TemporaryFolder data;
    TemporaryFolder content;
    /// Set before the world is made.
    AudioDevice::Output audioOutput = AudioDevice::Output::Silent;

private:
    std::string _contentFolder = content.Path();
    std::unique_ptr<World> _world;
};
