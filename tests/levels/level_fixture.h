// The fixture of the level tests: levels written as scenes of the test, each one step that the test declares done,
// built by the real level manager. `extraComponents` lets a test put more on the level's root.
#pragma once

#include <string>

#include "foundation/kit/asset_system/level_link.h"
#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "scenario_fixture.h"
#include "support/game_test.h"

// Gives a test a small set of level content and a way to drive the level manager through it. The
// scene text places one scripted step and one car under a root that carries the level and its
// scenario. The set-up writes that scene together with level data that build, fail or share an id,
// before a level is asked for. A test then calls Build, works the step through StepOf and reads
// the saved index through LevelIndex.
inline std::string LevelScene(const std::string& extraComponents = "") {
    return R"(
    local step = ScriptedStep {}
    local skin = VehicleVariant {}
    local car = VehicleInfo { defaultVariant = skin, vehicleVariants = { skin } }
    local scenario = ScenarioController { scenarioInfos = { { scenarioHandler = step, vehicle = car } } }
    return scene { objects = {
      object { name = "Level", components = { Level { scenarioController = scenario }, scenario, )" +
           extraComponents + R"( }, children = {
        object { name = "Step", components = { step } },
        object { name = "Car", components = { car }, children = { object { name = "Skin", components = { skin } } } },
      } },
    } })";
}

class Levels : public GameTest {
protected:
    using Level = Core::LevelSystem::Level;
    using LevelManager = Core::LevelSystem::LevelManager;

    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        // The scene text names ScriptedStep as a type, so it has to be known before such a scene
        // is loaded.
        types.AddComponent<ScriptedStep>("ScriptedStep");
    }
    void SetUp() override {
        GameTest::SetUp();
        WriteContent("levels/alpha", LevelScene());
        WriteContent("levels/empty", "return scene { objects = { object { name = \"Nothing\" } } }");
        WriteContent("levels/data/alpha", "return LevelData { id = 1, scenePath = 'levels/alpha' }");
        WriteContent("levels/data/empty", "return LevelData { id = 2, scenePath = 'levels/empty' }");
        // No scene is written at this path, so loading it fails.
        WriteContent("levels/data/missing", "return LevelData { id = 3, scenePath = 'levels/missing' }");
        // Shares id 1 with alpha but points at the scene without a level, so a lookup that took
        // the later entry would fail to build.
        WriteContent("levels/data/twin", "return LevelData { id = 1, scenePath = 'levels/empty' }");
        WriteContent("settings/level_data_storage", R"(return LevelDataStorage { levelDatas = {
            "levels/data/alpha", "levels/data/empty", "levels/data/missing", "levels/data/twin" } })");
    }

    LevelManager& Manager() { return *LevelManager::Instance(); }

    /// Asks for a level and runs frames until the request has ended.
    Level* Build(int id, int* callbacks = nullptr) {
        Manager().CreateTargetLevel(Bralkit::AssetSystem::LevelLink(id),
                                    Delegate<Level*>(&Manager(), [callbacks](Level*) {
                                        if (callbacks) ++*callbacks;
                                    }));
        // At most 30 frames, so a request that hangs ends the wait and does not block the test
        // run.
        for (int frame = 0; frame < 30 && Manager().IsLevelCreating(); ++frame) Step();
        // Null when no level was built, so callers check it before use.
        return Manager().CurrentLevel().Get().Get();
    }
    ScriptedStep& StepOf(Level& level) { return *level.Host().FindInChildren<ScriptedStep>(); }
    int LevelIndex() { return Statistics::Instance().LevelIndex().Get(); }
};
