// The whole game launched for a test that plays one level as the player meets it: the level manager builds the level
// by its id in place of the first, and the test runs whole frames of the game between its own moves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/kit/asset_system/level_link.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "support/temporary_folder.h"

class GameLevelTest : public testing::Test {
protected:
    /// Launches the game on a fresh data folder and builds level `id` in place of the first; a failed assertion when
    /// either never comes up.
    void BuildLevel(int id) {
        GameSession::Options options;
        options.dataFolder = data.Path();
        std::string error;
        session = GameSession::Start(options, error);
        ASSERT_TRUE(session) << error;
        ASSERT_TRUE(Frames(600, [] { return Level() && !Manager()->IsLevelCreating(); }));
        Manager()->CreateTargetLevel(Bralkit::AssetSystem::LevelLink(id), {});
        ASSERT_TRUE(Frames(600, [&] { return Level() && Level()->Id() == id && !Manager()->IsLevelCreating(); }));
    }

    static Core::LevelSystem::LevelManager* Manager() { return Core::LevelSystem::LevelManager::Instance(); }
    /// The level being played, or none.
    static Core::LevelSystem::Level* Level() {
        Core::LevelSystem::LevelManager* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
        return levels ? levels->CurrentLevel().Get().Get() : nullptr;
    }

    /// Runs frames until `done` holds, at most `count` of them; whether it came to hold.
    template <class Done>
    bool Frames(int count, Done done) {
        for (int frame = 0; frame < count; ++frame) {
            if (done()) return true;
            session->Frame();
        }
        return done();
    }

    TemporaryFolder data;
    std::unique_ptr<GameSession> session;
};
