// Items, prices and the shops: open flags, analytics, the three kinds of price, the faults of negative and missing
// prices, and the remote cost record.
#include "economy/shop/shop_manager.h"
#include "economy/wallet/currency_data.h"
#include "economy_fixture.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using namespace ShopSystem;

// Sets up a small shop with a skin, a default skin and a consumable pack, and three prices: 1 in
// currency, 2 for a watched advert, 3 for a reached level. The tests buy items through the shop
// manager and check its answer together with the wallet, the saved open flag and the analytics
// noted by the SDK. The wallet and the level index are shared instances that the tests set before
// asking, because the answers depend on them. TakeCalls empties the notes, so it is read once the
// calls of interest are over.
class ShopTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        WriteContent("shop/skin", R"(return VehicleCustomizeShopItem { id = 7, vehicleType = "Car",
                                       vehicleVariantType = "PoliceFuture" })");
        WriteContent("shop/default_skin", R"(return VehicleCustomizeShopItem { id = 8, isDefault = true,
                                               vehicleType = "Car" })");
        WriteContent("shop/pack", R"(return CurrencyShopItem { id = 9, consumable = true, currencyType = "Gears",
                                       count = 15000 })");
        WriteContent("shop/money", R"(return CurrencyCostValue { id = 1, currencyValue = 500 })");
        WriteContent("shop/video", R"(return RewardCostValue { id = 2, rewardID = "ad_rewarded_skin" })");
        WriteContent("shop/level", R"(return LevelCompletedCostValue { id = 3, targetLevelIndex = 5 })");
        WriteContent("settings/shop_manager", R"(return ShopManager {
            shopItems = { "shop/skin", "shop/default_skin", "shop/pack" },
            costValues = { "shop/money", "shop/video", "shop/level" } })");
    }
    ShopManager& Shop() { return ShopManager::Instance(); }
    // Follows the lookup's result without a check, so it is meant for the ids written in SetUp.
    ShopItemBase& Item(int id) { return *Shop().TryGetShopItem(id); }
    CostValue& Cost(int id) { return *Shop().TryGetCostValue(id); }
    // Returns the state the callback received. The callback writes to a local, which works because
    // the SDK of these tests answers adverts at once, before this function returns. None means the
    // shop did not call back.
    PurchaseResultState Buy(int item, CostValue* cost) {
        PurchaseResultState state = PurchaseResultState::None;
        Shop().Buy(Item(item), cost,
                   PurchaseCallback(nullptr, [&](const PurchaseResult& r) { state = r.purchaseResultState; }));
        return state;
    }
    CurrencyData& Wallet() { return CurrencyData::Instance(); }
};

TEST_F(ShopTest, AnItemOpensOnceSavesItsFlagAndReportsItself) {
    int opened = 0;
    ContentItemBase::OnOpened().Add(nullptr, [&](ContentItemBase&) { ++opened; });
    EXPECT_TRUE(Item(8).IsOpen()) << "a default item";
    // Opening a default item again raises no event, since it already counts as open.
    Item(8).Open(OpenItemMethodType::Free);
    EXPECT_EQ(opened, 0);

    EXPECT_FALSE(Item(7).IsOpen());
    Item(7).Open(OpenItemMethodType::Ads);
    // The second call finds the item open, so there is one event and one analytics entry for the
    // two calls.
    Item(7).Open(OpenItemMethodType::Ads);
    EXPECT_TRUE(CustomPrefs::GetBool("item_7_is_open", false));
    // The flag is a bool kept as the integer 1, so both ways of reading it work.
    EXPECT_EQ(CustomPrefs::GetInt("item_7_is_open", 0), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"item VehicleSkin_skin 1 2"}) << "the default skin is open too";
    // Both skins count as open, the default one by its setting and the other by its saved flag.
    EXPECT_EQ(Shop().GetShopItemCount(ItemType::VehicleSkin, true), 2);
    EXPECT_EQ(Shop().GetShopItemCount(ItemType::Currency, false), 1);
}

TEST_F(ShopTest, AConsumablePackCreditsEveryTimeAndIsNeverSaved) {
    auto& pack = static_cast<CurrencyShopItem&>(Item(9));
    pack.Open(OpenItemMethodType::LevelCompleted);
    pack.Open(OpenItemMethodType::SoftCurrency);
    // The pack does not remember being opened, so each of the two calls credits its 15000.
    EXPECT_EQ(Wallet().Get(CurrencyType::Gears), 30000);
    EXPECT_FALSE(CustomPrefs::HasKey("item_9_is_open"));
    // A consumable reports -1 where the skin reports how many are owned. The last number is the
    // source: 1 for a completed level, 3 for soft currency.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"item Currency_pack -1 1", "item Currency_pack -1 3"}));
}

TEST_F(ShopTest, TheCurrencyShopChargesOnlyWhatTheWalletCovers) {
    // One below the price of 500: the purchase is refused and the wallet stays as it was. Exactly
    // 500 is enough.
    Wallet().Set(CurrencyType::Default, 499);
    EXPECT_FALSE(Shop().CanPurchase(&Cost(1), Item(7)));
    EXPECT_EQ(Buy(7, &Cost(1)), PurchaseResultState::InsufficientFunds);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 499);

    Wallet().Set(CurrencyType::Default, 500);
    EXPECT_EQ(Buy(7, &Cost(1)), PurchaseResultState::OK);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 0);
    EXPECT_TRUE(Item(7).IsOpen());
    // The charge is noted before the item, so the wallet pays first and the item opens afterwards.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"outcome 500 500 buy_VehicleSkin", "item VehicleSkin_skin 1 3"}));

    // Refilled so that the refusal can only come from the item being open and not from a lack of
    // money.
    Wallet().Set(CurrencyType::Default, 900);
    EXPECT_EQ(Buy(7, &Cost(1)), PurchaseResultState::AlreadyPurchased);
    EXPECT_EQ(Wallet().Get(CurrencyType::Default), 900);
}

TEST_F(ShopTest, ANegativePriceChargesNothingAndAnItemWithoutAPriceCannotBeBought) {
    auto& price = static_cast<CurrencyCostValue&>(Cost(1));
    price.currencyType = CurrencyType::Gears;
    price.currencyValue = -200;
    Wallet().Set(CurrencyType::Gears, 10);
    EXPECT_EQ(Buy(7, &price), PurchaseResultState::OK);
    // The balance stays at 10; the negative price is not turned into a gain, which would have made
    // it 210.
    EXPECT_EQ(Wallet().Get(CurrencyType::Gears), 10);

    // A null price is accepted as an argument: asking answers false, and buying calls back with an
    // error and opens nothing.
    EXPECT_FALSE(Shop().CanPurchase(nullptr, Item(9)));
    EXPECT_EQ(Buy(9, nullptr), PurchaseResultState::Error);
    EXPECT_FALSE(CustomPrefs::HasKey("item_9_is_open"));
}

TEST_F(ShopTest, TheRewardShopOpensOnlyAWatchedVideoAndShowsNoneForAnOpenItem) {
    // An advert that is not watched to the end gives an error and leaves the item closed, and the
    // purchase can be tried again.
    Sdk().watchRewarded = false;
    EXPECT_EQ(Buy(7, &Cost(2)), PurchaseResultState::Error);
    EXPECT_FALSE(Item(7).IsOpen());
    Sdk().watchRewarded = true;
    EXPECT_EQ(Buy(7, &Cost(2)), PurchaseResultState::OK);
    EXPECT_TRUE(Item(7).IsOpen());
    EXPECT_EQ(Buy(7, &Cost(2)), PurchaseResultState::AlreadyPurchased);
    // Three purchases but two adverts: the third stops at the open item before any advert is
    // requested.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"rewarded ad_rewarded_skin", "rewarded ad_rewarded_skin",
                                                     "item VehicleSkin_skin 1 2"}));
}

TEST_F(ShopTest, ALevelPriceOpensItsItemWhenAskedOnceTheLevelIsReached) {
    Statistics::Instance().LevelIndex().Set(4);
    EXPECT_TRUE(Shop().CanPurchase(&Cost(3), Item(7)));
    EXPECT_FALSE(Item(7).IsOpen());
    // The callback is not run for a level price, so the state keeps the None it started with.
    EXPECT_EQ(Buy(7, &Cost(3)), PurchaseResultState::None) << "buying answers nothing";
    Statistics::Instance().LevelIndex().Set(5);
    // Asking is what opens the item: the index has reached the target of 5, so the call unlocks it
    // and answers false because nothing is left to buy. The open check therefore has to come after
    // this line.
    EXPECT_FALSE(Shop().CanPurchase(&Cost(3), Item(7)));
    EXPECT_TRUE(Item(7).IsOpen());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"item VehicleSkin_skin 1 1"}) << "a level unlock counts as free";
}

TEST_F(ShopTest, TheRemoteCostRecordRewritesPricesByIdWithTheirOwnRecords) {
    auto& money = static_cast<CurrencyCostValue&>(Cost(1));
    // Empty text, broken JSON, an empty list and a missing list all leave the prices as they are.
    for (const char* text : {"", "{broken", R"({"data": []})", R"({"other": 1})"}) Shop().DeserializeCostValues(text);
    EXPECT_EQ(money.currencyValue, 500);

    // Each entry carries its price's fields as JSON inside a string, read by the price with that
    // id. A broken inner text leaves price 2 alone, and the unknown id 44 is passed over.
    Shop().DeserializeCostValues(R"({"data": [{"id": 1, "data": "{\"currencyValue\": 300}"},
        {"id": 1, "data": "{\"currencyValue\": 1}"}, {"id": 3, "data": "{\"targetLevelIndex\": 9}"},
        {"id": 2, "data": "{broken"}, {"id": 44, "data": "{}"}]})");
    EXPECT_EQ(money.currencyValue, 300) << "the first entry of an id";
    // An entry replaces the whole record and is not laid over the old one: the price charged the
    // Default currency before, and leaving the type out resets it.
    EXPECT_EQ(money.currencyType, CurrencyType::None) << "what the text leaves out is zero";
    EXPECT_EQ(static_cast<LevelCompletedCostValue&>(Cost(3)).targetLevelIndex, 9);
    EXPECT_EQ(static_cast<RewardCostValue&>(Cost(2)).rewardID, "ad_rewarded_skin");

    EXPECT_EQ(money.Serialize(), R"({"currencyType":0,"currencyValue":300})");
}

TEST_F(ShopTest, SkinsAreListedInCatalogueOrder) {
    ASSERT_EQ(Shop().GetVehicleSkins().size(), 2u);
    // The first skin is id 7 because the shop's settings list it before id 8.
    EXPECT_EQ(Shop().GetVehicleCustomizeShopItem(VehicleType::Car)[0]->Id(), 7);
    // A vehicle without skins gives an empty list.
    EXPECT_TRUE(Shop().GetVehicleCustomizeShopItem(VehicleType::Pickup).empty());
}

}  // namespace
