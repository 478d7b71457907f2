// The saved level timing factors: their mean, the stored record, an unreadable one, and the statistics reset.
#include "levels/lifecycle/level_timing_data.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"
#include "support/game_test.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using Core::LevelSystem::LevelTimingData;

// Checks how the timing factors move between memory and the saved store. Relaunched writes the
// store out, restarts and fetches the record anew, so what it returns has come through saving and
// loading. The tests add factors, damage the stored text or reset the statistics, then look at
// what remains.
class LevelTimingDataTest : public GameTest {
protected:
    LevelTimingData& Relaunched() {
        CustomPrefs::Save();
        Relaunch();
        return LevelTimingData::Instance();
    }
};

TEST_F(LevelTimingDataTest, FactorsAreSavedInOrderAsTheyComeAndAveraged) {
    EXPECT_FLOAT_EQ(LevelTimingData::Instance().GetTimingFactor(), 1) << "no factor yet: no change of timing";
    LevelTimingData::Instance().AddLevelTimingFactor(0.8f);
    // (0.8 + 1.2) / 2 = 1 is also the value without factors, so the stored list is compared as
    // well.
    LevelTimingData::Instance().AddLevelTimingFactor(1.2f);
    EXPECT_FLOAT_EQ(LevelTimingData::Instance().GetTimingFactor(), 1.0f);

    LevelTimingData& relaunched = Relaunched();
    EXPECT_EQ(relaunched.Factors(), (std::vector<float>{0.8f, 1.2f}));
    // Clears the list in memory and leaves the store as it was, so the next relaunch finds both
    // factors again.
    relaunched.Reset();
    EXPECT_TRUE(relaunched.Factors().empty());
    EXPECT_EQ(Relaunched().Factors().size(), 2u) << "a reset in memory is not saved";

    // Broken JSON, an array in place of the object, and a text in place of the list: each loads as
    // no factors.
    for (const char* text : {"{broken", "[1]", R"({"_levelTimingFactors": "fast"})"}) {
        CustomPrefs::SetString(LevelTimingData::PrefsKey, text);
        EXPECT_TRUE(Relaunched().Factors().empty()) << text;
    }
}

TEST_F(LevelTimingDataTest, AStatisticsResetEmptiesAndDropsTheRecordOnce) {
    LevelTimingData::Instance().AddLevelTimingFactor(2);
    int resets = 0;
    LevelTimingData::OnReset().Add(nullptr, [&] { ++resets; });
    Statistics::Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(LevelTimingData::Instance().Factors().empty()) << "the store was emptied with every other key";
    LevelTimingData::Instance().AddLevelTimingFactor(3);
    Statistics::Reset();
    EXPECT_EQ(resets, 2) << "the new record listens in its turn";
    EXPECT_FALSE(CustomPrefs::HasKey(LevelTimingData::PrefsKey));
}

}  // namespace
