// Decorations as capsule loot: an owned one gives its tier's default instead, a won one is owned at once and
// equipped once, and one the catalogue no longer lists is still owned, with no place.
#include <gmock/gmock.h>

#include "decor_fixture.h"
#include "economy/capsules/dashboard_loot_box_item.h"
#include "economy/capsules/gachapon_controller.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "economy/shop/content_item.h"
#include "economy/shop/shop_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

using LootBoxSystem::DashboardLootBoxItem;

// Adds one decoration reward and one money reward to the base shop. The base catalogue still
// decides where the decoration goes.
class CapsuleDecorLootTest : public DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        WriteContent("loot/cacti", R"(return object { name = "Cacti", components = {
            DashboardLootBoxItem { id = 7, shopItem = "shop/decor_410" } } })");
        WriteContent("loot/money", R"(return object { name = "Money", components = {
            CurrencyLootBoxItem { id = 1, count = 100 } } })");
        // The preset holds the cactus twice on purpose, with money third. The cactus is also
        // listed under Common, and that is how an owned one finds its replacement, the default
        // "loot/money".
        WriteContent("settings/gachapon_controller", R"(return GachaponController {
            presetRewardInfos = { { rewardItems = { "loot/cacti", "loot/cacti", "loot/money" } } },
            gachaponRewardInfos = {
              { tier = "MoneyCommon", defaultReward = "loot/money" },
              { tier = "Common", tierItems = { "loot/cacti" }, defaultReward = "loot/money" } } })");
    }
    // The template must carry a DashboardLootBoxItem, because the result of Find is dereferenced
    // unchecked; "loot/money" would not do here.
    DashboardLootBoxItem& Instance(const Template& item) {
        return *GetWorld().Instantiate(item).Find<DashboardLootBoxItem>();
    }
    bool Owned(int id) { return ShopSystem::ShopManager::Instance().TryGetShopItem(id)->IsOpen(); }
};

TEST_F(CapsuleDecorLootTest, AWonDecorationIsOwnedAtOnceAndEquippedOnceThoughGivenTwice) {
    const std::vector<Ref<Template>> rewards = GachaSystem::GachaponController::Instance().GetItems();
    ASSERT_EQ(rewards.size(), 3u);
    // Two separate objects are made from one template, so nothing remembered on the first can stop
    // the second from equipping again.
    DashboardLootBoxItem& first = Instance(*rewards[0]);
    DashboardLootBoxItem& second = Instance(*rewards[1]);
    EXPECT_TRUE(first.CheckAvailable());
    first.GiveItem(ShopSystem::OpenItemMethodType::Free);
    EXPECT_TRUE(Owned(410)) << "owned in the step of the claim";
    second.GiveItem(ShopSystem::OpenItemMethodType::Free);
    first.ShowCollect({});
    second.ShowCollect({});
    // BoardItems has two slots, so a repeated equip would show as Cacti, Cacti instead of Cacti,
    // None.
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Cacti, Type::None})) << "a second equip would take a second slot";
    EXPECT_FALSE(first.CheckAvailable());

    // No opening was recorded, so the same preset is read again and ownership alone accounts for
    // the changed first reward.
    const std::vector<Ref<Template>> again = GachaSystem::GachaponController::Instance().GetItems();
    EXPECT_EQ(again[0].Get(), rewards[2].Get()) << "an owned decoration of a preset gives its tier's default";
}

TEST_F(CapsuleDecorLootTest, ADecorationTheCatalogueDroppedIsOwnedWithoutAPlace) {
    // The new record names shop item 420 alone. Item 410 stays in the shop and in the preset but
    // belongs to no category.
    Collection().DeserializeData(R"({"serializableCategoryInfos": [{"category": 5, "maxEquipped": 2,
        "decorations": [{"type": 714, "shopItemId": 420, "costValueId": 1}]}]})");
    const std::vector<Ref<Template>> rewards = GachaSystem::GachaponController::Instance().GetItems();
    DashboardLootBoxItem& item = Instance(*rewards[0]);
    item.GiveItem(ShopSystem::OpenItemMethodType::Free);
    item.ShowCollect({});
    EXPECT_TRUE(Owned(410));
    EXPECT_EQ(item.ItemCategory(), Category::None);
    EXPECT_THAT(Manager().Data().EquippedData(), testing::IsEmpty());
}

}  // namespace
