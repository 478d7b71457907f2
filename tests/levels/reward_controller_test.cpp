// The money of a completed level: the tables, their rounding, the Summary panel's extra rewards and the remote
// record.
#include <climits>

#include "levels/lifecycle/reward_controller.h"
#include "support/game_test.h"

namespace {

using Core::RewardController;

// Checks the amounts a completed level pays, from a single table up to the full total. The tests
// write tables straight into the shared controller and read the results through its getters, so a
// test sets the tables it relies on before asking. Table() sets the range and mission count and
// leaves the curve at its default.
class Rewards : public GameTest {
protected:
    RewardController& Controller() { return RewardController::Instance(); }
    static RewardController::RewardInfo Table(int min, int max, int count) {
        RewardController::RewardInfo table;
        table.rewardRange = {min, max};
        table.completedMissionCount = count;
        return table;
    }
};

TEST_F(Rewards, ATableRoundsItsShareOfTheRangeToMultiplesOfFiveHalvesToEven) {
    struct Case {
        RewardController::RewardInfo table;
        int missionIndex, reward;
    };
    const RewardController::RewardInfo defaults;
    // The defaults give a straight line from 100 to 1000 over ten missions: index 3 pays 100 + 900
    // * 0.3 = 370. A half goes to the even multiple: 12.5 / 5 = 2.5 becomes 2 and pays 10, while
    // 17.5 / 5 = 3.5 becomes 4 and pays 20.
    for (const Case& c : std::initializer_list<Case>{
             {defaults, 0, 100},
             {defaults, 3, 370},
             {defaults, 5, 550},
             {defaults, 10, 1000},
             {defaults, 15, 1000},
             {defaults, -1, 100},             // a mission that is not found
             {Table(100, 1000, 0), 0, 1000},  // no count: the curve's value at 1
             {Table(0, 25, 2), 1, 10},
             {Table(0, 35, 2), 1, 20},                          // 12.5 and 17.5
             {Table(0, 26, 2), 1, 15},                          // 13
             {Table(INT_MAX - 2, INT_MAX, 1), 1, INT_MAX - 2},  // the largest multiple of 5
         }) {
        EXPECT_EQ(c.table.GetReward(c.missionIndex), c.reward)
            << c.table.rewardRange.min << ".." << c.table.rewardRange.max << " at " << c.missionIndex;
    }
}

TEST_F(Rewards, TheSummaryPanelAddsHealthAndTimeRewards) {
    RewardController& rewards = Controller();
    rewards.levelRewardInfo = Table(100, 100, 10);
    rewards.summaryLevelRewardInfo = Table(200, 200, 10);
    rewards.levelTimeRewardInfo = Table(30, 30, 10);
    // The health share is rounded to whole numbers, not to fives: 75 * 0.5 = 37.5 gives 38 and 45
    // * 0.5 = 22.5 gives 22, both to even. A ratio above 1 pays no more than the full 75.
    for (const auto& [full, ratio, reward] :
         {std::tuple{75, 2 / 3.0f, 50}, std::tuple{75, 0.5f, 38}, std::tuple{45, 0.5f, 22}, std::tuple{75, 1.5f, 75}}) {
        rewards.vehicleHealthRewardInfo = Table(full, full, 10);
        EXPECT_EQ(rewards.GetVehicleHealthReward(0, ratio), reward) << full << " at " << ratio;
    }
    rewards.vehicleHealthRewardInfo = Table(50, 50, 10);
    EXPECT_EQ(rewards.GetTotalReward(0, {}), 100) << "the level table alone, whatever the health and time";
    EXPECT_EQ(rewards.GetTotalReward(0, {false, 0, false}), 100);
    // The summary table replaces the level table's 100 and is not added to it: 200 + 50 + 30 =
    // 280.
    EXPECT_EQ(rewards.GetTotalReward(0, {true, 1, true}), 280);
    EXPECT_EQ(rewards.GetTotalReward(0, {true, 1, false}), 250) << "time ran out";
    rewards.summaryLevelRewardInfo = Table(INT_MAX, INT_MAX, 10);
    // Adding 50 and 30 would pass the int range, so the total stops at the limit.
    EXPECT_EQ(rewards.GetTotalReward(0, {true, 1, true}), INT_MAX);
}

TEST_F(Rewards, TheRemoteRecordReplacesOnlyTheTablesItHolds) {
    RewardController& rewards = Controller();
    // 7 / 5 = 1.4 rounds to 1, so this table pays 5.
    rewards.summaryLevelRewardInfo = Table(7, 7, 1);
    rewards.Deserialize(R"({"levelRewardInfo": {"rewardRange": {"min": 10, "max": 20}, "completedMissionCount": 1,
        "rangeCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}})");
    EXPECT_EQ(rewards.GetLevelReward(1, false), 20);
    EXPECT_EQ(rewards.GetLevelReward(0, true), 5) << "the designer's summary table stays";
    EXPECT_EQ(rewards.GarageButtonReward(), 0) << "a record without the garage reward sets 0";

    rewards.garageButtonReward = 500;
    // Unlike a valid record without a garage reward, text that is no JSON object changes nothing.
    for (const char* text : {"", " ", "{broken", "[1, 2]"}) rewards.Deserialize(text);
    EXPECT_EQ(rewards.GarageButtonReward(), 500);
    EXPECT_EQ(rewards.GetLevelReward(1, false), 20);
}

}  // namespace
