// Choosing the level to play from the stars, the levels completed since the last unlock and the stages' missions,
// and replacing the stages from the remote record.
#include <climits>

#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/mission_manager.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

using Core::MissionSystem::MainMission;
using Core::MissionSystem::MissionManager;

// Checks which level the mission manager picks and how a remote record may replace its stages.
// Missions builds a manager with two stages made by this function, and Chosen sets the saved level
// index before asking for a link, because the manager is handed the stars and the last unlock but
// not the index. The choice goes from the stars to a stage, then from the levels completed since
// the unlock to a place in its missions. RemoteMissions adds level data for a few ids, so that a
// record can name both known and unknown levels.
MainMission Mission(std::vector<int> ids, bool cyclic) {
    MainMission mission;
    mission.isCycle = cyclic;
    for (int id : ids) mission.levels.emplace_back(id);
    return mission;
}

class Missions : public GameTest {
protected:
    // Each stage has five levels in two missions. The number after the missions is the count of
    // levels that completes the stage, and at three stars a level a count of 5 opens the second
    // stage at 15 stars.
    MissionManager& Manager(bool firstCyclic = true, bool secondCyclic = true) {
        auto& manager = *GetWorld().CreateObject("Missions").Add<MissionManager>();
        manager.missionsProgressInfos = {
            {{Mission({11, 12, 13}, firstCyclic), Mission({21, 22}, secondCyclic)}, 5, {}},
            {{Mission({31, 32, 33}, true), Mission({41, 42}, true)}, 4, {}},
        };
        return manager;
    }
    /// The id of the level chosen, or 0 for none.
    int Chosen(MissionManager& manager, int stars, int levelIndex, int lastUnlock) {
        Statistics::Instance().LevelIndex().Set(levelIndex);
        const auto link = manager.GetCurrentLevelLink(stars, lastUnlock);
        // 0 can stand for no link because no mission here uses it as an id.
        return link ? link->id : 0;
    }
};

TEST_F(Missions, TheStageFollowsTheStarsAndThePlaceTheLevelsCompletedSinceTheUnlock) {
    MissionManager& manager = Manager();
    struct Case {
        int stars, levelIndex, lastUnlock, id;
    };
    // The place is the index minus the last unlock, and not below zero: 7 - 5 = 2 gives 13, 8 - 5
    // = 3 gives 21, and 11 - 5 = 6 wraps to 1 and gives 12. Past the 27 stars that both stages
    // take together, 15 + 12, the last stage stays.
    for (const Case& c : std::initializer_list<Case>{
             {0, 0, 0, 11},
             {14, 0, 0, 11},
             {15, 0, 0, 31},
             {26, 0, 0, 31},
             {27, 0, 0, 31},
             {INT_MAX, 0, 0, 31},
             {0, 7, 5, 13},   // two completed: the third level of the first mission
             {0, 8, 5, 21},   // three
             {0, 3, 5, 11},   // an index below the last unlock counts as none completed
             {0, 11, 5, 12},  // six: the first pass of five is over; the cycle repeats both missions
         }) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, index " << c.levelIndex << ", unlock " << c.lastUnlock);
        EXPECT_EQ(Chosen(manager, c.stars, c.levelIndex, c.lastUnlock), c.id);
    }
    EXPECT_EQ(manager.GetMissionIndex(manager.CurrentMission()), 0);
    // 9 - 5 = 4 is the fifth place, level 22, so the current mission becomes the second one.
    Chosen(manager, 0, 9, 5);
    EXPECT_EQ(manager.GetMissionIndex(manager.CurrentMission()), 1);
    EXPECT_EQ(manager.GetMissionIndex(nullptr), -1);
}

TEST_F(Missions, AfterTheFirstPassOnlyCyclicMissionsRepeat) {
    struct Case {
        bool firstCyclic, secondCyclic;
        int completed, id;
    };
    // The first pass takes five levels, so the cycle counts from there: 6 - 5 = 1 gives 12, 8 - 5
    // = 3 wraps to 0 in a mission of three and gives 11, and 5 - 5 = 0 gives 21 when just the
    // second mission repeats.
    for (const Case& c : std::initializer_list<Case>{
             {true, false, 6, 12},   // the cycle is the first mission alone: its second level
             {true, false, 8, 11},   // three levels on: round again
             {false, false, 6, 12},  // no cyclic mission: the stage repeats whole, 6 mod 5
             {false, true, 5, 21},
         }) {
        // A fresh start for each case, so a link chosen in the one before cannot carry over.
        Relaunch();
        MissionManager& manager = Manager(c.firstCyclic, c.secondCyclic);
        EXPECT_EQ(Chosen(manager, 0, c.completed, 0), c.id) << c.completed;
    }
}

TEST_F(Missions, AStageWithoutPlayableCyclesGivesThePreviousLinkOrNone) {
    auto& manager = *GetWorld().CreateObject("Missions").Add<MissionManager>();
    // One completed level ends the first pass, and the sole cyclic mission has no levels to
    // repeat.
    manager.missionsProgressInfos = {{{Mission({11}, false), Mission({}, true)}, 5, {}}};
    // The order of these calls matters: the same question gives none here and 11 at the end,
    // because the call in between has chosen a link to fall back on.
    EXPECT_EQ(Chosen(manager, 0, 1, 0), 0) << "none right after start-up";
    EXPECT_EQ(Chosen(manager, 0, 0, 0), 11);
    EXPECT_EQ(Chosen(manager, 0, 1, 0), 11) << "the previous link";
}

class RemoteMissions : public Missions {
protected:
    void SetUp() override {
        Missions::SetUp();
        std::string list;
        // Ids left out of this list, such as 97, 98 and 99, are unknown to the storage.
        for (int id : {11, 12, 21, 31}) {
            // The scene path leads nowhere, which does no harm as these tests look levels up and
            // do not build them.
            WriteContent(fmt::format("levels/data/l{}", id),
                         fmt::format("return LevelData {{ id = {}, scenePath = 'x' }}", id));
            list += fmt::format("'levels/data/l{}', ", id);
        }
        WriteContent("settings/level_data_storage", "return LevelDataStorage { levelDatas = { " + list + "} }");
    }
};

TEST_F(RemoteMissions, TheRecordReplacesTheStagesWithoutUnknownLevelsOrEmptyMissions) {
    MissionManager& manager = Manager();
    LogRecorder log;
    // Of the first stage's three missions one survives: 99 is dropped from the first, the second
    // has no list, and the third is empty once 98 is gone.
    manager.DeserializeCycleMissionManager(R"({"missionsProgressInfos": [
        {"missions": [{"missionLevelsData": [11, 99, 12], "isCycle": true}, {"isCycle": true}, {"missionLevelsData": [98]}],
         "completeLevelCount": 2, "unlockVehicleType": 3},
        {"missions": [{"missionLevelsData": [31]}], "completeLevelCount": 1}]})");
    ASSERT_EQ(manager.MissionsProgressInfos().size(), 2u);
    const auto& first = manager.MissionsProgressInfos()[0];
    ASSERT_EQ(first.missions.size(), 1u) << "a mission without its list and one of unknown levels are left out";
    EXPECT_EQ(first.missions[0].LevelCount(), 2);
    EXPECT_EQ(first.completeLevelCount, 2);
    EXPECT_EQ(static_cast<int>(first.unlockVehicleType), 3);
    EXPECT_FALSE(manager.MissionsProgressInfos()[1].missions[0].Cyclical()) << "a left-out flag is false";
    EXPECT_TRUE(log.Has(Log::Level::Warning, "no level with id 99"));
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    // The first stage now completes at 2 levels, so 2 * 3 = 6 stars are enough for the second.
    EXPECT_EQ(Chosen(manager, 6, 0, 0), 31);
}

TEST_F(RemoteMissions, ARecordThatWouldLeaveNothingToPlayChangesNothing) {
    // The last record has a playable first stage, but its second is empty once 97 is dropped, and
    // that is enough to refuse the whole record.
    for (const char* text : {"", "  ", "{not json", R"({"missionsProgressInfos": []})", R"({"other": 1})",
                             R"({"missionsProgressInfos": [{"missions": [{"missionLevelsData": [11]}]},
                                                           {"missions": [{"missionLevelsData": [97]}]}]})"}) {
        SCOPED_TRACE(text);
        Relaunch();
        MissionManager& manager = Manager();
        LogRecorder log;
        manager.DeserializeCycleMissionManager(text);
        EXPECT_EQ(manager.MissionsProgressInfos().size(), 2u);
        EXPECT_EQ(manager.MissionsProgressInfos()[0].missions[0].Levels()[0].id, 11);
        // This check tells the two apart for the last record, which also has two stages and begins
        // with level 11 but gives its second stage a single mission.
        EXPECT_EQ(manager.MissionsProgressInfos()[1].missions.size(), 2u) << "the designer's stages stay";
    }
}

}  // namespace
