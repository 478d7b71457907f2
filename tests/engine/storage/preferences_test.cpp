/*
 * Saves typed values through Preferences into a temporary folder, then opens a second store or
 * reads the raw file to see what reached the disk. Many reads pass a fallback that differs from
 * the stored value, so that a lost key cannot pass for a hit. Saving by time is driven by handing
 * frame end times to EndFrame, and no test waits for a real clock. FaultyFileSystem serves here as
 * a counter: no fault is armed, and its Create calls stand for the writes made.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/storage_fixtures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

TEST(PreferencesTest, ASecondLaunchReadsEachTypeAsTheFirstSavedIt) {
    TemporaryFolder folder;
    {
        Preferences first(folder.Path());
        first.SetBool("sound", true);
        first.SetBool("haptics", false);
        // The lowest int is spelled as a subtraction because 2147483648 does not fit an int, so
        // its negated literal would have a wider type.
        first.SetInt("coins", -2147483647 - 1);
        // 0.1 has no exact binary form, so the exact comparison after reloading holds only if the
        // file keeps enough digits to give back the same float.
        first.SetFloat("volume", 0.1f);
        first.SetFloat("tiny", FLT_MIN);
        // INT64_MAX lies far above 2^53, where a double no longer holds every integer, so this
        // value would be lost if it passed through a JSON number read as a double.
        first.SetLong("installedAt", INT64_MAX);
        first.SetString("player name", "Zoë \"the driver\"\n");
        first.SetString("empty", "");
        EXPECT_TRUE(first.Save());
    }
    Preferences second(folder.Path());
    EXPECT_TRUE(second.GetBool("sound"));
    // The fallback is the opposite of what was saved: a key that was lost would read true here.
    EXPECT_FALSE(second.GetBool("haptics", true));
    EXPECT_EQ(second.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(second.GetFloat("volume"), 0.1f);
    EXPECT_EQ(second.GetFloat("tiny"), FLT_MIN);
    EXPECT_EQ(second.GetLong("installedAt"), INT64_MAX);
    EXPECT_EQ(second.GetString("player name"), "Zoë \"the driver\"\n");
    // An empty string is a stored value like any other and must not be taken for a missing key.
    EXPECT_EQ(second.GetString("empty", "fallback"), "");
    EXPECT_EQ(second.Keys(), (std::vector<std::string>{"coins", "empty", "haptics", "installedAt", "player name",
                                                       "sound", "tiny", "volume"}));
    // Loading the file does not count as a change, so a store that is merely opened has nothing to
    // write.
    EXPECT_FALSE(second.HasUnsavedChanges());
}

TEST(PreferencesTest, TheFileIsOneSortedFlatRecordInEachTypesForm) {
    TemporaryFolder folder;
    Preferences store(folder.Path());
    store.SetString("zone", "north");
    store.SetBool("muted", true);
    store.SetLong("best", -42);
    // 0.7f widened to a double is about 0.699999988; the 0.7 expected below shows that the
    // shortest digits of the float are written.
    store.SetFloat("volume", 0.7f);
    store.SetInt("coins", 250);
    // JSON has no NaN. The key stays in the file with null as its value, which GetFloat later
    // reads as its fallback.
    store.SetFloat("broken", NAN);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Path(), folder / "preferences.json");
    EXPECT_EQ(folder.ReadFile("preferences.json"),
              "{\n"
              "  \"best\": \"-42\",\n"
              "  \"broken\": null,\n"
              "  \"coins\": 250,\n"
              "  \"muted\": 1,\n"
              "  \"volume\": 0.7,\n"
              "  \"zone\": \"north\"\n"
              "}");
}

// One row of the table below. The getter is wrapped in a function that returns text, so rows for
// different types can share one array and one comparison.
struct ReadCase {
    std::string key;
    std::function<std::string(const Preferences&)> read;
    std::string expected;
};

// The key is captured by copy, since the returned function outlives this call's parameter.
std::function<std::string(const Preferences&)> Bool(std::string key, bool fallback) {
    return [=](const Preferences& p) { return p.GetBool(key, fallback) ? "true" : "false"; };
}
// The fallback -7 appears nowhere in the test's file, so reading it back proves that the stored
// value was refused.
std::function<std::string(const Preferences&)> Int(std::string key) {
    return [=](const Preferences& p) { return std::to_string(p.GetInt(key, -7)); };
}
// fmt prints the shortest form, "2.5" or "7", where std::to_string would pad both to six decimals.
std::function<std::string(const Preferences&)> Float(std::string key) {
    return [=](const Preferences& p) { return fmt::format("{}", p.GetFloat(key, -7)); };
}
std::function<std::string(const Preferences&)> Long(std::string key) {
    return [=](const Preferences& p) { return std::to_string(p.GetLong(key, -7)); };
}
std::function<std::string(const Preferences&)> Text(std::string key) {
    return [=](const Preferences& p) { return p.GetString(key, "fallback"); };
}

TEST(PreferencesTest, AStoredValueOfAnotherFormOrOutOfRangeReadsAsTheFallback) {
    TemporaryFolder folder;
    // Written by hand, because the setters cannot produce lists, records or malformed numbers. The
    // limits are chosen to sit just past an edge: "long" is 2^53 + 1, which a double would round
    // to 9007199254740992, "tooLong" is INT64_MAX + 1, and "belowLowest" is one under the lowest
    // int.
    folder.WriteFile("preferences.json", R"({
        "zero": 0, "one": 1, "seven": 7, "minus": -1, "yes": true, "no": false, "half": 0.5,
        "big": 3000000000, "lowest": -2147483648, "belowLowest": -2147483649,
        "huge": 1e300, "float": 2.5, "long": "9007199254740993", "longInteger": 42,
        "blank": "", "spaced": " 5", "plus": "+5", "tail": "12x", "tooLong": "9223372036854775808",
        "text": "words", "null": null, "list": [1], "record": {"a": 1}
    })");
    const Preferences store(folder.Path());
    // A long is accepted as quoted digits or as a plain integer, but the whole string must be the
    // number: a leading space, a plus sign or trailing letters give the fallback. An int is not
    // read from a quoted number, so "long" fails there too.
    const ReadCase cases[] = {
        {"zero", Bool("zero", true), "false"},
        {"one", Bool("one", false), "true"},
        {"seven", Bool("seven", false), "true"},
        {"minus", Bool("minus", false), "true"},
        {"yes", Bool("yes", false), "true"},
        {"no", Bool("no", true), "false"},
        {"half", Bool("half", true), "true"},
        {"text", Bool("text", false), "false"},
        {"missing", Bool("missing", true), "true"},
        {"lowest", Int("lowest"), "-2147483648"},
        {"big", Int("big"), "-7"},
        {"belowLowest", Int("belowLowest"), "-7"},
        {"half", Int("half"), "-7"},
        {"long", Int("long"), "-7"},
        {"float", Float("float"), "2.5"},
        {"seven", Float("seven"), "7"},
        {"huge", Float("huge"), "-7"},
        {"null", Float("null"), "-7"},
        {"text", Float("text"), "-7"},
        {"long", Long("long"), "9007199254740993"},
        {"longInteger", Long("longInteger"), "42"},
        {"blank", Long("blank"), "-7"},
        {"spaced", Long("spaced"), "-7"},
        {"plus", Long("plus"), "-7"},
        {"tail", Long("tail"), "-7"},
        {"tooLong", Long("tooLong"), "-7"},
        {"half", Long("half"), "-7"},
        {"text", Text("text"), "words"},
        {"blank", Text("blank"), ""},
        {"one", Text("one"), "fallback"},
        {"list", Text("list"), "fallback"},
        {"record", Text("record"), "fallback"},
        {"null", Text("null"), "fallback"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(c.read(store), c.expected) << c.key;
    // Values the store does not write itself are kept as they are.
    EXPECT_TRUE(store.HasKey("list"));
    // HasKey and the getters differ here: the key exists although its null reads as the fallback
    // in each getter tried above.
    EXPECT_TRUE(store.HasKey("null"));
}

TEST(PreferencesTest, DeletingAndSettingWhatIsAlreadyThereChangeOnlyWhatTheySay) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    {
        Preferences store(folder.Path(), files);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
    }
    Preferences store(folder.Path(), files);
    // The same value in the same form leaves the store unchanged, and so does deleting a key that
    // is not there.
    store.SetInt("a", 1);
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasUnsavedChanges());
    // The same number in another form is a change: it reads differently.
    store.SetFloat("a", 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // The 1 is now held as a float, so GetInt refuses it and returns the fallback.
    EXPECT_EQ(store.GetInt("a", -1), -1);

    store.DeleteKey("b");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("b", -1), -1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(folder.Path()).Keys(), (std::vector<std::string>{"a", "c"}));

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    // Counting starts afresh, so the next Create belongs to saving the emptied store. The second
    // Save succeeds without another one, as nothing changed in between.
    files.ResetCount();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(files.Calls("Create"), 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(files.Calls("Create"), 1);
    EXPECT_TRUE(Preferences(folder.Path()).Keys().empty());
}

TEST(PreferencesTest, TextThatIsNotUtf8IsKeptAsTheFileWillHoldIt) {
    TemporaryFolder folder;
    Preferences store(folder.Path());
    // The byte FF never occurs in UTF-8, and C3 opens a two-byte sequence that is cut off here.
    // Each becomes the replacement character U+FFFD, bytes EF BF BD, as soon as it is set.
    store.SetString("name\xFF", "a\xC3");
    EXPECT_EQ(store.GetString("name\xFF"), "a\xEF\xBF\xBD");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"name\xEF\xBF\xBD"}));
    ASSERT_TRUE(store.Save());
    // The raw name still finds its entry because the key being looked up gets the same replacement
    // as the key that was stored.
    EXPECT_EQ(Preferences(folder.Path()).GetString("name\xFF"), "a\xEF\xBF\xBD");
}

TEST(PreferencesTest, UnsavedChangesAreSavedWhenTheStoreCloses) {
    TemporaryFolder folder;
    { Preferences(folder.Path()).SetInt("level", 4); }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 4);
}

TEST(PreferencesTest, TheFolderIsMadeOnTheFirstSave) {
    TemporaryFolder folder;
    Preferences store(folder / "deep/er");
    // Opening a store on a missing folder creates nothing; both levels appear with the first Save.
    EXPECT_FALSE(folder.Has("deep"));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(folder / "deep/er").GetInt("a"), 1);
}

struct Clock {
    double step;
    int changesEvery;  // frames between changes
};

TEST(PreferencesTest, EachChangeIsOnDiskWithinTwoSecondsAndNeverHalfOfAFrame) {
    // The clock with a change every 1000 frames changes just once, in frame 1, since 12 seconds
    // hold about 720 of its frames. It shows that a lone change is saved without a later one to
    // push it.
    const Clock clocks[] = {{1.0 / 60, 1}, {1.0 / 60, 7}, {1.0 / 60, 1000}, {1.0 / 30, 1}, {0.1, 3}, {0.5, 1}};
    for (const Clock& clock : clocks) {
        SCOPED_TRACE(fmt::format("{} s frames, a change every {}", clock.step, clock.changesEvery));
        TemporaryFolder folder;
        FaultyFileSystem files;
        Preferences store(folder.Path(), files);
        constexpr double Seconds = 12;
        // The latest change made at least two seconds ago, which must be on disk.
        std::vector<std::pair<double, int>> changes;
        double lastEnd = 0;
        // The time is multiplied out from the frame number rather than summed, so rounding errors
        // do not build up.
        for (int frame = 1; frame * clock.step <= Seconds; ++frame) {
            const double end = frame * clock.step;
            // A change falls on frames 1, 1 + n, 1 + 2n and so on. With n = 1 the remainder is 0
            // for each frame, hence the second condition.
            if (frame % clock.changesEvery == 1 || clock.changesEvery == 1) {
                // Two keys that each frame changes together; a frame's changes are made right after the last ended.
                store.SetInt("first", frame);
                store.SetInt("second", frame);
                changes.push_back({lastEnd, frame});
            }
            store.EndFrame(end);
            lastEnd = end;

            // Opened anew after each frame through the default file system, so it sees just what
            // is on disk and adds nothing to the counts in files.
            const Preferences disk(folder.Path());
            EXPECT_EQ(disk.GetInt("first", 0), disk.GetInt("second", 0)) << end;
            int due = 0;
            for (const auto& [madeAt, value] : changes) {
                // Changes are listed in time order, so the last match is the latest one due. With
                // 0.5 s frames, at 2.5 s the limit is 0.5 s, and frame 2, made at 0.5 s, must be
                // saved.
                if (madeAt <= end - 2) due = value;
            }
            // The disk may hold a newer change than the one due, but not an older one.
            ASSERT_GE(disk.GetInt("first", 0), due) << "at " << end;
        }
        // Changes are gathered into one write per SaveDelay, not one a frame.
        EXPECT_LE(files.Calls("Create"), static_cast<int>(Seconds / Preferences::SaveDelay) + 1);
        // Without a lower bound, a store that wrote nothing could meet the limit on writes.
        EXPECT_GE(files.Calls("Create"), 1);
    }
}

TEST(PreferencesTest, AChangeBeforeTheFirstFrameIsDatedToItsEnd) {
    TemporaryFolder folder;
    Preferences store(folder.Path());
    store.SetInt("a", 1);
    // The clock starts at 100 rather than 0. Were the change dated to zero, it would already be
    // overdue here and saved at once, and the check just short of the delay would fail.
    store.EndFrame(100);
    store.EndFrame(100 + Preferences::SaveDelay - 0.01);
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.EndFrame(100 + Preferences::SaveDelay);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

}  // namespace
