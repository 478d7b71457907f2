// The star track and the level result: stage arithmetic, the saved record and its repair, the restart that takes a
// level back (undoing its unlock), the remote record, and crediting a level's money once.
#include <climits>

#include "economy/progress/level_result_data.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/wallet/currency_data.h"
#include "economy_fixture.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using Core::MissionSystem::MissionManager;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using namespace UnlockVehicleSystem;

// Exercises the star track against hand-made stages in which a level is worth three stars. A
// finished level raises the statistics index and then adds its stars to the saved record; when the
// total reaches a stage's running sum, the record raises a flag and notes the index. Taking a
// level back reverses this, and the repair rebuilds the record from the index. The last tests turn
// to the controller's remote settings and timings, and to the level result that pays into the
// wallet.
class UnlockTrackTest : public EconomyTest {
protected:
    /// Stages of 2, 4 and 3 levels: 6, 12 and 9 stars.
    MissionManager& Stages(std::vector<int> levels = {2, 4, 3}) {
        auto& manager = *GetWorld().CreateObject("Missions").Add<MissionManager>();
        // The mission lists stay empty, since the star sums need just the level counts: 2, 4 and 3
        // levels at three stars are covered by totals of 6, 18 and 27.
        for (int count : levels) manager.missionsProgressInfos.push_back({{}, count, VehicleType::Pickup});
        return manager;
    }
    UnlockVehicleController& Track() { return UnlockVehicleController::Instance(); }
    UnlockVehicleData& Record() { return UnlockVehicleData::Instance(); }
    std::string Saved() { return CustomPrefs::GetString(UnlockVehicleData::PrefsKey, ""); }
    void SetLevelIndex(int index) { Statistics::Instance().LevelIndex().Set(index); }
    int LevelIndex() { return Statistics::Instance().LevelIndex().Get(); }
    /// A completion as the level does it: the index first, then the stars.
    void Complete(int stars) {
        // With the index raised first, an unlock is recorded under the index after the level, such
        // as 3 for the third level.
        SetLevelIndex(LevelIndex() + 1);
        Track().CollectStars(stars);
    }
};

TEST_F(UnlockTrackTest, AStageIsUnlockedOnceTheTotalCoversItAndEveryOneBefore) {
    // The running sums are 6, 6 and 18: the stage without levels costs nothing and falls together
    // with the one before it, so 6 stars give 2 and 17 still give 2.
    Stages({2, 0, 4});
    for (const auto& [stars, unlocked] : {std::pair{-5, 0}, {0, 0}, {5, 0}, {6, 2}, {17, 2}, {18, 3}, {INT_MAX, 3}}) {
        EXPECT_EQ(Track().GetUnlockVehicleCount(stars), unlocked) << stars << " stars";
    }
}

TEST_F(UnlockTrackTest, CrossingAStageSetsTheFlagOnceAndRecordsTheRaisedIndex) {
    Stages();
    Complete(0);
    EXPECT_FALSE(Record().CanShowNewVehicle()) << "no stars, no unlock";
    Complete(3);
    EXPECT_FALSE(Record().CanShowNewVehicle());
    Complete(3);
    EXPECT_TRUE(Record().CanShowNewVehicle());
    EXPECT_EQ(Saved(), R"({"_totalStars":6,"_lastUnlockVehicleLevelIndex":3,"_canShowNewVehicle":true})");

    Record().CompleteShowUnlockedVehicle();
    Complete(3);
    EXPECT_FALSE(Record().CanShowNewVehicle()) << "a later level that crosses nothing";
    // The sum of 9 and INT_MAX saturates, and it passes the two remaining stages, at 18 and 27, in
    // one step.
    Complete(INT_MAX);
    EXPECT_TRUE(Record().CanShowNewVehicle()) << "several stages at once set the flag once";
    EXPECT_EQ(Track().GetCollectStarsCount(), INT_MAX);
    EXPECT_EQ(Track().LastUnlockVehicleLevelIndex(), 5);

    CustomPrefs::Save();
    Relaunch();
    EXPECT_EQ(UnlockVehicleData::Instance().TotalStars(), INT_MAX);
    EXPECT_TRUE(UnlockVehicleData::Instance().CanShowNewVehicle());
}

TEST_F(UnlockTrackTest, TheRepairRebuildsOnlyProgressThatPredatesTheStarsOrAnIndexBelowTheLastUnlock) {
    Stages({2, 4});
    Track().RecalculateProgress(MissionManager::Instance()->MissionsProgressInfos());
    EXPECT_FALSE(CustomPrefs::HasKey(UnlockVehicleData::PrefsKey)) << "a first launch";

    SetLevelIndex(5);
    // Zero stars at index 5 count as progress from before the stars: 5 levels times 3 give 15, and
    // the 2 levels of the first stage become the last unlock index.
    Track().RecalculateProgress(MissionManager::Instance()->MissionsProgressInfos());
    EXPECT_EQ(Record().TotalStars(), 15);
    EXPECT_EQ(Record().LastUnlockVehicleLevelIndex(), 2);

    SetLevelIndex(30);
    // 15 less 15 brings the total back to 0, which lets the repair run again, now with the flag
    // set by the next line.
    Record().TakeBackStars(15);
    Record().UnlockNewVehicle();
    Track().RecalculateProgress(MissionManager::Instance()->MissionsProgressInfos());
    EXPECT_EQ(Record().TotalStars(), 90);
    // If the last stage counted, this would be 2 + 4 = 6.
    EXPECT_EQ(Record().LastUnlockVehicleLevelIndex(), 2) << "the last stage never adds, even when paid";
    EXPECT_TRUE(Record().CanShowNewVehicle()) << "the flag keeps its value";

    // A total of 1 more than 90 is not zero, and index 30 is not below 2; a rebuild would show as
    // 30 times 3, which is 90.
    Record().CollectStars(1);
    Track().RecalculateProgress(MissionManager::Instance()->MissionsProgressInfos());
    EXPECT_EQ(Record().TotalStars(), 91) << "nothing to repair";
}

TEST_F(UnlockTrackTest, ARestartTakesTheLevelBackWithTheUnlockItMade) {
    Stages();
    Complete(3);
    Complete(2);
    Track().TakeBackLevel(2);
    EXPECT_EQ(Record().TotalStars(), 3);
    EXPECT_EQ(LevelIndex(), 1);

    Complete(3);  // the first stage is paid: an unlock at index 2
    ASSERT_TRUE(Record().CanShowNewVehicle());
    // The total goes from 6 to 3, below the first stage, so the unlock noted at index 2 is undone
    // together with the stars and the index.
    Track().TakeBackLevel(3);
    EXPECT_EQ(Record().TotalStars(), 3);
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_FALSE(Record().CanShowNewVehicle()) << "the restarted level does not present a vehicle";
    EXPECT_EQ(Record().LastUnlockVehicleLevelIndex(), 0) << "so the same level is rebuilt";

    const std::string saved = Saved();
    CustomPrefs::Save();
    Relaunch();
    // The stages are made anew after the relaunch, because the repair reads them from the mission
    // manager.
    Stages();
    UnlockVehicleController::Instance().RecalculateProgress(MissionManager::Instance()->MissionsProgressInfos());
    EXPECT_EQ(UnlockVehicleData::Instance().TotalStars(), 3) << "the next start grants no stars never earned";
    EXPECT_EQ(CustomPrefs::GetString(UnlockVehicleData::PrefsKey, ""), saved);
}

TEST_F(UnlockTrackTest, ARestartAfterAnUnlockRebuildsTheLevelJustPlayed) {
    MissionManager& missions = Stages({2, 4});
    Core::MissionSystem::MainMission first, second;
    first.levels = {Bralkit::AssetSystem::LevelLink(11), Bralkit::AssetSystem::LevelLink(12)};
    second.levels = {Bralkit::AssetSystem::LevelLink(21), Bralkit::AssetSystem::LevelLink(22)};
    missions.missionsProgressInfos[0].missions = {first};
    missions.missionsProgressInfos[1].missions = {second};
    Complete(3);
    // Index 1 picks the second link of the first stage. Its id is kept as a number, to compare
    // with after the index has moved.
    const int played = missions.GetCurrentLevelLink()->id;
    ASSERT_EQ(played, 12);
    // Six stars pay the first stage, and the unlock at index 2 makes the first link of the second
    // stage the current one.
    Complete(3);
    EXPECT_EQ(missions.GetCurrentLevelLink()->id, 21) << "the next stage after the unlock";
    Track().TakeBackLevel(3);
    EXPECT_EQ(missions.GetCurrentLevelLink()->id, played);
}

TEST_F(UnlockTrackTest, ARestartAtTheFirstLevelKeepsTheIndexAtZeroAndTheStarsHaveNoFloor) {
    Stages();
    Track().TakeBackLevel(2);
    EXPECT_EQ(LevelIndex(), 0);
    EXPECT_EQ(Record().TotalStars(), -2);
    // -2 less INT_MAX is one below INT_MIN, so the result shows saturation and not wrap-around.
    Record().TakeBackStars(INT_MAX);
    EXPECT_EQ(Record().TotalStars(), INT_MIN);
}

TEST_F(UnlockTrackTest, TheRemoteRecordSetsBothSwitchesAndItsLeftOutMembersAreZero) {
    WriteContent("settings/unlock_vehicle_controller",
                 R"(return UnlockVehicleController { panelType = "Summary", showCongratsView = false })");
    for (const char* text : {"", " ", "{broken"}) Track().Deserialize(text);
    EXPECT_TRUE(Track().UseUnlockVehicleSummary());
    // The text is applied as a whole record and not merged: the Summary from the content gives way
    // to None because panelType is left out.
    Track().Deserialize(R"({"showCongratsView": true})");
    EXPECT_EQ(Track().PanelType(), UnlockVehiclePanelType::None);
    EXPECT_TRUE(Track().ShowCongratsView());
    Track().Deserialize(R"({"panelType": 1})");
    EXPECT_EQ(Track().PanelType(), UnlockVehiclePanelType::ComingSoon);
    EXPECT_FALSE(Track().ShowCongratsView());
}

TEST_F(UnlockTrackTest, TheOverlaySwitchesOffThreeSecondsAfterItsLongerSpan) {
    Track().delayBeforeShowConfetti = 0.5f;
    Track().showConfettiDuration = 2;
    Track().delayBeforeShowCongratsView = 1;
    Track().showCongratsViewDuration = 3;
    // The confetti ends at 0.5 + 2 = 2.5 s and the congratulation at 1 + 3 = 4 s; the later end
    // plus 3 gives 7.
    EXPECT_FLOAT_EQ(Track().DisableCongratsViewDuration(), 7);
}

TEST_F(UnlockTrackTest, ALevelResultCreditsItsRewardOnceAndHoldsItBackFromTheCounters) {
    // Equal ends of the range fix the reward at 150, so the sums below are exact.
    WriteContent("settings/reward_controller", R"(return RewardController {
        levelRewardInfo = { rewardRange = { min = 150, max = 150 } } })");
    CurrencyData& wallet = CurrencyData::Instance();
    wallet.Set(CurrencyType::Default, 40);
    EXPECT_TRUE(LevelResultData::TryCreateNewInstance(0, {}));
    EXPECT_FALSE(LevelResultData::TryCreateNewInstance(0, {})) << "a result exists";
    EXPECT_EQ(wallet.Get(CurrencyType::Default), 190);
    // The 150 is already in the balance and is also marked as temporary: 190 less 150 leaves 40.
    EXPECT_EQ(wallet.GetWithoutTemporary(CurrencyType::Default), 40);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"income 150 40 level_reward"});

    // Releases the held-back part without paying again: the balance stays 190 and nothing is
    // subtracted from it any more.
    LevelResultData::Instance()->OnLevelResultScreen();
    EXPECT_EQ(wallet.GetWithoutTemporary(CurrencyType::Default), 190);
    EXPECT_EQ(LevelResultData::Instance()->TotalLevelReward(), 150);
    LevelResultData::ResetInstance();
    EXPECT_EQ(LevelResultData::Instance(), nullptr);
}

}  // namespace
