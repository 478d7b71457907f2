// The equipped skins and their prices: the saved record, equipping through the catalogue, and the remote table.
#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customization_data.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "economy_fixture.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using VehicleCustomizationSystem::VehicleCustomizationData;
using VehicleCustomizationSystem::VehicleCustomizeController;
using namespace ShopSystem;

// Runs the skin controller against a tiny shop written for the tests: two vehicle skins, a
// currency pack and one price. Equipping goes from a variant through the catalogue to an item id,
// which the saved record holds per vehicle type. Reading goes back from id to item to variant, and
// gives Default when the id leads to no skin. The price table is a separate list, which a remote
// text can replace.
class SkinsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        WriteContent("shop/police", R"(return VehicleCustomizeShopItem { id = 120, vehicleType = "Car",
                                         vehicleVariantType = "PoliceFuture" })");
        WriteContent("shop/pickup", R"(return VehicleCustomizeShopItem { id = 131, vehicleType = "Pickup",
                                         vehicleVariantType = "PickupOld" })");
        WriteContent("shop/pack", R"(return CurrencyShopItem { id = 5, count = 10 })");
        WriteContent("shop/price", R"(return CurrencyCostValue { id = 14, currencyValue = 500 })");
        // The pack is listed so that id 5 resolves to an item that is no vehicle skin.
        WriteContent("settings/shop_manager", R"(return ShopManager {
            shopItems = { "shop/police", "shop/pickup", "shop/pack" }, costValues = { "shop/price" } })");
        // Skin 131 gets no entry, so the table can answer both ways for a real skin.
        WriteContent("settings/vehicle_customize_controller", R"(return VehicleCustomizeController {
            customizeInfos = { { shopItem = "shop/police", costValue = "shop/price" } } })");
    }
    VehicleCustomizeController& Controller() { return VehicleCustomizeController::Instance(); }
    VehicleCustomizeShopItem& Skin(int id) {
        // The cast is unchecked, so call this with 120 or 131; id 5 is a CurrencyShopItem and
        // would be cast to the wrong type.
        return static_cast<VehicleCustomizeShopItem&>(*ShopManager::Instance().TryGetShopItem(id));
    }
};

TEST_F(SkinsTest, EquippingKeepsOneEntryPerVehicleAndSurvivesALaunch) {
    EXPECT_EQ(Controller().GetCurrentVehicleVariantType(VehicleType::Car), VehicleVariantType::Default);
    Controller().SetCurrentVehicleVariantType(VehicleType::Car, VehicleVariantType::TaxiFuture);
    EXPECT_FALSE(CustomPrefs::HasKey(VehicleCustomizationData::PrefsKey)) << "no skin of that variant";

    Controller().SetCurrentVehicleVariantType(VehicleType::Car, VehicleVariantType::PoliceFuture);
    Controller().SetCurrentVehicleVariantType(VehicleType::Pickup, VehicleVariantType::PickupOld);
    // Car already wears 120, so this second write for the same vehicle has to replace its entry;
    // appending would show a third entry in the text below.
    VehicleCustomizationData::Instance().SetVehicleCustomizationID(VehicleType::Car, 120);
    // The record keeps numbers: Car is 16 and Pickup 14, and the entries stand in the order in
    // which they were first equipped.
    EXPECT_EQ(CustomPrefs::GetString(VehicleCustomizationData::PrefsKey, ""),
              R"({"_vehicleEquipInfos":[{"vehicleType":16,"id":120},{"vehicleType":14,"id":131}]})");

    CustomPrefs::Save();
    Relaunch();
    EXPECT_EQ(Controller().GetCurrentVehicleVariantType(VehicleType::Pickup), VehicleVariantType::PickupOld);
    // Ids are written straight into the record here, past the controller, whose look-up by variant
    // would not produce them.
    VehicleCustomizationData::Instance().SetVehicleCustomizationID(VehicleType::Tractor, 5);
    VehicleCustomizationData::Instance().SetVehicleCustomizationID(VehicleType::Taxi, 999);
    EXPECT_EQ(Controller().GetCurrentVehicleVariantType(VehicleType::Tractor), VehicleVariantType::Default)
        << "an id that is not a skin";
    EXPECT_EQ(Controller().GetCurrentVehicleVariantType(VehicleType::Taxi), VehicleVariantType::Default)
        << "an id the shop no longer has";
}

TEST_F(SkinsTest, TheRemoteTableResolvesEachIdOnItsOwn) {
    CostValue* cost = nullptr;
    EXPECT_TRUE(Controller().TryGetCustomizeCostValue(Skin(120), cost));
    EXPECT_EQ(cost->Id(), 14);
    EXPECT_FALSE(Controller().TryGetCustomizeCostValue(Skin(131), cost));

    // An empty text, broken JSON and an object without customizeInfos leave the table as it was,
    // so 120 keeps its price.
    for (const char* text : {"", "{broken", R"({"other": []})"}) Controller().Deserialize(text);
    EXPECT_TRUE(Controller().TryGetCustomizeCostValue(Skin(120), cost));

    // One entry per case: a skin with an unknown price, a known price with an item that is no
    // skin, and a skin whose price is left out. All three stay in the list, with the unresolved
    // half null.
    Controller().Deserialize(R"({"customizeInfos": [{"variantID": 131, "costID": 77}, {"variantID": 5, "costID": 14},
                                                    {"variantID": 120}]})");
    ASSERT_EQ(Controller().customizeInfos.size(), 3u);
    // True now, where it was false before the text arrived: the entry counts even without a price,
    // and the out value is overwritten with null instead of keeping the cost from the earlier
    // call.
    EXPECT_TRUE(Controller().TryGetCustomizeCostValue(Skin(131), cost));
    EXPECT_EQ(cost, nullptr) << "a price id the shop does not hold";
    EXPECT_EQ(Controller().customizeInfos[1].shopItem.Get(), nullptr) << "an item that is not a skin";
    EXPECT_EQ(Controller().customizeInfos[1].costValue->Id(), 14);
    EXPECT_TRUE(Controller().TryGetCustomizeCostValue(Skin(120), cost));
    EXPECT_EQ(cost, nullptr) << "a left-out costID reads as 0";

    // Nulls: a null list is no list, and null entries are skipped rather than read as zeros.
    for (const char* text : {"null", R"({"customizeInfos": null})"}) Controller().Deserialize(text);
    EXPECT_EQ(Controller().customizeInfos.size(), 3u);
    // Three elements, two of them null, leave one entry, which replaces the former three.
    Controller().Deserialize(R"({"customizeInfos": [null, {"variantID": 131, "costID": 14}, null]})");
    ASSERT_EQ(Controller().customizeInfos.size(), 1u);
    EXPECT_EQ(Controller().customizeInfos[0].shopItem.Get(), &Skin(131));
}

TEST_F(SkinsTest, AVehicleWearsTheSkinEquippedForItsType) {
    // The same two variant values are listed in the info and placed as components on the children,
    // so the list refers to parts of the vehicle itself.
    WriteContent("vehicles/test_car", R"(
        local plain = VehicleVariant {}
        local police = VehicleVariant { variantType = "PoliceFuture" }
        return object { name = "Car", components = { VehicleInfo { type = "Car", defaultVariant = plain,
                                                                   vehicleVariants = { plain, police } } },
          children = { object { name = "Plain", components = { plain } },
                       object { name = "Police", components = { police } } } })");
    const auto& car = *GetWorld().Assets().Load<Template>("vehicles/test_car");
    auto* plain = GetWorld().Instantiate(car).Find<Game::Vehicle::VehicleInfo>();
    EXPECT_EQ(plain->CurrentVehicleVariant()->VariantType(), VehicleVariantType::Default);
    Controller().SetCurrentVehicleVariantType(VehicleType::Car, VehicleVariantType::PoliceFuture);
    // A second vehicle is made after equipping and answers with the new skin; the first one is not
    // asked again.
    auto* police = GetWorld().Instantiate(car).Find<Game::Vehicle::VehicleInfo>();
    EXPECT_EQ(police->CurrentVehicleVariant()->VariantType(), VehicleVariantType::PoliceFuture);
}

}  // namespace
