/*
 * Finds the loot item on a template and pays out currency rewards in separate steps: giving
 * changes the wallet, the collect effect bursts the coins, and showing the collect sends them
 * flying. The amount matters to the wallet and the label alone; the effects are given no count.
 */
#include "economy/capsules/loot_box_item.h"

#include <fmt/core.h>

#include "economy/capsules/gachapon_controller.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/screens/ui_manager.h"

namespace LootBoxSystem {

void BaseLootBoxItem::Describe(Fields<BaseLootBoxItem>& fields) {
    fields.Inherit<Component>();
    fields.Optional("id", &BaseLootBoxItem::id);
}

// Takes null, so an empty template reference can be passed straight in, as `LootBoxItemStorage`
// does.
BaseLootBoxItem* LootItemOf(const Template* item) {
    return item ? item->Find<BaseLootBoxItem>() : nullptr;
}

void CurrencyLootBoxItem::Describe(Fields<CurrencyLootBoxItem>& fields) {
    fields.Inherit<BaseLootBoxItem>();
    fields.Optional("type", &CurrencyLootBoxItem::type);
    fields.Optional("moneyEffectType", &CurrencyLootBoxItem::moneyEffectType);
    fields.Optional("count", &CurrencyLootBoxItem::count);
    fields.Optional("hideItemAnimation", &CurrencyLootBoxItem::hideItemAnimation);
    fields.Optional("text", &CurrencyLootBoxItem::text);
}

void CurrencyLootBoxItem::OnCreate() {
    if (Text* label = text.Get()) label->SetText(fmt::format("{}", count));
}

void CurrencyLootBoxItem::GiveItem(ShopSystem::OpenItemMethodType) {
    // A record may carry a negative amount; a reward never takes money away.
    const int amount = std::max(0, count);
    auto& wallet = CurrencySystem::CurrencyData::Instance();
    // `Default` money goes through the soft-currency call, which also takes the source name; other
    // currencies are added by type alone.
    if (type == CurrencySystem::CurrencyType::Default) {
        wallet.IncreaseSoftCurrency(amount, "gacha_reward");
    } else {
        wallet.Increase(type, amount);
    }
}

void CurrencyLootBoxItem::PlayCollectEffect() {
    auto& effects = CurrencySystem::CurrencyManager::Instance();
    if (type == CurrencySystem::CurrencyType::Default) {
        effects.CreateMoneyEffector(moneyEffectType, EffectStart());
    } else {
        effects.CreateCurrencyEffector(type, EffectStart());
    }
}

void CurrencyLootBoxItem::ShowCollect(Callback callback) {
    // The hide animation plays in the `Default` open mode alone and nothing waits for it: the
    // callback goes to the coin flight.
    if (GachaSystem::PlayedOpenType(GachaSystem::GachaponController::Instance().OpenType()) ==
        GachaSystem::GachaOpenType::Default) {
        if (Veltweens::VeltweenAnimation* hide = hideItemAnimation.Get()) hide->PlayForwardFromStart();
    }
    CurrencySystem::CurrencyManager::Instance().CollectCurrencyEffector(CollectMoveTime, true, std::move(callback));
}

// With the camera at (0, 0, 0), the parent at (0, 0, 20) and a plane distance of 5, the burst
// starts at (0, 0, 5). Without a UI camera it starts at the parent itself.
Vec3 CurrencyLootBoxItem::EffectStart() const {
    auto* ui = ScreenSystem::UiManager::InstanceIfExist();
    Camera* camera = ui ? ui->UiCamera() : nullptr;
    SceneObject* parent = Host().Parent();
    const Vec3 target = parent ? parent->Position() : Host().Position();
    if (!camera) return target;
    const Vec3 from = camera->Host().Position();
    const Vec3 offset = target - from;
    const float length = glm::length(offset);
    // An item standing at the camera has no direction; the zero vector avoids dividing by zero and
    // puts the burst at the camera.
    const Vec3 direction = length < 0.00001f ? Vec3(0) : offset / length;
    const Canvas* canvas = ui->GetCanvas();
    return from + direction * (canvas ? canvas->planeDistance : 0.0f);
}

}  // namespace LootBoxSystem
