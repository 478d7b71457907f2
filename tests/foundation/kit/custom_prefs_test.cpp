// The typed preference store: stored forms, defaults for what cannot be read, and the reactive values on top.
#include "foundation/kit/save_system/custom_prefs.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/save_system/statistics.h"
#include "support/game_test.h"

using Bralkit::SaveSystem::CustomPrefs;

namespace {

// Writes values through CustomPrefs and reads them back, partly through the world's raw
// preferences to see the stored form. Unreadable text has to give the caller's default and not an
// error. The later tests go through Statistics, whose reactive values store themselves under their
// keys, and follow them over an equal value, a reset and a relaunch.
class CustomPrefsTest : public GameTest {};

// A small object for the JSON round trip. Its two fields are optional, so a missing one keeps its
// initial value.
struct Progress {
    static void Describe(Fields<Progress>& fields) {
        fields.Optional("level", &Progress::level);
        fields.Optional("coins", &Progress::coins);
    }
    int level = 0;
    int64_t coins = 0;
};

TEST_F(CustomPrefsTest, ValuesAreStoredInTheirOwnForms) {
    CustomPrefs::SetBool("flag", false);
    // The default of 9 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GetWorld().GetPreferences().GetInt("flag", 9), 0);
    GetWorld().GetPreferences().SetInt("flag", 5);
    // Any number but 0 reads as true; here 5, with false as the default it must not fall back to.
    EXPECT_TRUE(CustomPrefs::GetBool("flag", false));

    CustomPrefs::SetLong("long", -3);
    EXPECT_EQ(GetWorld().GetPreferences().GetString("long"), "-3");
    // Text that only starts with a number is refused whole: the result is the default 7, not 12.
    CustomPrefs::SetString("long", "12a");
    EXPECT_EQ(CustomPrefs::GetLong("long", 7), 7);
    EXPECT_EQ(CustomPrefs::GetLong("missing", 8), 8);
}

TEST_F(CustomPrefsTest, ADateTimeRoundTripsWithItsZone) {
    // One moment for each kind of zone: UTC, a local offset in minutes (-330 is five and a half
    // hours behind), and none. The 1234567 counts ten-millionths of a second, hence the seven
    // decimals in the text below.
    for (const DateTime& moment : {DateTime::FromParts(2026, 12, 29, 4, 39, 23, 1234567, DateTime::Kind::Utc),
                                   DateTime::FromParts(2025, 2, 28, 23, 0, 0, 0, DateTime::Kind::Local, -330),
                                   DateTime::FromParts(1999, 1, 1, 0, 0, 0)}) {
        CustomPrefs::SetDateTime("when", moment);
        EXPECT_EQ(CustomPrefs::GetDateTime("when", {}), moment) << moment.ToRoundTrip();
    }
    EXPECT_EQ(DateTime::FromParts(2026, 12, 29, 4, 39, 23, 1234567, DateTime::Kind::Local, 60).ToRoundTrip(),
              "2026-12-29T04:39:23.1234567+01:00");
    const DateTime fallback = DateTime::FromParts(2000, 1, 1, 0, 0, 0);
    // Nothing is bent into shape: 30 February does not roll over into March, nor hour 25 into the
    // next day.
    for (const char* text : {"", "  ", "yesterday", "2026-02-30", "2026-12-29T25:00"}) {
        CustomPrefs::SetString("when", text);
        EXPECT_EQ(CustomPrefs::GetDateTime("when", fallback), fallback) << text;
    }
    CustomPrefs::SetString("when", "2026-12-29");
    EXPECT_EQ(CustomPrefs::GetDateTime("when", fallback), DateTime::FromParts(2026, 12, 29, 0, 0, 0));
}

TEST_F(CustomPrefsTest, ObjectsReadBackOrGiveTheDefault) {
    CustomPrefs::SetObject("progress", Progress{4, 120}, CustomPrefs::JsonType::General);
    EXPECT_EQ(CustomPrefs::GetObject("progress", Progress{}, CustomPrefs::JsonType::General).coins, 120);
    // Blank, a wrong type, cut short, and a list in place of an object. The third would give level
    // 1 if half-read text were used, but the default comes back whole.
    for (const char* text : {" \n", "{\"level\": \"four\"}", "{\"level\": 1", "[1, 2]"}) {
        CustomPrefs::SetString("progress", text);
        EXPECT_EQ(CustomPrefs::GetObject("progress", Progress{9, 9}, CustomPrefs::JsonType::General).level, 9) << text;
    }
    // An unknown JSON type is the caller's mistake and throws, even though the text stored at this
    // point is unreadable too.
    EXPECT_THROW(CustomPrefs::GetObject("progress", Progress{}, static_cast<CustomPrefs::JsonType>(2)),
                 std::invalid_argument);
}

TEST_F(CustomPrefsTest, AReactiveValueWritesThroughAndAnEqualValueWritesNothing) {
    Statistics& statistics = Statistics::Instance();
    int heard = 0;
    // Subscribing reports the current value at once, which is the first of the two calls counted;
    // setting 3 is the second. The equal value adds none.
    Subscription watching = statistics.LevelIndex().Subscribe(nullptr, [&](int) { ++heard; });
    statistics.LevelIndex().Set(3);
    EXPECT_EQ(CustomPrefs::GetInt("level_index", 0), 3);
    // Removed behind the value's back, so that a second write would show as the key coming back.
    CustomPrefs::DeleteKey("level_index");
    statistics.LevelIndex().Set(3);
    EXPECT_FALSE(CustomPrefs::HasKey("level_index")) << "an equal value is not stored again";
    EXPECT_EQ(heard, 2);
}

TEST_F(CustomPrefsTest, ResetDeletesEveryKeyAndStartsAFreshInstance) {
    Statistics::Instance().LevelIndex().Set(6);
    Statistics::Instance().IsFirstLaunch().Set(false);
    // A key that is not set through Statistics here, to show that a reset clears the whole store
    // and not only its own values.
    CustomPrefs::SetString("currency_data", "{}");
    int resets = 0;
    Statistics::OnReset().Add(nullptr, [&] { ++resets; });
    Statistics::Reset();
    EXPECT_EQ(resets, 1);
    // Instance is asked for again after the reset, since a reference taken before it would belong
    // to the old instance.
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 0);
    EXPECT_TRUE(Statistics::Instance().IsFirstLaunch().Get());
    EXPECT_FALSE(CustomPrefs::HasKey("currency_data"));
}

TEST_F(CustomPrefsTest, ProgressSurvivesARelaunch) {
    Statistics::Instance().LevelIndex().Set(2);
    // Saved before the relaunch, as the value has to come back from storage and not from memory.
    CustomPrefs::Save();
    Relaunch();
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 2);
}

}  // namespace
