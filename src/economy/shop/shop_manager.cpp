/*
 * Sells items through one strategy object for each kind of price. ShopManager matches a price to
 * its shop by CostType and passes the call on; the shop then works with the wallet, the rewarded
 * video or the saved level. Currency purchases answer before Buy returns, rewarded ones once the
 * video reports back, and level items open while CanPurchase is being asked. The remote half reads
 * a list of id and text pairs and lets each matching price parse its own text.
 */
#include "economy/shop/shop_manager.h"

#include <algorithm>

#include "economy/remote_text.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/storage/json.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/screens/screen_manager.h"

namespace ShopSystem {
namespace {

using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;

PurchaseResult Result(PurchaseResultState state, CostValue& cost, ShopItemBase& item) {
    return {state, &cost, &item};
}

class CurrencyShop final : public Shop {
public:
    ShopSystem::CostType CostType() const override { return CostType::Currency; }

    // A balance equal to the price is enough: 300 pays a price of 300. A price of another class
    // fails the cast and answers false, which Buy relies on for its static cast.
    bool CanPurchase(CostValue& cost, ShopItemBase&) override {
        const auto* price = dynamic_cast<const CurrencyCostValue*>(&cost);
        return price && CurrencyData::Instance().Get(price->currencyType) >= price->currencyValue;
    }

    void Buy(ShopItemBase& item, CostValue& cost, PurchaseCallback callback) override {
        PurchaseResult result = Result(PurchaseResultState::OK, cost, item);
        // Funds are checked before ownership, so a player who owns the item but cannot pay hears
        // InsufficientFunds.
        if (!CanPurchase(cost, item)) {
            result.purchaseResultState = PurchaseResultState::InsufficientFunds;
        } else if (item.IsOpen()) {
            result.purchaseResultState = PurchaseResultState::AlreadyPurchased;
        } else {
            const auto& price = static_cast<const CurrencyCostValue&>(cost);
            // A price below 0 would pay the player.
            const int charge = std::max(price.currencyValue, 0);
            CurrencyData& wallet = CurrencyData::Instance();
            if (price.currencyType == CurrencyType::Default) {
                const std::string* type =
                    TypeOf<ShopSystem::ItemType>().EnumName(static_cast<int64_t>(item.ItemType()));
                wallet.DecreaseSoftCurrency(charge, "buy_" + (type ? *type : std::string()));
            } else {
                wallet.Decrease(price.currencyType, charge);
            }
            // Charged first, then opened: a currency pack credits the wallet inside Open, so a
            // pack of 500 priced at 300 in the same currency ends 200 up.
            item.Open(cost.OpenMethodType());
        }
        callback(result);
    }
};

class RewardShop final : public Shop {
public:
    // Kept by reference, so the owner must outlive this shop; ShopManager passes itself and owns
    // the shop, which ensures that.
    explicit RewardShop(const Object& owner) : _owner(owner) {}

    ShopSystem::CostType CostType() const override { return CostType::RewardedVideo; }

    bool CanPurchase(CostValue& cost, ShopItemBase&) override {
        return dynamic_cast<const RewardCostValue*>(&cost) != nullptr;
    }

    void Buy(ShopItemBase& item, CostValue& cost, PurchaseCallback callback) override {
        if (!CanPurchase(cost, item)) return callback(Result(PurchaseResultState::Error, cost, item));
        if (item.IsOpen()) return callback(Result(PurchaseResultState::AlreadyPurchased, cost, item));
        auto* sdk = Managers::OvraKitManager::Instance();
        if (!sdk) return callback(Result(PurchaseResultState::Error, cost, item));
        // The video can end after this call has returned, so the delegate holds Refs instead of
        // the references and looks both up again. If either is gone, nothing opens and the
        // callback stays silent.
        Ref<ShopItemBase> bought = &item;
        Ref<CostValue> price = &cost;
        sdk->ShowRewarded(
            static_cast<const RewardCostValue&>(cost).rewardID,
            Delegate<bool>(&_owner, [bought, price, callback](bool earned) {
                ShopItemBase* item = bought.Get();
                CostValue* cost = price.Get();
                if (!item || !cost) return;
                if (earned) item->Open(cost->OpenMethodType());
                callback(Result(earned ? PurchaseResultState::OK : PurchaseResultState::Error, *cost, *item));
            }));
    }

private:
    const Object& _owner;
};

class LevelCompletedShop final : public Shop {
public:
    ShopSystem::CostType CostType() const override { return CostType::LevelCompleted; }

    /// Opens the item once its level is reached, and then answers false.
    bool CanPurchase(CostValue& cost, ShopItemBase& item) override {
        const auto* price = dynamic_cast<const LevelCompletedCostValue*>(&cost);
        if (!price || item.IsOpen()) return false;
        // True here means the level is still ahead. With a target of 3, a saved index of 2 answers
        // true, while 3 or more opens the item and answers false.
        if (Statistics::Instance().LevelIndex().Get() < price->targetLevelIndex) return true;
        item.Open(cost.OpenMethodType());
        return false;
    }

    /// Such items open only by the check above, so nobody is answered here.
    void Buy(ShopItemBase&, CostValue&, PurchaseCallback) override {}
};

struct SerializedCostValue {
    static void Describe(Fields<SerializedCostValue>& fields) {
        fields.Optional("id", &SerializedCostValue::id);
        fields.Optional("data", &SerializedCostValue::data);
    }
    int id = 0;
    // JSON text inside a JSON string, so this list needs no knowledge of the fields each kind of
    // price has.
    std::string data;
};

struct CostsInfosSerializable {
    static void Describe(Fields<CostsInfosSerializable>& fields) {
        fields.Optional("data", &CostsInfosSerializable::data);
    }
    std::vector<SerializedCostValue> data;
};

}  // namespace

void ShopManager::Describe(Fields<ShopManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("shopItems", &ShopManager::shopItems);
    fields.Optional("costValues", &ShopManager::costValues);
}

ShopManager::ShopManager() {
    // Each shop has a different CostType, so their order does not matter. A new kind of price
    // needs its shop added here, or CanPurchase answers false and Buy answers Error for it.
    _shops.push_back(std::make_unique<CurrencyShop>());
    _shops.push_back(std::make_unique<RewardShop>(*this));
    _shops.push_back(std::make_unique<LevelCompletedShop>());
}

ShopManager::~ShopManager() = default;

ShopItemBase* ShopManager::TryGetShopItem(int id) const {
    for (const Ref<ShopItemBase>& item : shopItems) {
        if (item && item->Id() == id) return item.Get();
    }
    return nullptr;
}

CostValue* ShopManager::TryGetCostValue(int id) const {
    for (const Ref<CostValue>& cost : costValues) {
        if (cost && cost->Id() == id) return cost.Get();
    }
    return nullptr;
}

Shop* ShopManager::FindShop(const CostValue& cost) const {
    for (const auto& shop : _shops) {
        if (shop->CostType() == cost.CostType()) return shop.get();
    }
    return nullptr;
}

bool ShopManager::CanPurchase(CostValue* cost, ShopItemBase& item) {
    Shop* shop = cost ? FindShop(*cost) : nullptr;
    return shop && shop->CanPurchase(*cost, item);
}

void ShopManager::Buy(ShopItemBase& item, CostValue* cost, PurchaseCallback callback) {
    // The callback is moved just on the path that returns, so the Error line below still holds it.
    if (Shop* shop = cost ? FindShop(*cost) : nullptr) return shop->Buy(item, *cost, std::move(callback));
    callback({PurchaseResultState::Error, cost, &item});
}

int ShopManager::GetShopItemCount(ShopSystem::ItemType type, bool isOpen) const {
    // Consumable items that are not default never save a flag, so they count as closed however
    // often they were bought.
    return static_cast<int>(std::count_if(shopItems.begin(), shopItems.end(), [&](const Ref<ShopItemBase>& item) {
        return item && item->ItemType() == type && item->IsOpen() == isOpen;
    }));
}

std::vector<VehicleCustomizeShopItem*> ShopManager::GetVehicleSkins() const {
    std::vector<VehicleCustomizeShopItem*> skins;
    for (const Ref<ShopItemBase>& item : shopItems) {
        auto* skin = dynamic_cast<VehicleCustomizeShopItem*>(item.Get());
        if (skin && skin->ItemType() == ShopSystem::ItemType::VehicleSkin) skins.push_back(skin);
    }
    return skins;
}

std::vector<VehicleCustomizeShopItem*> ShopManager::GetVehicleCustomizeShopItem(VehicleType vehicle) const {
    std::vector<VehicleCustomizeShopItem*> skins = GetVehicleSkins();
    std::erase_if(skins, [vehicle](const VehicleCustomizeShopItem* skin) { return skin->VehicleType() != vehicle; });
    return skins;
}

std::string ShopManager::SerializeCostValues() const {
    CostsInfosSerializable record;
    for (const Ref<CostValue>& cost : costValues)
        if (cost) record.data.push_back({cost->Id(), cost->Serialize()});
    return Json::Write(WriteRecord(record, DataForm::Engine));
}

void ShopManager::DeserializeCostValues(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    CostsInfosSerializable record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::Engine) || record.data.empty()) return;
    // Walking the catalogue rather than the entries means an entry with an unknown id is ignored,
    // and two prices that share an id both take the same entry.
    for (const Ref<CostValue>& cost : costValues) {
        if (!cost) continue;
        const auto entry = std::find_if(record.data.begin(), record.data.end(),
                                        [&](const SerializedCostValue& e) { return e.id == cost->Id(); });
        // Each text is judged alone: an unreadable one leaves its own price as it was while the
        // others still change.
        if (entry != record.data.end()) cost->Deserialize(entry->data);
    }
}

}  // namespace ShopSystem
