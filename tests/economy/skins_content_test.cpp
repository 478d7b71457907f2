// The shipped vehicle skins and garage: at least two skins for sale on each of five vehicles, every kind of price
// offered, each skin a model and picture of its own; every vehicle on the garage's stage with its own skin, a price
// entry for each of its skins and a list entry; and the garage's timings that keep the vehicle in view and the swipe
// coasting to a stop.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/customisation/vehicle_preview.h"
#include "support/game_test.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using namespace VehicleCustomizationSystem;
using ShopSystem::ShopManager;
using ShopSystem::VehicleCustomizeShopItem;

// Checks the designers' shop data as it ships, with no content written by the tests. One test
// walks the catalogue of vehicle skins and tallies prices, pictures and vehicles. The other
// follows the customisation screen template to its preview and on to the stage scene, and joins
// the stage vehicles to the catalogue by their type. Both ask the customise controller for prices,
// where true means that an entry exists, while the cost it fills in may still be null.
class ShippedSkins : public GameTest {
protected:
    void SetUp() override {
        // The content is chosen before the base set-up runs; keep this order.
        UseShippedContent();
        GameTest::SetUp();
    }
};

TEST_F(ShippedSkins, FiveVehiclesHaveTwoSkinsForSaleWithEveryKindOfPrice) {
    const VehicleCustomizeController& prices = VehicleCustomizeController::Instance();
    std::map<VehicleType, int> forSale;
    std::set<ShopSystem::CostType> kinds;
    std::set<const Model*> pictures;
    for (VehicleCustomizeShopItem* skin : ShopManager::Instance().GetVehicleSkins()) {
        ShopSystem::CostValue* cost = nullptr;
        // Own skins need an entry too, so this check stands before the default ones are skipped.
        ASSERT_TRUE(prices.TryGetCustomizeCostValue(*skin, cost)) << skin->Path() << " has no price entry";
        EXPECT_NE(skin->iconSprite.Get(), nullptr) << skin->Path();
        // insert reports false for a pointer already in the set, so two skins with the same
        // picture object fail at the second one.
        EXPECT_TRUE(pictures.insert(skin->iconSprite.Get()).second) << skin->Path() << " shares its picture";
        if (skin->IsDefault()) continue;
        // Fatal, because the cost is dereferenced below to read its kind.
        ASSERT_NE(cost, nullptr) << skin->Path() << " is for sale without a price";
        ++forSale[skin->VehicleType()];
        kinds.insert(cost->CostType());
    }
    int dressed = 0;
    // The comparison adds 1 or 0, so vehicles with 3, 2 and 1 skins for sale give 2.
    for (const auto& [vehicle, count] : forSale) dressed += count >= 2;
    EXPECT_GE(dressed, 5);
    EXPECT_EQ(kinds.size(), 3u) << "money, an advert and a reached level";
}

TEST_F(ShippedSkins, EveryStageVehicleHasItsOwnSkinItsPricesItsCellAndWearsEachSkin) {
    const auto* screenTemplate = GetWorld().Assets().Load<Template>("screens/vehicle_customization");
    ASSERT_NE(screenTemplate, nullptr);
    const auto* screen = screenTemplate->Root().FindInChildren<VehicleCustomizationScreen>(true);
    ASSERT_NE(screen, nullptr);
    const VehiclePreview& preview = *screen->preview;
    const auto* stage = preview.sceneTemplate->Root().Find<VehiclePreviewScene>();
    ASSERT_NE(stage, nullptr);

    const auto* update = screen->vehicleSkinScrollbar->updateAnimation.Get();
    ASSERT_NE(update, nullptr);
    EXPECT_LT(stage->showVehicleDelay, update->Duration()) << "the vehicle would show before its skin is put on";
    const SwipeHandler& swipe = *preview.swipeHandler;
    EXPECT_GT(swipe.stopSpeed, 0);
    EXPECT_GT(swipe.slowDownSpeed, 0);

    const VehicleCustomizeController& prices = VehicleCustomizeController::Instance();
    for (const VehiclePreviewScene::VehiclePreview& entry : stage->vehicleTemplates) {
        const auto* info = entry.vehicle->Root().Find<Game::Vehicle::VehicleInfo>();
        ASSERT_NE(info, nullptr) << entry.vehicle->Path();
        // The type read from the template's VehicleInfo is the key for both the list entry and the
        // shop items below.
        const VehicleType type = info->Type();
        EXPECT_NE(preview.scrollbar->InfoFor(type), nullptr) << entry.vehicle->Path() << " has no list entry";
        // Stays false when the shop has no items for the type, so a vehicle without skins fails
        // after the loop although the checks inside it never ran.
        bool own = false;
        for (VehicleCustomizeShopItem* skin : ShopManager::Instance().GetVehicleCustomizeShopItem(type)) {
            // One item has to meet both conditions: it is marked as the default and its variant is
            // the Default value.
            own |= skin->IsDefault() && skin->VehicleVariantType() == VehicleVariantType::Default;
            ShopSystem::CostValue* cost = nullptr;
            EXPECT_TRUE(prices.TryGetCustomizeCostValue(*skin, cost)) << skin->Path();
            // The vehicle has the skin object that the item sells.
            const bool worn = std::any_of(
                info->vehicleVariants.begin(), info->vehicleVariants.end(),
                [&](const auto& variant) { return variant && variant->VariantType() == skin->VehicleVariantType(); });
            EXPECT_TRUE(worn) << skin->Path() << " is sold for a skin " << entry.vehicle->Path() << " lacks";
        }
        EXPECT_TRUE(own) << entry.vehicle->Path() << " has no own skin of variant 0";
    }
}

}  // namespace
