// What a capsule can hold. A loot item is a template that the capsule instantiates to show its reward; the item knows
// whether it can still be given, gives itself (the wallet or the owned flag changes at once) and shows the giving
// afterwards. `CurrencyLootBoxItem` is an amount of one currency; its effect bursts coins where the capsule stands and
// flies them into the counter.
#pragma once

#include <cstdint>

#include "economy/capsules/capsule_types.h"
#include "economy/shop/shop_types.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/currency_type.h"
#include "engine/reactive/callback.h"
#include "engine/scene/component.h"

class Text;
class Template;

namespace Veltweens {
class VeltweenAnimation;
}

namespace LootBoxSystem {

class BaseLootBoxItem : public Component {
public:
    static void Describe(Fields<BaseLootBoxItem>& fields);

    int32_t Id() const { return id; }
    virtual LootBoxItemType Type() const { return LootBoxItemType::None; }
    virtual bool CheckAvailable() const { return false; }
    /// Gives the item and starts its effect where the item stands.
    void CollectItem(ShopSystem::OpenItemMethodType method) {
        GiveItem(method);
        PlayCollectEffect();
    }
    /// Gives the item, without any effect: whatever it changes is saved before this returns, so that the capsule
    /// machine can give in the same step as it takes the payment and leave only the effects for later.
    virtual void GiveItem(ShopSystem::OpenItemMethodType method) { (void)method; }
    virtual void PlayCollectEffect() {}
    /// Shows the giving, then calls back.
    virtual void ShowCollect(Callback callback) { callback(); }

    int32_t id = 0;
};

/// The loot item on a template's root, or none.
BaseLootBoxItem* LootItemOf(const Template* item);

class CurrencyLootBoxItem final : public BaseLootBoxItem {
public:
    static void Describe(Fields<CurrencyLootBoxItem>& fields);

    /// How long the coins fly into their counter, s.
    static constexpr float CollectMoveTime = 0.7f;

    LootBoxItemType Type() const override { return LootBoxItemType::Currency; }
    bool CheckAvailable() const override { return true; }
    /// `Default` money is reported as soft income at "gacha_reward"; a count below 0 gives nothing.
    void GiveItem(ShopSystem::OpenItemMethodType method) override;
    /// Coins burst where the item stands, waiting to fly.
    void PlayCollectEffect() override;
    void ShowCollect(Callback callback) override;

    CurrencySystem::CurrencyType CurrencyType() const { return type; }
    int Count() const { return count; }

    CurrencySystem::CurrencyType type = CurrencySystem::CurrencyType::Default;
    CurrencySystem::MoneyEffectType moneyEffectType = CurrencySystem::MoneyEffectType::Small;
    int count = 0;
    Ref<Veltweens::VeltweenAnimation> hideItemAnimation;
    Ref<Text> text;

protected:
    void OnCreate() override;

private:
    /// Where the coins burst: towards the item from the UI camera, at the canvas plane's distance.
    Vec3 EffectStart() const;
};

}  // namespace LootBoxSystem
