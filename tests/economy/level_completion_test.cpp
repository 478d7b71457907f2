// What a completed level hands the economy: the reward credited once and held back from the counters, the
// collected Gears committed, the stars on the track, each after the level index has gone up.
#include "economy/progress/level_result_data.h"
#include "economy/progress/unlock_vehicle_data.h"
#include "economy/wallet/currency_data.h"
#include "economy_fixture.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario_fixture.h"

namespace {

using Core::LevelSystem::Level;
using Core::LevelSystem::LevelManager;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using UnlockVehicleSystem::LevelResultData;
using UnlockVehicleSystem::UnlockVehicleData;

// Writes a level with a single scripted step, builds it through the level manager, completes the
// step and checks what reached the wallet, the level result, the star track and the level index.
// Content is written in SetUp and loaded when Build runs. The wallet and the star track are shared
// instances, so amounts or unlocks set before Build are what the new level finds.
class LevelCompletionTest : public EconomyTest {
protected:
    // The base types are registered first, then the step, whose name the scene text uses. It has
    // to be known before Build loads that scene.
    void RegisterTypes(TypeRegistry& types) override {
        EconomyTest::RegisterTypes(types);
        types.AddComponent<ScriptedStep>("ScriptedStep");
    }
    void SetUp() override {
        EconomyTest::SetUp();
        // The components are declared as locals so that the scenario's fields and the object tree
        // refer to the same instances. The step the scenario waits for is therefore the one a test
        // finds under the level and completes.
        WriteContent("levels/alpha", R"(
            local step = ScriptedStep {}
            local skin = VehicleVariant {}
            local car = VehicleInfo { defaultVariant = skin, vehicleVariants = { skin } }
            local scenario = ScenarioController { scenarioInfos = { { scenarioHandler = step, vehicle = car } } }
            return scene { objects = {
              object { name = "Level", components = { Level { scenarioController = scenario }, scenario },
                children = {
                  object { name = "Step", components = { step } },
                  object { name = "Car", components = { car }, children = { object { components = { skin } } } },
                } },
            } })");
        WriteContent("levels/data/alpha", "return LevelData { id = 1, scenePath = 'levels/alpha' }");
        WriteContent("settings/level_data_storage",
                     R"(return LevelDataStorage { levelDatas = { "levels/data/alpha" } })");
        // With equal ends the reward range leaves one possible result, so the tests can expect
        // exactly 150.
        WriteContent("settings/reward_controller", R"(return RewardController {
            levelRewardInfo = { rewardRange = { min = 150, max = 150 } } })");
        WriteContent("settings/unlock_vehicle_controller",
                     R"(return UnlockVehicleController { panelType = "ComingSoon" })");
    }
    // Asks for level 1 and steps until it is created, for at most 30 frames. The result can be
    // null when no level came up, so callers assert it before use.
    Level* Build() {
        LevelManager& manager = *LevelManager::Instance();
        manager.CreateTargetLevel(Bralkit::AssetSystem::LevelLink(1), {});
        for (int frame = 0; frame < 30 && manager.IsLevelCreating(); ++frame) Step();
        return manager.CurrentLevel().Get().Get();
    }
};

TEST_F(LevelCompletionTest, ACompletedLevelPaysItsRewardCommitsItsGearsAndCollectsItsStars) {
    CurrencyData& wallet = CurrencyData::Instance();
    // Leaves 99 held back from before the level, so the check after Build shows that creating a
    // level clears the remainder.
    wallet.IncreaseTemporary(CurrencyType::Default, 99, false);
    Level* level = Build();
    ASSERT_TRUE(level);
    EXPECT_EQ(wallet.GetTemporary(CurrencyType::Default), 0) << "a level starts with nothing held back";

    wallet.AddTemporaryCurrency({{CurrencyType::Gears, 4}});
    Step(2);
    // The scenario has this one step, so completing it completes the level.
    level->Host().FindInChildren<ScriptedStep>()->Complete();
    StepSeconds(1);
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 1);
    EXPECT_EQ(wallet.Get(CurrencyType::Default), 150);
    // The reward is in the balance but still held back: 150 in total less 150 temporary gives 0
    // for the counters.
    EXPECT_EQ(wallet.GetWithoutTemporary(CurrencyType::Default), 0) << "until the win screen's content releases it";
    // The four Gears gathered during the level were temporary. Completion moves them into the
    // balance, and none stay held back as the money reward does.
    EXPECT_EQ(wallet.Get(CurrencyType::Gears), 4);
    EXPECT_EQ(wallet.GetTemporary(CurrencyType::Gears), 0) << "cleared as the win screen opens";
    ASSERT_NE(LevelResultData::Instance(), nullptr);
    EXPECT_EQ(LevelResultData::Instance()->TotalLevelReward(), 150);
    EXPECT_EQ(UnlockVehicleData::Instance().TotalStars(), 3) << "three stars without the Summary panel";
}

TEST_F(LevelCompletionTest, TheLevelAfterAnUnlockPresentsTheVehicleOnce) {
    // Marked before the level is built, since the presentation belongs to the next level's first
    // step. Showing the vehicle uses the mark up, so a later level would not present it again.
    UnlockVehicleData::Instance().UnlockNewVehicle();
    ASSERT_TRUE(Build());
    Step(2);
    EXPECT_FALSE(UnlockVehicleData::Instance().CanShowNewVehicle()) << "shown as the first step starts";
}

}  // namespace
