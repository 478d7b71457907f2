// What the player can unlock: vehicle skins, cockpit decorations and currency packs, each a designer asset with a
// numeric id. An item opens once and never closes (only the debug reset of all preferences closes it again); its
// open state is saved as one bool under "item_{id}_is_open". A default item is always open and saves nothing; a
// consumable one is never saved as open, so it can be bought again and again.
#pragma once

#include <string>
#include <string_view>

#include "cockpit/decor/dashboard_decor_types.h"
#include "economy/shop/shop_types.h"
#include "economy/wallet/currency_type.h"
#include "engine/reactive/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/deferred_asset.h"
#include "vehicles/model/vehicle_type.h"

class Model;

namespace ShopSystem {

class ContentItemBase : public Asset {
public:
    static void Describe(Fields<ContentItemBase>& fields);
    static constexpr std::string_view PrefsKeyFormat = "item_{}_is_open";
    /// Raised after every successful open.
    static Event<ContentItemBase&>& OnOpened();

    int id = 0;
    bool consumable = false;
    bool isDefault = false;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    bool IsDefault() const { return isDefault; }
    std::string PrefsKey() const;

    virtual bool IsOpen() const;
    /// Nothing when already open; else saves the flag (unless consumable), runs `OpenInternal`, raises `OnOpened`.
    void Open(OpenItemMethodType method);

protected:
    virtual void OpenInternal(OpenItemMethodType) {}
};

class ShopItemBase : public ContentItemBase {
public:
    static void Describe(Fields<ShopItemBase>& fields);

    /// The item's picture, drawn as a lit model; read when first shown, since the catalogue is read at launch.
    DeferredAsset<Model> iconSprite;

    Model* IconSprite() const;
    virtual ShopSystem::ItemType ItemType() const = 0;

protected:
    /// Reports the item to analytics.
    void OpenInternal(OpenItemMethodType method) override;
};

class CurrencyShopItem final : public ShopItemBase {
public:
    static void Describe(Fields<CurrencyShopItem>& fields);

    CurrencySystem::CurrencyType currencyType = CurrencySystem::CurrencyType::Default;
    int count = 0;

    ShopSystem::ItemType ItemType() const override { return ShopSystem::ItemType::Currency; }
    CurrencySystem::CurrencyType CurrencyType() const { return currencyType; }
    /// With group separators, no decimals.
    std::string CurrencyCountString() const;

protected:
    /// Credits the wallet, then reports.
    void OpenInternal(OpenItemMethodType method) override;
};

/// One skin of one vehicle.
class VehicleCustomizeShopItem final : public ShopItemBase {
public:
    static void Describe(Fields<VehicleCustomizeShopItem>& fields);

    ::VehicleType vehicleType = ::VehicleType::None;
    ::VehicleVariantType vehicleVariantType = ::VehicleVariantType::Default;

    ShopSystem::ItemType ItemType() const override { return ShopSystem::ItemType::VehicleSkin; }
    ::VehicleType VehicleType() const { return vehicleType; }
    ::VehicleVariantType VehicleVariantType() const { return vehicleVariantType; }
};

/// One cockpit decoration; owning it is its open flag.
class DashboardDecorationShopItem final : public ShopItemBase {
public:
    static void Describe(Fields<DashboardDecorationShopItem>& fields);

    DashboardDecorSystem::DashboardDecorationType decorationType = DashboardDecorSystem::DashboardDecorationType::None;

    ShopSystem::ItemType ItemType() const override { return ShopSystem::ItemType::DashboardDecoration; }
    DashboardDecorSystem::DashboardDecorationType DecorationType() const { return decorationType; }
};

}  // namespace ShopSystem
