// Starting the game and switching levels behind the fade, on a main scene and levels of the test's own: each level is
// one step that the test declares done. The debug options' level rows and cheats drive the same switches.
#include <fstream>
#include <sstream>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "economy/wallet/currency_data.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/debug_options.h"
#include "foundation/shell/game_manager.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/mission_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "levels/scenario_fixture.h"
#include "presentation/screens/transition_manager.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Core::GameManager;
using Core::LevelSystem::Level;
using Core::LevelSystem::LevelManager;
using ScreenSystem::TransitionManager;

/// A dashboard that is only there to be hidden and shown.
class BareDashboard final : public Game::Input::BaseVehicleDashboard {
public:
    // It adds no fields of its own, so there is nothing to list beyond the base's.
    static void Describe(Fields<BareDashboard>& fields) { fields.Inherit<BaseVehicleDashboard>(); }
    Game::Input::VehicleInputType Type() const override { return Game::Input::VehicleInputType::SteeringInput; }
    void Finish() override {}
};

// Each local is named twice, once in the field that refers to it and once in the tree that holds
// it, so both mean the same component. The scenario has a single step, a ScriptedStep, which
// finishes when the test says so; without that the level stays as it is.
constexpr const char* LevelScene = R"(
    local step = ScriptedStep {}
    local skin = VehicleVariant {}
    local car = VehicleInfo { defaultVariant = skin, vehicleVariants = { skin } }
    local scenario = ScenarioController { scenarioInfos = { { scenarioHandler = step, vehicle = car } } }
    return scene { objects = {
      object { name = "Level", components = { Level { scenarioController = scenario }, scenario }, children = {
        object { name = "Step", components = { step } },
        object { name = "Car", components = { car }, children = { object { name = "Skin", components = { skin } } } },
      } },
    } })";

/// `%s` is the list of the stage's level ids.
constexpr const char* MainScene = R"(
    local fade = require "fade"
    local cover, transition = fade()
    return scene { objects = {
      object { name = "Services", components = {
        LevelManager {}, ScreenManager {}, TransitionManager { transitions = { transition } }, UiManager {},
        MissionManager { missionsProgressInfos = {
          { missions = { MainMission { levels = LEVELS } }, completeLevelCount = 2 },
        } },
      }, children = { cover } },
      object { name = "Game", components = { GameManager {} } },
    } })";

class GameManagerTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        // Both types exist only for the tests: the step is named in LevelScene, and the dashboard
        // is added from code.
        types.AddComponent<ScriptedStep>("ScriptedStep");
        types.AddComponent<BareDashboard>("BareDashboard");
    }
    void SetUp() override {
        GameTest::SetUp();
        // The main scene requires "fade"; the other libraries are copied with it so that what it
        // builds on can be found too.
        for (const char* name : {"palette", "interface", "tweens", "fade"}) CopyLibrary(name);
        // Both levels share one scene text, so they can be told apart only by the id in their
        // data.
        WriteContent("levels/alpha", LevelScene);
        WriteContent("levels/beta", LevelScene);
        WriteContent("levels/data/alpha", "return LevelData { id = 1, scenePath = 'levels/alpha' }");
        WriteContent("levels/data/beta", "return LevelData { id = 2, scenePath = 'levels/beta' }");
        // The data can be found but its scene cannot. This is a different failure from an id that
        // no data has, which is stopped before anything is torn down.
        WriteContent("levels/data/broken", "return LevelData { id = 3, scenePath = 'levels/missing' }");
        WriteContent("settings/level_data_storage", R"(return LevelDataStorage { levelDatas = {
            "levels/data/alpha", "levels/data/beta", "levels/data/broken" } })");
    }
    void CopyLibrary(const std::string& name) {
        std::ifstream file(std::string(SHIFTWORK_CONTENT_FOLDER) + "/lib/" + name + ".lua");
        std::stringstream text;
        text << file.rdbuf();
        WriteContent("lib/" + name, text.str());
    }
    /// Loads a main scene whose one stage holds `levels` (Lua), and runs until its first level is up.
    void Boot(const std::string& levels) {
        std::string scene = MainScene;
        // Swaps the placeholder, six letters long, for the list. Only the first occurrence is
        // replaced, and the scene has just one.
        scene.replace(scene.find("LEVELS"), 6, levels);
        WriteContent("scenes/main", scene);
        GetWorld().LoadScene("scenes/main", World::LoadMode::Single);
        // Long enough for the scene to load and the first level to be built. A level that fails to
        // build leaves Current() null.
        StepSeconds(1);
    }
    // Null before the first level and between two levels, so callers check it before use. A plain
    // pointer taken from here does not notice when its level goes; keep a Ref across a switch.
    Level* Current() { return LevelManager::Instance()->CurrentLevel().Get().Get(); }
    bool FadeIsUp() { return !TransitionManager::Instance()->ActiveTransitions().empty(); }
    GameManager& Game() { return *GameManager::Instance(); }
};

TEST_F(GameManagerTest, TheFirstLevelComesUpWithoutAFadeAndASwitchRunsBehindOne) {
    Boot("{ { id = 1 }, { id = 2 } }");
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Id(), 1);
    EXPECT_FALSE(FadeIsUp());

    // The index counts from 0 into the stage's list, so 1 picks the entry with id 2.
    Statistics::Instance().LevelIndex().Set(1);
    int calls = 0;
    Level* given = nullptr;
    // The callback writes to locals of the test by reference, so the switch has to end before the
    // test does.
    Game().TryCreateNextMissionLevel(Delegate<Level*>(&Game(), [&](Level* level) {
        ++calls;
        given = level;
    }));
    // One frame in, the fade is on its way up while the old level is still in place.
    Step();
    EXPECT_TRUE(FadeIsUp());
    EXPECT_EQ(Current()->Id(), 1) << "the old level stays until the fade covers it";
    StepSeconds(2);
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Id(), 2);
    // Called once, with the level that is now current and not with the one that was replaced.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, Current());
    EXPECT_FALSE(FadeIsUp());
    EXPECT_FALSE(Game().IsSwitching());
}

TEST_F(GameManagerTest, ASwitchAskedForDuringAnotherIsDroppedAndTheFadeStillLifts) {
    Boot("{ { id = 1 }, { id = 2 } }");
    // The one request that counts. The loop below repeats it before every frame for as long as
    // this switch runs.
    Game().CreateCurrentMissionLevel();
    // Asked again at every stage of the running switch: while the fade rises, while the level is built, and behind
    // the fade that the customisation screens put up themselves.
    // Held as references, which go empty with their level: a rebuilt level may take the old one's memory.
    std::vector<Ref<Level>> seen{Current()};
    // Ends with the switch, or after 240 frames if it hangs, in which case the last check fails.
    for (int frame = 0; frame < 240 && Game().IsSwitching(); ++frame) {
        Game().CreateCurrentMissionLevel();
        Step();
        // Between the two levels Current() is null and nothing is added. When the old level goes,
        // its Ref turns empty, so the rebuilt one counts as new even at the same address.
        if (Current() && seen.back().Get() != Current()) seen.push_back(Current());
    }
    ASSERT_TRUE(Current());
    // Were a repeated request kept for later instead of dropped, a third level would turn up here.
    EXPECT_EQ(seen.size(), 2u) << "the first level, then the one rebuild";
    EXPECT_FALSE(FadeIsUp());
    EXPECT_FALSE(Game().IsSwitching());
}

TEST_F(GameManagerTest, ALevelThatCannotBeFoundLeavesTheScreenAsItIs) {
    Boot("{ { id = 1 } }");
    Level* before = Current();
    ASSERT_TRUE(before);
    // The stage names a level that has no data.
    LogRecorder log;
    auto& missions = *Core::MissionSystem::MissionManager::Instance();
    // Changes the running manager's own list, so the index still points to a stage level but the
    // id leads nowhere.
    missions.missionsProgressInfos[0].missions[0].levels[0].id = 9;
    Game().CreateCurrentMissionLevel();
    StepSeconds(2);
    EXPECT_TRUE(log.Has(Log::Level::Error, "level 9"));
    // The level data is looked up before the old level is touched, so a failed lookup costs
    // nothing.
    EXPECT_EQ(Current(), before) << "nothing was torn down";
    EXPECT_FALSE(FadeIsUp());
    EXPECT_FALSE(Game().IsSwitching());
}

TEST_F(GameManagerTest, ALevelThatFailsToBuildEndsTheSwitchSoTheNextOneRuns) {
    // Made before Boot, so the errors of the first build are recorded as well.
    LogRecorder log;
    Boot("{ { id = 3 } }");
    // The first build has no fade to lift: the loading screen stays over the failure.
    EXPECT_FALSE(Current());

    // The same level again, now as a switch behind the fade. It must end although no level comes
    // of it, or each later request would be dropped as a switch during another.
    Game().CreateCurrentMissionLevel();
    StepSeconds(3);
    EXPECT_TRUE(log.Has(Log::Level::Error, "levels/missing"));
    EXPECT_FALSE(FadeIsUp()) << "the fade lifts from what is left";
    EXPECT_FALSE(Game().IsSwitching());

    // Takes the level data directly, without the mission list, whose only entry here is the broken
    // level.
    Game().CreateTargetLevel(*Core::LevelSystem::LevelDataStorage::Instance().GetLevelData(2));
    StepSeconds(2);
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Id(), 2);
}

class DebugOptionsLevelTest : public GameManagerTest {
protected:
    DebugOptions& Options() { return DebugOptions::Current(); }
    /// The names the options told the console about, from now on.
    std::vector<std::string> WatchChanges() {
        // Clears what was noted before, so the list begins with the moment of watching. The copy
        // returned is therefore empty; tests read the `changes` member later.
        changes.clear();
        _watch = Options().PropertyChanged.Add(
            nullptr, [this](ConsoleOptions&, std::string_view name) { changes.emplace_back(name); });
        return changes;
    }
    std::vector<std::string> changes;

private:
    // Held by the fixture, so that the subscription outlives the call that made it.
    Subscription _watch;
};

TEST_F(DebugOptionsLevelTest, TheLevelRowsShowTheLevelOnScreenAndTheIdRowBuildsAnother) {
    EXPECT_EQ(Options().LevelName(), "unknown") << "no level manager yet";
    EXPECT_EQ(Options().LevelID(), -1);
    Boot("{ { id = 1 }, { id = 2 } }");
    ASSERT_TRUE(Current());
    EXPECT_EQ(Options().LevelID(), 1);
    EXPECT_EQ(Options().LevelName(), Current()->DataName());
    EXPECT_FALSE(Options().LevelName().empty());

    // The panel opens after the level manager came, and from then on hears of new levels.
    ConsoleRows rows;
    // Has to run after Boot: describing the rows is where the options find the level manager and
    // begin to follow its level.
    Options().DescribeRows(rows);
    WatchChanges();
    Options().SetLevelID(2);
    EXPECT_TRUE(Game().IsSwitching()) << "behind the fade";
    StepSeconds(2);
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Id(), 2);
    EXPECT_EQ(Options().LevelID(), 2);
    // Each name is told once for one switch, so the console refreshes both rows without a repeat.
    EXPECT_EQ(changes, (std::vector<std::string>{"LevelID", "LevelName"}));

    const Ref<Level> before = Current();
    // 2 is the level already on screen and 9 has no data, so neither starts a switch.
    for (int id : {2, 9}) {
        Options().SetLevelID(id);
        EXPECT_FALSE(Game().IsSwitching()) << "the same level, or one that no level data has: " << id;
    }
    // Waits as long as a real switch takes, so one that began late would be seen as well.
    StepSeconds(2);
    EXPECT_EQ(Current(), before.Get());
}

TEST_F(DebugOptionsLevelTest, GoingBackOnTheFirstLevelKeepsItAndRebuildsIt) {
    Boot("{ { id = 1 }, { id = 2 } }");
    // A Ref and not a pointer: it turns empty when the old level is destroyed, which is how the
    // rebuild is proved although the id stays 1.
    const Ref<Level> first = Current();
    ASSERT_TRUE(first);
    // The index is already 0 and stays there, yet the level is built again all the same.
    Options().PrevLevel();
    StepSeconds(2);
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 0);
    EXPECT_FALSE(first) << "the old copy went";
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Id(), 1);

    // Moves only the saved index; the level on screen is still the first. Going back leads from 1
    // to 0 and so to id 1 again.
    Statistics::Instance().LevelIndex().Set(1);
    Options().PrevLevel();
    StepSeconds(2);
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 0);
    EXPECT_EQ(Current()->Id(), 1);
}

TEST_F(DebugOptionsLevelTest, ResettingLeavesTheFirstLevelWithTheStartAmountsInARebuiltLevel) {
    // Written before the boot, so the currency manager reads these start amounts. Gears are not
    // listed and so start at 0.
    WriteContent("settings/currency_manager",
                 "return CurrencyManager { startCurrencyInfos = { { type = 'Default', count = 250 } } }");
    Boot("{ { id = 1 }, { id = 2 } }");
    Statistics::Instance().LevelIndex().Set(1);
    // Builds the level that the saved index points to, here the second, so the reset has to change
    // both the index and the level.
    Options().CurrentLevel();
    StepSeconds(2);
    ASSERT_EQ(Current()->Id(), 2);
    Options().AddMoney();
    Options().AddCoins();
    auto& wallet = CurrencySystem::CurrencyData::Instance();
    EXPECT_EQ(wallet.Get(CurrencySystem::CurrencyType::Default), 250 + DebugOptions::AddMoneyAmount);
    EXPECT_EQ(wallet.Get(CurrencySystem::CurrencyType::Gears), DebugOptions::AddCoinsAmount);

    // Clears the saved values and rebuilds the level, so the screen does not go on showing a level
    // that the index no longer names.
    Options().ResetPrefs();
    StepSeconds(2);
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 0);
    // Fetched again after the reset, as `wallet` was taken from the state before it. The 250 is
    // given out anew, without the added money.
    auto& fresh = CurrencySystem::CurrencyData::Instance();
    EXPECT_EQ(fresh.Get(CurrencySystem::CurrencyType::Default), 250);
    EXPECT_EQ(fresh.Get(CurrencySystem::CurrencyType::Gears), 0);
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Id(), 1);
}

TEST_F(DebugOptionsLevelTest, TheDashboardSwitchesOffAndOnAndTheNextLevelCheatCompletesTheLevel) {
    // Both cheats are called before there is any scene, and must do nothing.
    Options().SwitchDashboard();
    Options().NextLevel();
    Boot("{ { id = 1 }, { id = 2 } }");
    ASSERT_TRUE(Current());
    Options().SwitchDashboard();  // a vehicle without dashboards

    auto* scenario = Current()->ScenarioController();
    Game::Vehicle::VehicleInfo* car = scenario->CurrentVehicle().Get().Get();
    // The level's vehicle and its skin are needed for the dashboard below, so a missing one ends
    // the test here.
    ASSERT_TRUE(car && car->CurrentVehicleVariant());
    // The car of LevelScene has no dashboards, so a controller is added to its current skin, where
    // the options look for it, and given a dashboard by hand.
    auto* dashboards = car->CurrentVehicleVariant()->Host().Add<Game::Input::DashboardController>();
    auto* dashboard = GetWorld().CreateObject("Dashboard").Add<BareDashboard>();
    dashboards->CurrentDashboard().Set(dashboard);
    const bool before = dashboard->Host().IsActiveSelf();
    for (bool flipped : {true, false}) {
        Options().SwitchDashboard();
        // The first call must turn the dashboard to the opposite of how it began, and the second
        // back. If it began active, `before != flipped` gives false and then true.
        EXPECT_EQ(dashboard->Host().IsActiveSelf(), before != flipped);
    }

    // The level's scripted step has not been declared done, so it is the cheat that finishes the
    // scenario, and within the call.
    Options().NextLevel();
    EXPECT_EQ(scenario->State().Get(), Game::Scenario::ScenarioState::FinishScenario);
}

}  // namespace
