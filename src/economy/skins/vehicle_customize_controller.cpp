/*
 * Links vehicle skins to their prices and to the equipped choice. The equipped skin is stored as a
 * shop item id, so the variant getter and setter translate between id and variant through the
 * ShopManager catalogue. The price table refers to the catalogue's items and prices instead of
 * copying them, so a price rewritten later is seen here without reading the table again.
 */
#include "economy/skins/vehicle_customize_controller.h"

#include "economy/remote_text.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customization_data.h"
#include "engine/content/fields.h"

namespace VehicleCustomizationSystem {
namespace {

using ShopSystem::ShopManager;
using ShopSystem::VehicleCustomizeShopItem;

struct CustomizeInfoSerializationData {
    static void Describe(Fields<CustomizeInfoSerializationData>& fields) {
        fields.Optional("variantID", &CustomizeInfoSerializationData::variantID);
        fields.Optional("costID", &CustomizeInfoSerializationData::costID);
    }
    int variantID = 0;
    int costID = 0;
};

struct VehicleCustomizeSerializationData {
    static void Describe(Fields<VehicleCustomizeSerializationData>& fields) {
        fields.Optional("customizeInfos", &VehicleCustomizeSerializationData::customizeInfos);
    }
    // Optional to tell a missing list from an empty one: {} changes nothing, while
    // {"customizeInfos": []} clears the table.
    std::optional<std::vector<CustomizeInfoSerializationData>> customizeInfos;
};

}  // namespace

void VehicleCustomizeController::CustomizeInfo::Describe(Fields<CustomizeInfo>& fields) {
    fields.Optional("shopItem", &CustomizeInfo::shopItem);
    fields.Optional("costValue", &CustomizeInfo::costValue);
}

void VehicleCustomizeController::Describe(Fields<VehicleCustomizeController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("customizeInfos", &VehicleCustomizeController::customizeInfos);
}

VehicleVariantType VehicleCustomizeController::GetCurrentVehicleVariantType(VehicleType vehicle) const {
    // An id that matches no skin, such as -1 for a vehicle never equipped, ends as a null cast and
    // gives Default.
    const int id = VehicleCustomizationData::Instance().GetVehicleCustomizationID(vehicle);
    const auto* skin = dynamic_cast<const VehicleCustomizeShopItem*>(ShopManager::Instance().TryGetShopItem(id));
    return skin ? skin->VehicleVariantType() : VehicleVariantType::Default;
}

void VehicleCustomizeController::SetCurrentVehicleVariantType(VehicleType vehicle, VehicleVariantType variant) const {
    for (const VehicleCustomizeShopItem* skin : ShopManager::Instance().GetVehicleCustomizeShopItem(vehicle)) {
        if (skin->VehicleVariantType() != variant) continue;
        VehicleCustomizationData::Instance().SetVehicleCustomizationID(vehicle, skin->Id());
        return;
    }
}

bool VehicleCustomizeController::TryGetCustomizeCostValue(const VehicleCustomizeShopItem& item,
                                                          ShopSystem::CostValue*& cost) const {
    for (const CustomizeInfo& info : customizeInfos) {
        if (info.shopItem.Get() != &item) continue;
        // True means the item has an entry, not that it has a price: the cost can still be null
        // when the entry's price was not found.
        cost = info.costValue.Get();
        return true;
    }
    cost = nullptr;
    return false;
}

void VehicleCustomizeController::Deserialize(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    VehicleCustomizeSerializationData record;
    // A record without the list would otherwise clear every price.
    if (!parsed || !ReadRecord(*parsed, record, DataForm::General) || !record.customizeInfos) return;
    const ShopManager& shop = ShopManager::Instance();
    // Built aside and moved in whole, so skins absent from the list lose their old entry.
    std::vector<CustomizeInfo> table;
    for (const CustomizeInfoSerializationData& entry : *record.customizeInfos) {
        CustomizeInfo& info = table.emplace_back();
        info.shopItem = dynamic_cast<VehicleCustomizeShopItem*>(shop.TryGetShopItem(entry.variantID));
        info.costValue = shop.TryGetCostValue(entry.costID);
    }
    customizeInfos = std::move(table);
}

}  // namespace VehicleCustomizationSystem
