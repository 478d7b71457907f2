// The wallet: saved and temporary counts, its saved form, saturation, analytics with the balance before the change,
// the reset, and the start amounts with their remote record.
#include <climits>

#include "economy/wallet/currency_data.h"
#include "economy/wallet/currency_manager.h"
#include "economy_fixture.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyManager;
using CurrencySystem::CurrencyType;

// Tests the wallet through its two maps: the main counts, which are saved, and the temporary
// counts, which mark money to be held back. Get reads the main count alone, and
// GetWithoutTemporary subtracts the temporary part from it. Changes to the main map save and raise
// the update event, while temporary ones have an event of their own. A relaunch or a statistics
// reset replaces the wallet instance, so take a new reference afterwards.
class WalletTest : public EconomyTest {
protected:
    CurrencyData& Wallet() { return CurrencyData::Instance(); }
    std::string Saved() { return CustomPrefs::GetString(CurrencyData::PrefsKey, ""); }
    CurrencyData& RelaunchedWallet() {
        // The prefs are saved before the relaunch, so a text put in by SetString reaches the new
        // wallet too. Use the returned reference and drop earlier ones.
        CustomPrefs::Save();
        Relaunch();
        return CurrencyData::Instance();
    }
};

TEST_F(WalletTest, SavedCountsOutliveALaunchAndTemporaryOnesDoNot) {
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 0);
    EXPECT_FALSE(Wallet().Has(CurrencyType::Default)) << "reading creates no entry";
    EXPECT_FALSE(CustomPrefs::HasKey(CurrencyData::PrefsKey));

    Wallet().Set(CurrencyType::Default, 30);
    Wallet().Decrease(CurrencyType::Default, 50);
    Wallet().Increase(CurrencyType::Gears, 4);
    // Holds back 3 of the 4 gears: the main count stays 4, and 1 is left without the temporary
    // part.
    Wallet().IncreaseTemporary(CurrencyType::Gears, 3, false);
    EXPECT_EQ(Saved(), R"({"_currencyToCount":{"Default":-20,"Gears":4}})");
    EXPECT_EQ(Wallet().GetWithoutTemporary(CurrencyType::Gears), 1);

    CurrencyData& relaunched = RelaunchedWallet();
    EXPECT_EQ(relaunched.Get(CurrencyType::Default), -20) << "a negative balance is legal";
    EXPECT_EQ(relaunched.Get(CurrencyType::Gears), 4);
    EXPECT_EQ(relaunched.GetTemporary(CurrencyType::Gears), 0);
}

TEST_F(WalletTest, ABadEntryOfTheSavedTextIsDroppedAloneAndAnUnreadableTextGivesAnEmptyWallet) {
    CustomPrefs::SetString(CurrencyData::PrefsKey,
                           R"({"_currencyToCount":{"Default":70,"Diamonds":5,"Gears":"many","XP":99999999999}})");
    CurrencyData& wallet = RelaunchedWallet();
    EXPECT_EQ(wallet.Get(CurrencyType::Default), 70);
    EXPECT_FALSE(wallet.Has(CurrencyType::Gears));
    EXPECT_EQ(wallet.Get(CurrencyType::XP), INT_MAX) << "a count too large for the wallet saturates";

    // The last two are valid JSON of the wrong shape: an array at the top, and a number in place
    // of the map.
    for (const char* text : {"", "{broken", "[1]", R"({"_currencyToCount": 3})"}) {
        CustomPrefs::SetString(CurrencyData::PrefsKey, text);
        EXPECT_EQ(RelaunchedWallet().Get(CurrencyType::Default), 0) << text;
    }
}

TEST_F(WalletTest, SumsSaturate) {
    Wallet().Set(CurrencyType::Default, INT_MAX - 5);
    Wallet().Increase(CurrencyType::Default, 10);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), INT_MAX);
    Wallet().Set(CurrencyType::Default, INT_MIN + 5);
    Wallet().Decrease(CurrencyType::Default, 10);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), INT_MIN);
    // The overload that takes a map is bounded too: INT_MIN added to INT_MIN stays at the floor.
    Wallet().Increase({{CurrencyType::Default, INT_MIN}});
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), INT_MIN);

    Wallet().Set(CurrencyType::Gears, INT_MAX);
    Wallet().IncreaseTemporary(CurrencyType::Gears, INT_MAX, false);
    Wallet().IncreaseTemporary(CurrencyType::Gears, 1, false);
    // The temporary count was already clamped at INT_MAX, and folding it into a full main count
    // clamps again.
    Wallet().SaveTemporaryCurrency();
    EXPECT_EQ(Wallet().Get(CurrencyType::Gears), INT_MAX);
    Wallet().Set(CurrencyType::Gears, INT_MIN);
    // The subtraction is bounded as well: INT_MIN less 1 stays INT_MIN.
    Wallet().IncreaseTemporary(CurrencyType::Gears, 1, false);
    EXPECT_EQ(Wallet().GetWithoutTemporary(CurrencyType::Gears), INT_MIN);
}

TEST_F(WalletTest, EventsFollowEverySaveAndOnlyTheTemporaryChangesThatAskForThem) {
    int updates = 0, temporary = 0;
    Wallet().OnUpdate().Add(nullptr, [&] { ++updates; });
    Wallet().OnTemporaryIncrease().Add(nullptr, [&] { ++temporary; });

    // Creating the entry saves, so the first call brings the updates to 1; the refused second call
    // raises nothing.
    EXPECT_TRUE(Wallet().TrySetDefaultValue(CurrencyType::Default, 0));
    EXPECT_FALSE(Wallet().TrySetDefaultValue(CurrencyType::Default, 100)) << "an entry of 0 is present";
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 0);
    EXPECT_EQ(updates, 1);

    Wallet().Increase(CurrencySystem::CurrencyData::Counts{});
    EXPECT_EQ(updates, 2) << "an empty map still saves once";
    // An empty map still raises the temporary event once.
    Wallet().AddTemporaryCurrency({});
    EXPECT_EQ(temporary, 1);
    Wallet().IncreaseTemporary(CurrencyType::Default, 5, false);
    Wallet().DecreaseTemporary(CurrencyType::Default, 2, true);
    EXPECT_EQ(temporary, 2);
    // Two currencies in one call give one event.
    Wallet().AddTemporaryCurrency({{CurrencyType::Gears, 4}, {CurrencyType::Default, 1}});
    EXPECT_EQ(temporary, 3);

    // Default has 5 - 2 + 1 = 4 pending and Gears 4. Both move into the main map with a single
    // update, and emptying the temporary map raises no temporary event.
    Wallet().SaveTemporaryCurrency();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(temporary, 3);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 4);
    EXPECT_EQ(Wallet().Get(CurrencyType::Gears), 4);
    EXPECT_EQ(Wallet().GetTemporary(CurrencyType::Default), 0);
    EXPECT_EQ(Saved().find("_temporary"), std::string::npos);
}

TEST_F(WalletTest, SoftMoneyReportsTheBalanceFromBeforeTheChange) {
    Wallet().Set(CurrencyType::Default, 40);
    Wallet().IncreaseSoftCurrency(100, "level_reward");
    // Marking 100 as temporary leaves the main count at 140, so the outcome below reports 140 with
    // the held-back money included. The count ends at 140 - 30 = 110, or 10 without the temporary
    // part.
    Wallet().IncreaseTemporary(CurrencyType::Default, 100, false);
    Wallet().DecreaseSoftCurrency(30, "buy_VehicleSkin");
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 110);
    EXPECT_EQ(Wallet().GetWithoutTemporary(CurrencyType::Default), 10);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"income 100 40 level_reward", "outcome 30 140 buy_VehicleSkin"}));
}

TEST_F(WalletTest, AStatisticsResetDropsTheWalletAndItsListeners) {
    int oldUpdates = 0, resets = 0;
    Wallet().OnUpdate().Add(nullptr, [&] { ++oldUpdates; });
    Wallet().Set(CurrencyType::Default, 50);
    // This event belongs to the class and not to an instance, unlike the update event above.
    CurrencyData::OnReset().Add(nullptr, [&] { ++resets; });

    Statistics::Reset();
    EXPECT_EQ(resets, 1);
    // TryGetInstance looks without creating; the Wallet call on the next line makes a fresh, empty
    // instance that has none of the old listeners.
    EXPECT_EQ(CurrencyData::TryGetInstance(), nullptr);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 0);
    Wallet().Increase(CurrencyType::Default, 1);
    EXPECT_EQ(oldUpdates, 1) << "only the change before the reset";
}

TEST_F(WalletTest, TheReportListsBothMaps) {
    Wallet().Set(CurrencyType::Gears, 2);
    // An empty map prints No data, and a currency without an entry, such as Default here, gets no
    // line.
    EXPECT_EQ(Wallet().Log(), "===== CurrencyData =====\nMain:\nGears: 2\nTemporary:\nNo data\n");
}

TEST_F(WalletTest, StartAmountsAreGrantedOnlyWhereTheWalletHasNoEntry) {
    WriteContent("settings/currency_manager",
                 R"(return CurrencyManager { startCurrencyInfos = { { type = "Default", count = 100 } } })");
    CurrencyManager& manager = CurrencyManager::Instance();
    manager.ApplyStartCurrency();
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 100);
    // Spending everything leaves an entry of 0, and the entry, not the amount, decides whether the
    // grant is made.
    Wallet().Set(CurrencyType::Default, 0);
    manager.ApplyStartCurrency();
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 0) << "spent money is not granted again";
    // The reset removes the entries, so the same grant is made anew.
    Statistics::Reset();
    manager.ApplyStartCurrency();
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 100);

    for (const char* text : {"", "  ", "{broken", "[]"}) manager.Deserialize(text);
    ASSERT_EQ(manager.startCurrencyInfos.size(), 1u);
    // The remote list replaces the old one. Type 2 is read as Gears; 99 becomes None but its entry
    // stays, so the size is 2.
    manager.Deserialize(R"({"startCurrencyInfos": [{"type": 2, "count": 7}, {"type": 99, "count": 1}]})");
    ASSERT_EQ(manager.startCurrencyInfos.size(), 2u);
    EXPECT_EQ(manager.startCurrencyInfos[0].type, CurrencyType::Gears);
    EXPECT_EQ(manager.startCurrencyInfos[1].type, CurrencyType::None) << "a value without a member";
}

}  // namespace
