// Whatever the saved preferences or the remote record hold, and whatever the JSON texts inside them say, the game
// starts and builds a level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/setup/application.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/level_manager.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

/// Texts a damaged or hostile file or field might hold.
const std::vector<std::string> Damage = {
    "",
    "{",
    "}",
    "null",
    "[]",
    "[1, 2, 3]",
    "\"text\"",
    "1e999",
    "-2147483649",
    "{\"a\": {\"b\": [",
    "\xff\xfe",
    "{\"x\": NaN}",
    "true",
};

/// Quotes a text for a JSON document.
std::string Quoted(const std::string& text) {
    // Escapes quotes and backslashes only; other bytes, such as \xff, go through unchanged, so
    // damage of that kind reaches the reader. The text {"a" comes out as "{\"a\"".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

/// Boots on `data` and runs until a level is up; none when it never comes.
std::unique_ptr<Application> LaunchIntoALevel(const TemporaryFolder& data) {
    ApplicationOptions options;
    options.presentation = Presentation::None;
    options.dataFolder = data.Path();
    std::string error;
    std::unique_ptr<Application> game = Application::Start(options, error);
    if (!game) return nullptr;
    // At most 900 frames of 1/60 s, which is 15 seconds of game time; it returns on the first
    // frame that has a level.
    for (int frame = 0; frame < 900; ++frame) {
        game->Frame(1.0 / 60);
        // May be null in early frames, before the boot has made the manager, so both it and its
        // level are tested.
        auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
        if (levels && levels->CurrentLevel().Get()) return game;
    }
    return nullptr;
}

/// Boots on a data folder holding `preferences` and `remote` (either may be left out) and runs until a level is up.
bool ReachesALevel(const std::string* preferences, const std::string* remote) {
    // A new folder for each call, so no run sees what an earlier one saved. A null pointer leaves
    // the file out, whereas an empty text writes an empty file.
    TemporaryFolder data;
    if (preferences) data.WriteFile("preferences.json", *preferences);
    if (remote) data.WriteFile("remote_config.json", *remote);
    // The returned game is destroyed at the end of this statement, before the folder goes.
    return LaunchIntoALevel(data) != nullptr;
}

const std::vector<std::string> SavedRecords = {"currency_data", "unlock_vehicle_data", "vehicle_customization_data",
                                               "lootBox_data",  "level_index",         "is_sound_enabled",
                                               "item_1_is_open"};

const std::vector<std::string> RemoteTexts = {"steeringDataJson",
                                              "generalDataJson",
                                              "timerDataJson",
                                              "gachaponDataJson",
                                              "gameScreenDataJson",
                                              "tutorialManagerJson",
                                              "qualityControllerJson",
                                              "stuckTrackerDataJson",
                                              "movementTrajectoryDataJson",
                                              "costInfosJson",
                                              "currencyManagerJson",
                                              "cycleMissionManagerJson",
                                              "dashboardDecorCollectionJson",
                                              "rewardControllerJson",
                                              "collectableControllerJson",
                                              "gahcaponControllerJson",
                                              "globalVehicleSettingsJson",
                                              "damageSettingsJson",
                                              "fpsOptimizerJson",
                                              "vehicleCustomizeControllerJson",
                                              "unlockVehicleControllerJson",
                                              "gachaponControllerVariantJson"};

TEST(DamagedStateTest, DamagedFilesStillBootIntoALevel) {
    LogRecorder log;
    // Each of the 13 texts is tried as either file with the other left out, which makes 26 boots.
    for (const std::string& text : Damage) {
        SCOPED_TRACE(testing::Message() << "the file holds " << text);
        EXPECT_TRUE(ReachesALevel(&text, nullptr)) << "preferences.json";
        EXPECT_TRUE(ReachesALevel(nullptr, &text)) << "remote_config.json";
    }
}

TEST(DamagedStateTest, DamagedRecordsInsidePreferencesStillBootIntoALevel) {
    LogRecorder log;
    for (const std::string& text : Damage) {
        SCOPED_TRACE(testing::Message() << "every record holds " << text);
        std::string preferences = "{";
        for (const std::string& key : SavedRecords) {
            // The opening brace alone has length 1, so the first record gets no comma and each
            // later one does. The damage sits inside a quoted string: the file itself stays
            // well-formed and the fault shows only when a record's text is parsed.
            preferences += (preferences.size() > 1 ? ", " : "") + Quoted(key) + ": " + Quoted(text);
        }
        preferences += "}";
        EXPECT_TRUE(ReachesALevel(&preferences, nullptr));
        // The same values as numbers, where they parse as such.
        if (text == "1e999" || text == "-2147483649" || text == "true" || text == "null") {
            std::string numbers = "{\"level_index\": " + text + ", \"is_sound_enabled\": " + text + "}";
            EXPECT_TRUE(ReachesALevel(&numbers, nullptr)) << numbers;
        }
    }
}

TEST(DamagedStateTest, DamagedTextsInsideTheRemoteRecordStillBootIntoALevel) {
    LogRecorder log;
    for (const std::string& text : Damage) {
        SCOPED_TRACE(testing::Message() << "every text holds " << text);
        std::string remote = "{\"game_settings\": {";
        for (const std::string& field : RemoteTexts) {
            // The text starts with a longer prefix, so its last character decides about the comma.
            // Only the first field follows a brace: a quoted value ends in a quote, even when the
            // damage itself is "{".
            remote += (remote.back() == '{' ? "" : ", ") + Quoted(field) + ": " + Quoted(text);
        }
        // Plain fields beside the texts get unfit values too: a negative index, a text and a
        // number out of range. The two closing braces end `game_settings` and the document.
        remote += ", \"interstitialLevelIndex\": -5, \"debugEnabled\": \"yes\", \"failOnCharacterCollision\": 1e999}}";
        EXPECT_TRUE(ReachesALevel(nullptr, &remote));
    }
    // Well-formed records that ask for what is not there.
    for (const std::string& text :
         {std::string(R"({"missionsProgressInfos": []})"),
          std::string(R"({"missionsProgressInfos": [{"missions": [{"missionLevelsData": [999]}]}]})"),
          std::string(
              R"({"missionsProgressInfos": [{"missions": [{"missionLevelsData": []}], "completeLevelCount": -3}]})")}) {
        SCOPED_TRACE(text);
        // The inner document is quoted because the field holds JSON as a string, not as a nested
        // object.
        const std::string remote = "{\"game_settings\": {\"cycleMissionManagerJson\": " + Quoted(text) + "}}";
        EXPECT_TRUE(ReachesALevel(nullptr, &remote));
    }
}

/// A saved state that the game mends as it starts, and what the game and its data folder hold afterwards.
struct Repair {
    std::string name;
    std::string preferences;
    // The level index and star count expected after the start, which can differ from what the file
    // says.
    int levelIndex;
    int stars;
    /// What preferences.json.damaged-1 must contain; empty: there must be no such file.
    std::string setAside;
    /// A key of the file that the game's own saves must keep; empty for none.
    std::string kept;
};

TEST(DamagedStateTest, ASavedStateIsMendedAndWhatWasDamagedIsKeptAsideOverTwoLaunches) {
    // The backslashes are really in this raw string, because it is pasted into a JSON string
    // below. Unescaped, it reads {"_totalStars":15,"_lastUnl and stops in the middle of a key.
    const std::string cutShort = R"({\"_totalStars\":15,\"_lastUnl)";
    // Well-formed, but padded with 5 << 20 = 5242880 characters. The case expects level 0, not the
    // 3 it holds, so the file must be refused for its size alone.
    const std::string huge = R"({"level_index": 3, "pad": ")" + std::string(5 << 20, 'x') + R"("})";
    // Where a level index survives, three stars are expected per level: 2 gives 6 and 1 gives 3.
    // The 15 in the broken star track is not used.
    const Repair cases[] = {
        {"a level index below 0", R"({"level_index": -5})", 0, 0, "", ""},
        {"a star track cut short", R"({"level_index": 2, "unlock_vehicle_data": ")" + cutShort + R"("})", 2, 3 * 2,
         cutShort, ""},
        {"a file larger than any saved state", huge, 0, 0, huge, ""},
        {"keys the game does not know", R"({"level_index": 1, "other_key": {"a": [1]}})", 1, 3, "", "other_key"},
    };
    LogRecorder log;
    for (const Repair& c : cases) {
        SCOPED_TRACE(c.name);
        // Made outside the launch loop, so the second launch starts from what the first one saved.
        TemporaryFolder data;
        data.WriteFile("preferences.json", c.preferences);
        for (int launch = 1; launch <= 2; ++launch) {
            SCOPED_TRACE(testing::Message() << "launch " << launch);
            // Lives for one pass of the loop, so the first game is gone before the second starts
            // on the same folder.
            std::unique_ptr<Application> game = LaunchIntoALevel(data);
            ASSERT_TRUE(game);
            EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), c.levelIndex);
            EXPECT_EQ(UnlockVehicleSystem::UnlockVehicleController::Instance().GetCollectStarsCount(), c.stars);
            // Forces a write, so the next launch reads a file the game wrote itself. That launch
            // then shows whether the mended values and the unknown key survived on disk.
            ASSERT_TRUE(game->GetWorld().GetPreferences().Save());
            if (!c.kept.empty()) {
                EXPECT_TRUE(game->GetWorld().GetPreferences().HasKey(c.kept));
            }
            // Checked on both launches: the copy appears on the first and must still be there
            // after the second.
            EXPECT_EQ(data.Has("preferences.json.damaged-1"), !c.setAside.empty());
            if (!c.setAside.empty()) {
                // Looks for the text within the copy, since for the star track it is only a
                // fragment of the saved file.
                EXPECT_NE(data.ReadFile("preferences.json.damaged-1").find(c.setAside), std::string::npos);
            }
            // A second copy would mean that the file saved by the first launch was itself taken
            // for damaged.
            EXPECT_FALSE(data.Has("preferences.json.damaged-2"));
        }
    }
}

}  // namespace
