// The designers' checks find what must be mended in data of their own, and the remote texts read back as they were.
#include "designer_data.h"
#include "levels/lifecycle/reward_controller.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

// Lays out a small set of content with planted faults, so that each check has something to find.
// SetUp writes the records after the base fixture is set up and before a test builds its
// DesignerData.
class DesignerDataTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // `steps` is one controller used twice, as the Level's scenarioController and as a
        // component beside it. The object thus holds a Level, which the object of levels/bare does
        // not.
        WriteContent("levels/one", R"(local steps = ScenarioController { scenarioInfos = {} }
            return scene { objects = { object { name = "One", components = {
                Level { scenarioController = steps }, steps } } } })");
        WriteContent("levels/bare", "return scene { objects = { object { name = 'Bare' } } }");
        WriteContent("levels/data/one", "return LevelData { id = 1, scenePath = 'levels/one' }");
        WriteContent("levels/data/twin", "return LevelData { id = 1, scenePath = 'levels/one' }");
        WriteContent("levels/data/bare",
                     "return LevelData { id = 2, scenePath = 'levels/bare', vehicles = { 'Car' } }");
        WriteContent("levels/data/forgotten", "return LevelData { id = 3, scenePath = 'levels/one' }");
        // Three of the four level records are listed. levels/data/forgotten is left out on
        // purpose, and levels/data/twin is listed so that id 1 turns up twice.
        WriteContent("settings/level_data_storage", R"(return LevelDataStorage { gameScene = "scenes/game",
            levelDatas = { "levels/data/one", "levels/data/twin", "levels/data/bare" } })");
        // The ids 1, 7, 1 serve three findings: 7 belongs to no level record, the second 1 is a
        // duplicate, and the listed level 2 is never played.
        WriteContent("scenes/game", R"(return scene { objects = { object { name = "Missions", components = {
            MissionManager { missionsProgressInfos = { { missions = { MainMission { levels = {
                { id = 1 }, { id = 7 }, { id = 1 } } } }, completeLevelCount = 2 } } } } } } })");
        WriteContent("shop/a", "return CurrencyShopItem { id = 5 }");
        WriteContent("shop/b", "return CurrencyShopItem { id = 5 }");
        WriteContent("settings/shop_manager", "return ShopManager { shopItems = { 'shop/a', 'shop/b' } }");
    }
};

TEST_F(DesignerDataTest, EachCheckNamesWhatMustBeMendedAndWarnsOfWhatToLookAt) {
    Designer::DesignerData data(GetWorld());
    struct Case {
        const char* check;
        std::function<void()> run;
        std::vector<const char*> errors, warnings;
    };
    // The lambdas hold `data` by reference, so it has to be declared before the table and outlive
    // it.
    const std::vector<Case> cases = {
        {"levels",
         [&] { data.CheckLevels(); },
         {"levels/data/forgotten is not in the level data storage", "level id 1 is used by both",
          "levels/data/bare: its scene levels/bare holds no level"},
         {}},
        {"missions",
         [&] { data.CheckMissions(); },
         {"a mission plays level id 7, which no level has"},
         {"[Duplicate] Level with id '1' already exists!", "Unused level: 2"}},
        {"shop", [&] { data.CheckShop(); }, {"shop item id 5 is used by both shop/a and shop/b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        // A recorder of its own for each case keeps the errors of one check out of the count of
        // the next.
        LogRecorder log;
        c.run();
        for (const char* error : c.errors) EXPECT_TRUE(log.Has(Log::Level::Error, error)) << error << "\n" << log.All();
        for (const char* warning : c.warnings)
            EXPECT_TRUE(log.Has(Log::Level::Warning, warning)) << warning << "\n" << log.All();
        // The count makes the list of errors exact: one more than expected fails the case.
        // Warnings are merely looked up, so an additional one passes.
        EXPECT_EQ(log.Count(Log::Level::Error), static_cast<int>(c.errors.size())) << log.All();
    }
}

TEST_F(DesignerDataTest, EveryRecordIsWrittenAsATextItsOwnReaderTakesBack) {
    Designer::DesignerData data(GetWorld());
    for (const std::string& name : Designer::DesignerData::SerializableRecords()) {
        SCOPED_TRACE(name);
        const std::optional<std::string> text = data.Serialize(name);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(text->starts_with("{")) << *text;
    }
    // The ids keep their order and the repeated 1. The scene's text sets neither isCycle nor
    // unlockVehicleType, yet both are written.
    EXPECT_EQ(data.Serialize("cycle_missions"),
              R"({"missionsProgressInfos":[{"missions":[{"missionLevelsData":[1,7,1],"isCycle":true}],)"
              R"("completeLevelCount":2,"unlockVehicleType":0}]})");
    EXPECT_FALSE(data.Serialize("nothing").has_value());

    // A changed table written out and read back comes back as it was written.
    auto& rewards = Core::RewardController::Instance();
    rewards.garageButtonReward = 321;
    const std::string written = *data.Serialize("reward_controller");
    // Zeroing the field between writing and reading proves that the 321 checked below came out of
    // the text and was not just left in place.
    rewards.garageButtonReward = 0;
    rewards.Deserialize(written);
    EXPECT_EQ(rewards.garageButtonReward, 321);
}

}  // namespace
