// Prices, each a designer asset with an id: an amount of a currency, a rewarded video at a named placement, or
// reaching a 0-based level index. A price rewrites its fields from its own small JSON record, which is how the
// remote cost record changes prices without a new build; members that the text leaves out take their zero value.
#pragma once

#include <string>
#include <string_view>

#include "economy/shop/shop_types.h"
#include "economy/wallet/currency_type.h"
#include "engine/scene/asset.h"

namespace ShopSystem {

class CostValue : public Asset {
public:
    static void Describe(Fields<CostValue>& fields);

    int id = 0;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    virtual ShopSystem::CostType CostType() const = 0;
    /// How an item bought at this price is opened.
    virtual OpenItemMethodType OpenMethodType() const = 0;
    /// A text that gives no record changes nothing.
    void Deserialize(std::string_view json) { DeserializeInternal(json); }
    std::string Serialize() const { return SerializeInternal(); }

protected:
    virtual void DeserializeInternal(std::string_view json) = 0;
    virtual std::string SerializeInternal() const = 0;
};

class CurrencyCostValue final : public CostValue {
public:
    static void Describe(Fields<CurrencyCostValue>& fields);

    CurrencySystem::CurrencyType currencyType = CurrencySystem::CurrencyType::Default;
    int currencyValue = 0;  // the price

    ShopSystem::CostType CostType() const override { return ShopSystem::CostType::Currency; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftCurrency; }

protected:
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;
};

class RewardCostValue final : public CostValue {
public:
    static void Describe(Fields<RewardCostValue>& fields);

    std::string rewardID;  // the rewarded-advert placement

    const std::string& RewardID() const { return rewardID; }
    ShopSystem::CostType CostType() const override { return ShopSystem::CostType::RewardedVideo; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::Ads; }

protected:
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;
};

class LevelCompletedCostValue final : public CostValue {
public:
    static void Describe(Fields<LevelCompletedCostValue>& fields);

    int targetLevelIndex = 0;  // compared with the 0-based saved level index

    int TargetLevelIndex() const { return targetLevelIndex; }
    ShopSystem::CostType CostType() const override { return ShopSystem::CostType::LevelCompleted; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::LevelCompleted; }

protected:
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;
};

}  // namespace ShopSystem
