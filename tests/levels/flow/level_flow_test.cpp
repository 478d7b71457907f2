// The designers' level-flow assets: lists and their reports, the finder's filter and the builder's reproducible order.
#include <fmt/format.h>

#include "engine/scene/asset_library.h"
#include "levels/flow/level_flow.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

using Bralkit::AssetSystem::LevelLink;
using Core::LevelSystem::LevelData;
using Core::LevelSystem::LevelFinder;
using Core::LevelSystem::LevelFlowBuilder;
using Core::LevelSystem::LevelList;
using Core::LevelSystem::MissionList;

std::vector<int> Ids(const std::vector<LevelLink>& links) {
    std::vector<int> ids;
    for (const LevelLink& link : links) ids.push_back(link.id);
    return ids;
}

std::vector<int> Ids(const std::vector<Ref<LevelData>>& levels) {
    std::vector<int> ids;
    for (const Ref<LevelData>& level : levels) ids.push_back(level->Id());
    return ids;
}

std::vector<LevelLink> Links(std::initializer_list<int> ids) {
    std::vector<LevelLink> links;
    for (int id : ids) links.emplace_back(id);
    return links;
}

class LevelFlows : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Levels 1-3 drive the car, 4 and 5 the car and a tow truck, 6 the tow truck alone, 7 a fire truck, 8 none.
        const std::vector<std::pair<int, std::string>> levels = {
            {1, "'Car'"},      {2, "'Car'"},       {3, "'Car'"}, {4, "'Car', 'TowTruck'"}, {5, "'Car', 'TowTruck'"},
            {6, "'TowTruck'"}, {7, "'FireTruck'"}, {8, ""}};
        std::string list;
        for (const auto& [id, kinds] : levels) {
            WriteContent(
                fmt::format("levels/data/l{}", id),
                fmt::format("return LevelData {{ id = {}, scenePath = 'x', vehicles = {{ {} }} }}", id, kinds));
            list += fmt::format("'levels/data/l{}', ", id);
        }
        WriteContent("settings/level_data_storage", "return LevelDataStorage { levelDatas = { " + list + "} }");
        WriteContent("shop/car", "return VehicleCustomizeShopItem { id = 116, vehicleType = 'Car' }");
        WriteContent("shop/tow", "return VehicleCustomizeShopItem { id = 105, vehicleType = 'TowTruck' }");
        WriteContent("settings/unlock_vehicle_controller",
                     "return UnlockVehicleController { unlockVehicleShopItems = { 'shop/car', 'shop/tow' } }");
    }
    LevelData* Level(int id) { return GetWorld().Assets().Load<LevelData>(fmt::format("levels/data/l{}", id)); }
};

TEST_F(LevelFlows, ListsCopyTheStagesDropRepeatsAndReportWhereEachVehicleIsFirstUsed) {
    using Core::MissionSystem::MainMission;
    MainMission first, second;
    first.levels = Links({1, 4});
    second.levels = Links({4, 7});
    MissionList missions;
    missions.missionsProgressInfos = {{{first}, 1, {}}, {{second}, 1, {}}};
    LevelList list;
    list.CopyFromManager(missions.missionsProgressInfos);
    EXPECT_EQ(Ids(list.GetAllLevels()), (std::vector<int>{1, 4, 4, 7}));
    EXPECT_EQ(Ids(missions.GetAllLevels()), Ids(list.GetAllLevels()));

    list._levels = Links({5, 7, 5, 9, 7});
    list.RemoveDuplicates();
    EXPECT_EQ(Ids(list._levels), (std::vector<int>{5, 7, 9}));

    // The fire truck is not on the unlock track: red. Level 6 brings no kind that is still a candidate.
    list._levels = Links({1, 6, 4, 7, 8});
    LogRecorder log;
    const std::string report = list.ShowDebugVehicleUnlock({});
    EXPECT_EQ(report,
              "<b><color=white>Car</color></b> Level: <b>1</b> \n"
              "<b><color=white>TowTruck</color></b> Level: <b>2</b> \n"
              "<b><color=red>FireTruck</color></b> Level: <b>4</b> ");
    EXPECT_EQ(log.Count(Log::Level::Warning), 1);
    EXPECT_EQ(list.ShowDebugVehicleUnlock({VehicleType::Car, VehicleType::FireTruck}),
              "<b><color=white>TowTruck</color></b> Level: <b>2</b> ");

    const std::string total = missions.ShowTotalInfo();
    EXPECT_EQ(total, "Total count: 3\nDuplicates: 1\nl4");
}

TEST_F(LevelFlows, TheFinderKeepsLevelsOfOnlyAvailableKindsThatUseEveryRequiredOne) {
    LevelFinder finder;
    finder.availableVehicles = {VehicleType::Car, VehicleType::TowTruck};
    EXPECT_EQ(Ids(finder.Find()), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    finder.requiredVehicles = {VehicleType::TowTruck};
    EXPECT_EQ(Ids(finder.Find()), (std::vector<int>{4, 5, 6}));
    auto& ignored = GetWorld().Assets().Create<LevelList>("ignored");
    ignored._levels = Links({5, 99});
    finder.ignoredFlows = {&ignored, nullptr};
    EXPECT_EQ(Ids(finder.Find()), (std::vector<int>{4, 6}));
}

TEST_F(LevelFlows, TheBuilderDrawsTheSameOrderFromTheSameSeedAndLeavesTheGeneratorAlone) {
    LevelFlowBuilder builder;
    builder.seed = 7;
    builder.ignoredLevels = {Level(8)};
    // The car's start levels already fill its quota; the tow truck draws two of its own or the car's.
    builder.vehicleInfos = {{VehicleType::Car, {Level(2), Level(1)}, 2}, {VehicleType::TowTruck, {}, 2}};
    Random& random = GetWorld().GetRandom();
    random.Seed(99);
    const Random::State before = random.GetState();
    builder.GenerateFlow();
    EXPECT_EQ(random.GetState(), before);
    const std::vector<int> first = Ids(builder.resultFlow);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 2), (std::vector<int>{2, 1}));
    // Two of the levels the car and tow truck can play, then the rest; the fire truck was never available, so its
    // level is in the random tail, and the ignored level is nowhere.
    for (int i = 2; i < 4; ++i) EXPECT_TRUE(first[i] >= 3 && first[i] <= 6) << first[i];
    EXPECT_NE(std::find(first.begin() + 4, first.end(), 7), first.end());
    EXPECT_EQ(std::find(first.begin(), first.end(), 8), first.end());

    random.Seed(12345);
    builder.GenerateFlow();
    EXPECT_EQ(Ids(builder.resultFlow), first);
}

}  // namespace
