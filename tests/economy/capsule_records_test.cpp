// The capsule machine's records: prices, rewards and button types by open count, the saved openings, the collectable
// levels, and the remote and saved records that would otherwise crash, hang, wrap or create currency.
#include <gmock/gmock.h>

#include <climits>

#include "economy/capsules/gachapon_controller.h"
#include "economy/capsules/loot_box_data.h"
#include "economy/capsules/loot_box_item.h"
#include "economy/wallet/currency_data.h"
#include "economy_fixture.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/game_settings.h"
#include "levels/world/collectable_controller.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using GachaSystem::GachaponController;
using LootBoxSystem::LootBoxData;
using LootBoxSystem::LootBoxItemTier;
using LootBoxSystem::LootBoxType;

// Keeps the settings small enough to work out by hand: four loot items, one preset, one cycle row
// and three tiers. Tests change the open count or lay a remote record over these settings.
class CapsuleRecordsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Item n has both id n and count n, so an id in an expected list points straight at its
        // template.
        for (int id : {1, 2, 3, 4}) {
            WriteContent(fmt::format("loot/item_{}", id),
                         fmt::format("return object {{ name = 'Item{0}', components = {{ CurrencyLootBoxItem {{ id = "
                                     "{0}, type = 'Gears', count = {0} }} }} }}",
                                     id));
        }
        WriteContent("settings/loot_box_item_storage",
                     "return LootBoxItemStorage { _templates = { 'loot/item_1', 'loot/item_2', 'loot/item_3', "
                     "'loot/item_4' } }");
        // The start list has three rows and the cycle two, so the row picked after the start shows
        // which index was used. Common holds exactly two items, which forces two distinct picks to
        // be 2 and 3.
        WriteContent("settings/gachapon_controller", R"(return GachaponController {
            randomSeed = 7,
            startCapsulesCostValues = {
              { firstCapsule = "Free", secondCapsule = "Free", thirdCapsule = "Free" },
              { firstCapsule = "Free", secondCapsule = "RewardVideo", thirdCapsule = "RewardVideo" },
              { firstCapsule = "RewardVideo", secondCapsule = "RewardVideo", thirdCapsule = "RewardVideo" },
            },
            cycleCapsulesCostValues = {
              { firstCapsule = "RewardAfterFree", secondCapsule = "RewardAfterFree", thirdCapsule = "RewardAfterFree" },
              { firstCapsule = "Free", secondCapsule = "None", thirdCapsule = "RewardVideo" },
            },
            presetRewardInfos = { { rewardItems = { "loot/item_4", "loot/item_3", "loot/item_2" } } },
            cycleRewardInfos = { { tiers = { "Common", "Common", "Rare" } } },
            gachaponRewardInfos = {
              { tier = "MoneyCommon", tierItems = { "loot/item_1" }, defaultReward = "loot/item_1" },
              { tier = "Common", tierItems = { "loot/item_2", "loot/item_3" }, defaultReward = "loot/item_1" },
              { tier = "Rare", tierItems = { "loot/item_4" }, defaultReward = "loot/item_1" },
            },
          })");
    }
    GachaponController& Controller() { return GachaponController::Instance(); }
    // Writes the saved text directly instead of opening count times, which makes counts such as
    // INT_MAX reachable. Call Relaunch afterwards so that the count is read from the saved text.
    void SetOpenings(int count) {
        CustomPrefs::SetString(LootBoxData::PrefsKey,
                               fmt::format(R"({{"_lootBoxOpenInfo": {{"Gachapon": {}}}}})", count));
    }
    // A template without a loot item gives 0. The fixture's ids start at 1, so a gap cannot pass
    // for a real reward, and positions are kept.
    static std::vector<int> Ids(const std::vector<Ref<Template>>& items) {
        std::vector<int> ids;
        for (const Ref<Template>& item : items) {
            const auto* loot = LootBoxSystem::LootItemOf(item.Get());
            ids.push_back(loot ? loot->Id() : 0);
        }
        return ids;
    }
};

TEST_F(CapsuleRecordsTest, PresetsThenTheCycleGiveDistinctItemsAndLeaveTheGeneratorAsItWas) {
    EXPECT_THAT(Ids(Controller().GetItems()), testing::ElementsAre(4, 3, 2)) << "the preset of the first opening";
    // One opening moves past the single preset, so the next GetItems draws from the cycle.
    LootBoxData::Instance().OpenLootBox(LootBoxType::Gachapon);
    Random& random = GetWorld().GetRandom();
    // The rewards are drawn at random, yet the world's generator must come out in the same state,
    // or merely looking at the rewards would change later random results.
    const Random::State before = random.GetState();
    const std::vector<int> cycle = Ids(Controller().GetItems());
    EXPECT_EQ(random.GetState(), before);
    ASSERT_EQ(cycle.size(), 3u);
    EXPECT_NE(cycle[0], cycle[1]) << "two Common picks never give the same item twice";
    // The order of the two Common picks depends on the seed, so it is left open. The Rare pick is
    // fixed, since that tier has item 4 alone.
    EXPECT_THAT((std::vector<int>{cycle[0], cycle[1]}), testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(cycle[2], 4);
    EXPECT_EQ(Ids(Controller().GetItems()), cycle) << "the same saved state gives the same rewards";
}

TEST_F(CapsuleRecordsTest, ButtonTypesRunThroughTheStartListThenTheCycleByTheOpenCountItself) {
    using B = GachaCapsuleButtonType;
    // Openings 0 to 2 read the start list. After that the row is the whole count modulo 2, not the
    // count since the start list ended: opening 3 gives row 1 and opening 4 gives row 0. Counting
    // from the end of the list would swap these two.
    const std::vector<std::vector<B>> expected{
        {B::Free, B::Free, B::Free},
        {B::Free, B::RewardVideo, B::RewardVideo},
        {B::RewardVideo, B::RewardVideo, B::RewardVideo},
        {B::Free, B::None, B::RewardVideo},  // 3 mod 2
        {B::RewardAfterFree, B::RewardAfterFree, B::RewardAfterFree},
    };
    for (size_t n = 0; n < expected.size(); ++n) {
        // The check comes before the opening, so n equals the saved count at that moment.
        EXPECT_EQ(Controller().GetCurrentCostValues(), expected[n]) << "opening " << n;
        LootBoxData::Instance().OpenLootBox(LootBoxType::Gachapon);
    }
}

TEST_F(CapsuleRecordsTest, ThreeOpeningsAreSavedWithTheLevelOfTheLast) {
    // The count is read first so that the next line can show that reading alone writes no record.
    EXPECT_EQ(LootBoxData::Instance().GetOpenLootBoxCount(LootBoxType::Gachapon), 0);
    EXPECT_FALSE(CustomPrefs::HasKey(LootBoxData::PrefsKey)) << "nothing is saved before the first opening";
    for (int level : {2, 5, 9}) {
        // The level is set before the opening because OpenLootBox stores the current level. The
        // levels differ, so a 9 at the end can come from the last opening alone.
        Statistics::Instance().LevelIndex().Set(level);
        LootBoxData::Instance().OpenLootBox(LootBoxType::Gachapon);
    }
    EXPECT_THAT(CustomPrefs::GetString(LootBoxData::PrefsKey, ""), testing::HasSubstr(R"("Gachapon":3)"));
    EXPECT_EQ(Statistics::Instance().LastGachaLevelIndex().Get(), 9);
}

TEST_F(CapsuleRecordsTest, TheCostFollowsTheCurveAndNeverPaysThePlayer) {
    auto& settings = Core::GameSettings::Instance();
    // With five curve openings, opening n sits at n / 4 on a straight curve: n = 1 gives 10 + 40 *
    // 1/4 = 20, and n = 4 gives the full 50. Opening 5 is past the curve and stays at the maximum.
    settings.DeserializeGachaponData(
        R"({"useCurveOpenCount": 5, "lootBoxCost": {"min": 10, "max": 50},
            "costCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}})");
    std::vector<int> costs;
    for (int n = 0; n < 6; ++n) {
        costs.push_back(Core::GameSettings::Instance().CurrentGachaponData().OpenCost(n));
    }
    EXPECT_THAT(costs, testing::ElementsAre(10, 20, 30, 40, 50, 50));

    // Both ends of the range are below zero, so whichever end is used, the price has to be raised
    // to 0. An empty wallet must then be enough to open.
    settings.DeserializeGachaponData(R"({"useCurveOpenCount": 1, "lootBoxCost": {"min": -40, "max": -30}})");
    EXPECT_EQ(Controller().GetOpenCost(), 0) << "a negative remote price is charged as nothing";
    CurrencyData::Instance().Set(CurrencyType::Gears, 0);
    EXPECT_TRUE(Controller().EnoughCoinsToOpen());

    // Taking one from this count in 32 bits would wrap to 2147483647, and opening 0 would then
    // cost the minimum, 1. The expected 9 means the curve is treated as already finished.
    settings.DeserializeGachaponData(R"({"useCurveOpenCount": -2147483648, "lootBoxCost": {"min": 1, "max": 9}})");
    EXPECT_EQ(Controller().GetOpenCost(), 9) << "the count of curve openings does not wrap";
}

// Remote and saved records that used to stop the game, each with what must come of it.
TEST_F(CapsuleRecordsTest, BadRecordsGiveAWorkingMachineOrNone) {
    struct Case {
        const char* what;
        const char* rewards;  // the remote reward record
        int openings;
        std::vector<int> filled;  // the rewards of three capsules; empty for no machine
    };
    // Tier 10 stands for MoneyCommon, whose default fills the gaps. In the short preset, 99 is
    // unknown and becomes 1, 3 is kept, and the absent third becomes 1. A record without
    // presetItems leaves no preset, which is why the tier 3 case reaches its cycle at opening 0.
    // In the last case the one-tier cycle draws item 2, and the other two capsules take the
    // default.
    const std::vector<Case> cases{
        {"the remote text {} leaves no reward infos, but keeps the designer's cycle", "{}", 1, {}},
        {"an empty cycle keeps the designer's",
         R"({"cycle": [], "rewardInfos": [
            {"tier": 10, "lootItems": [1], "defaultReward": 1}, {"tier": 1, "lootItems": [2, 3], "defaultReward": 1},
            {"tier": 2, "lootItems": [4], "defaultReward": 1}]})",
         1,
         {2, 3, 4}},
        {"unknown ids and a short preset take the MoneyCommon default",
         R"({"presetItems": [{"lootItems": [99, 3]}], "rewardInfos": [{"tier": 10, "defaultReward": 1}]})",
         0,
         {1, 3, 1}},
        {"a tier without a reward info takes the default",
         R"({"cycle": [{"tiers": [3, 3, 3]}], "rewardInfos": [{"tier": 10, "defaultReward": 2}]})",
         0,
         {2, 2, 2}},
        {"without a MoneyCommon default nothing can fill the gaps",
         R"({"presetItems": [{"lootItems": [0]}], "rewardInfos": []})",
         0,
         {}},
        {"a seed and a count at the limit draw without wrapping",
         R"({"seed": 2147483647, "cycle": [{"tiers": [1]}],
            "rewardInfos": [{"tier": 10, "defaultReward": 1}, {"tier": 1, "lootItems": [2], "defaultReward": 1}]})",
         INT_MAX,
         {2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is saved before Relaunch, and the remote record is applied after it, to the
        // controller fetched anew for this case.
        SetOpenings(c.openings);
        Relaunch();
        GachaponController& controller = Controller();
        controller.Deserialize(c.rewards);
        // An empty optional means that no machine can be shown. A value has a reward for each of
        // the three capsules, so callers must test it before use.
        const auto filled = controller.GetFilledItems(3);
        if (c.filled.empty()) {
            EXPECT_FALSE(filled.has_value());
            continue;
        }
        ASSERT_TRUE(filled.has_value());
        std::vector<int> ids = Ids(*filled);
        // With one opening saved, the designer's cycle draws items 2 and 3 in an order set by the
        // seed, so the ids are sorted. The other cases are compared in capsule order, which shows
        // where a default was put in.
        if (c.openings == 1) std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.filled);
    }
}

TEST_F(CapsuleRecordsTest, ASavedRecordWithNullsOrANegativeCountReadsAsEmptyOrZero) {
    // A null map, a null entry and a negative count all read as 0. The last row checks the
    // opposite risk: a null category next to a good count must not lose the 6.
    const std::vector<std::pair<const char*, int>> cases{
        {R"({"_lootBoxOpenInfo": null, "_lastDashboardCategory": null})", 0},
        {R"({"_lootBoxOpenInfo": {"Gachapon": null, "FinishLevel": 4}})", 0},
        {R"({"_lootBoxOpenInfo": {"Gachapon": -5}})", 0},
        {R"({"_lootBoxOpenInfo": {"Gachapon": 6}, "_lastDashboardCategory": null})", 6},
    };
    for (const auto& [saved, count] : cases) {
        SCOPED_TRACE(saved);
        CustomPrefs::SetString(LootBoxData::PrefsKey, saved);
        Relaunch();
        EXPECT_EQ(LootBoxData::Instance().GetOpenLootBoxCount(LootBoxType::Gachapon), count);
        // Opening once more shows that the repaired record can still be counted on and saved, not
        // merely read: -5 reads as 0 and then becomes 1, not -4.
        LootBoxData::Instance().OpenLootBox(LootBoxType::Gachapon);
        EXPECT_EQ(LootBoxData::Instance().GetOpenLootBoxCount(LootBoxType::Gachapon), count + 1);
    }
    // This looks at the text saved by the last case, where the null category has been written back
    // as the number 0.
    EXPECT_THAT(CustomPrefs::GetString(LootBoxData::PrefsKey, ""), testing::HasSubstr(R"("_lastDashboardCategory":0)"));
}

TEST_F(CapsuleRecordsTest, AnOmittedOrUnknownOpenTypePlaysAsDefault) {
    using GachaSystem::GachaOpenType;
    // The three variants cover a missing field, a plain zero and a number outside the known types.
    for (const char* variant : {R"({"useFakeRandom": true})", R"({"openType": 0})", R"({"openType": 9})"}) {
        Controller().GachaVariantDeserialize(variant);
        // The stored type goes through PlayedOpenType before it is compared, so the test fixes
        // what is played and not which raw value is kept.
        EXPECT_EQ(GachaSystem::PlayedOpenType(Controller().OpenType()), GachaOpenType::Default) << variant;
    }
    // A valid type must survive that mapping untouched, and the empty list in the same record must
    // leave the fixture's two cycle rows in place.
    Controller().GachaVariantDeserialize(R"({"openType": 3, "cycleCapsulesCostValues": []})");
    EXPECT_EQ(Controller().OpenType(), GachaOpenType::AllClose);
    EXPECT_EQ(Controller().cycleCapsulesCostValues.size(), 2u) << "an empty cycle keeps the designer's";
}

// Needs no content of its own; the settings come from the remote text given to Configure.
class CollectablesTest : public EconomyTest {
protected:
    // The level is set before Initialize because the controller starts from the level the player
    // is on. The returned reference is to the shared instance, so finish checking one record
    // before configuring the next.
    Core::CollectableController& Configure(const char* remote, int levelIndex) {
        Statistics::Instance().LevelIndex().Set(levelIndex);
        Core::CollectableController& collectables = Core::CollectableController::Instance();
        collectables.Deserialize(remote);
        collectables.Initialize();
        return collectables;
    }
    // Tries levels 0 to upTo inclusive by changing the saved level index, and leaves it at upTo.
    // Set the level again before any later check that depends on it.
    std::vector<int> UsingLevels(Core::CollectableController& collectables, int upTo) {
        std::vector<int> using_;
        for (int level = 0; level <= upTo; ++level) {
            Statistics::Instance().LevelIndex().Set(level);
            if (collectables.UseCollectableForCurrentLevel()) using_.push_back(level);
        }
        return using_;
    }
};

TEST_F(CollectablesTest, LevelsRepeatTheirPeriodAfterTheSkippedOnes) {
    auto& every = Configure(R"({"use": true, "useCount": 1, "unUseCount": 1})", 0);
    EXPECT_THAT(UsingLevels(every, 6), testing::ElementsAre(0, 2, 4, 6));
    // The period is 2 + 3 = 5 and starts at level 4: levels 4 and 5 are used, 6 to 8 are not, and
    // 9 starts the next period.
    auto& skipped = Configure(R"({"use": true, "skipped": 4, "useCount": 2, "unUseCount": 3})", 0);
    EXPECT_THAT(UsingLevels(skipped, 15), testing::ElementsAre(4, 5, 9, 10, 14, 15));
    // Starting at 7 must not shift the pattern. With a period of 2 counted from level 0, 7 is in
    // the unused half and 8 begins a new period.
    auto& late = Configure(R"({"use": true, "useCount": 1, "unUseCount": 1})", 7);
    Statistics::Instance().LevelIndex().Set(7);
    EXPECT_FALSE(late.UseCollectableForCurrentLevel()) << "started at index 7, which is not a using level";
    Statistics::Instance().LevelIndex().Set(8);
    EXPECT_TRUE(late.UseCollectableForCurrentLevel());
}

// The periods are 1 - 1 = 0 and 3 - 5 = -2, while the third is a valid 2 with no using levels in
// it. Stepping period by period up to level 1000000 would never end for the first two, so the test
// finishing at all is part of the check.
TEST_F(CollectablesTest, RecordsWhosePeriodCannotGrowStartAtOnceAndUseNoLevel) {
    for (const char* remote :
         {R"({"use": true, "useCount": 1, "unUseCount": -1})", R"({"use": true, "useCount": 3, "unUseCount": -5})",
          R"({"use": true, "useCount": 0, "unUseCount": 2})"}) {
        SCOPED_TRACE(remote);
        auto& collectables = Configure(remote, 1000000);
        EXPECT_THAT(UsingLevels(collectables, 5), testing::IsEmpty());
    }
    // The period is 4294967294 and the level lies 4294967295 past the skipped value. The remainder
    // is 1, below useCount, so the level is used. Neither number fits in a signed 32-bit int.
    auto& huge = Configure(R"({"use": true, "skipped": -2147483648, "useCount": 2147483647, "unUseCount": 2147483647})",
                           2147483647);
    EXPECT_TRUE(huge.UseCollectableForCurrentLevel()) << "a period past 32 bits is worked out in 64";
}

}  // namespace
