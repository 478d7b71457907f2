// The one place where items are bought. The manager holds the catalogues of items and prices and one shop per kind
// of price, and hands each question or purchase to the first shop of the price's kind, which checks, charges, opens
// the item and answers with a `PurchaseResult`. At boot it applies the remote cost record `costInfosJson`, which
// rewrites prices by id for the run. content/settings/shop_manager.
//
// A price below 0 charges 0. An item without a price cannot be bought: `CanPurchase` is false and `Buy` answers
// Error. A level-priced item opens itself when asked about once its level is reached; buying it does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "engine/reactive/callback.h"
#include "foundation/kit/asset_singleton.h"

namespace ShopSystem {

enum class PurchaseResultState : int32_t { None = 0, OK = 1, Error = 2, InsufficientFunds = 3, AlreadyPurchased = 4 };

struct PurchaseResult {
    PurchaseResultState purchaseResultState = PurchaseResultState::None;
    CostValue* cost = nullptr;
    ShopItemBase* shopContentItem = nullptr;
};

using PurchaseCallback = Delegate<const PurchaseResult&>;

/// One kind of price. A shop keeps nothing between calls.
class Shop {
public:
    virtual ~Shop() = default;
    virtual ShopSystem::CostType CostType() const = 0;
    virtual bool CanPurchase(CostValue& cost, ShopItemBase& item) = 0;
    virtual void Buy(ShopItemBase& item, CostValue& cost, PurchaseCallback callback) = 0;
};

class ShopManager final : public AssetSingleton<ShopManager> {
public:
    static void Describe(Fields<ShopManager>& fields);
    ShopManager();
    ~ShopManager() override;

    std::vector<Ref<ShopItemBase>> shopItems;
    std::vector<Ref<CostValue>> costValues;

    const std::vector<Ref<ShopItemBase>>& ShopItems() const { return shopItems; }
    ShopItemBase* TryGetShopItem(int id) const;
    CostValue* TryGetCostValue(int id) const;
    /// False without a price or a shop for it.
    bool CanPurchase(CostValue* cost, ShopItemBase& item);
    /// Without a price or a shop for it, the callback hears Error.
    void Buy(ShopItemBase& item, CostValue* cost, PurchaseCallback callback = {});
    /// Catalogue entries of the type whose open state is `isOpen`.
    int GetShopItemCount(ShopSystem::ItemType type, bool isOpen) const;
    std::vector<VehicleCustomizeShopItem*> GetVehicleSkins() const;
    std::vector<VehicleCustomizeShopItem*> GetVehicleCustomizeShopItem(VehicleType vehicle) const;
    /// {"data": [{"id": 3, "data": "{\"currencyValue\": 300}"}]}: each price with an entry of its id applies the
    /// first such entry's text as its own record. A blank or unreadable text, or one without entries, changes nothing.
    void DeserializeCostValues(std::string_view json);
    /// The remote text of every price, by id, for designers.
    std::string SerializeCostValues() const;

private:
    Shop* FindShop(const CostValue& cost) const;

    std::vector<std::unique_ptr<Shop>> _shops;
};

}  // namespace ShopSystem
