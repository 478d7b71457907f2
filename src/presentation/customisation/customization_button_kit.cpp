/*
 * Chooses which single action button a shop cell shows, from the cell's state and its price, and
 * keeps that button's look in step with the price. The controller matches a price to a buy button
 * by kind, initializes the button with it and swaps it in for the current one. It also offers a
 * rewarded button when the player cannot afford a currency price, and polls for adverts while none
 * is ready. The buy buttons check by cast that the price is of their own kind.
 */
#include "presentation/customisation/customization_button_kit.h"

#include <fmt/core.h>

#include "economy/shop/cost_value.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/customisation/garage_rewarded_button.h"

namespace ScreenSystem::Customization {
namespace {

using ShopSystem::CostType;
using ShopSystem::CostValue;

int SavedLevelIndex() {
    return Statistics::Instance().LevelIndex().Get();
}

// A missing kit counts as no advert, so callers need no test of their own.
bool AdvertReady(std::string_view placement) {
    Managers::OvraKitManager* sdk = Managers::OvraKitManager::Instance();
    return sdk && sdk->IsRewardedAvailable(placement);
}

// How often the action area asks again whether an advert is ready, s.
constexpr float AdvertPoll = 1;

}  // namespace

// A target of 0 or less counts as reached, which also avoids dividing by zero. The result is not
// clamped: level 15 of 10 gives 1.5.
float LevelProgress(int currentLevelIndex, int targetLevelIndex) {
    if (targetLevelIndex <= 0) return 1;
    return static_cast<float>(currentLevelIndex) / static_cast<float>(targetLevelIndex);
}

std::string LevelProgressText(int currentLevelIndex, int targetLevelIndex) {
    return fmt::format("{} / {}", currentLevelIndex, targetLevelIndex);
}

void BaseCustomizationBuyButton::Describe(Fields<BaseCustomizationBuyButton>& fields) {
    fields.Inherit<AnimatedButton>();
}

void GameCurrencyCustomizationBuyButton::Describe(Fields<GameCurrencyCustomizationBuyButton>& fields) {
    fields.Inherit<BaseCustomizationBuyButton>();
    fields.Optional("activeAnimation", &GameCurrencyCustomizationBuyButton::activeAnimation);
}

void GameCurrencyCustomizationBuyButton::Apply(CostValue* cost, bool immediately) {
    // The cast also gives null for a null cost, so both cases are logged and leave the button as
    // it was.
    const auto* price = dynamic_cast<const ShopSystem::CurrencyCostValue*>(cost);
    if (!price) {
        Log::Error("CostValue is not CurrencyCostValue");
        return;
    }
    // Holding exactly the price is enough: 100 against a price of 100 makes the button active.
    _isActive =
        CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Default) >= price->currencyValue;
    if (Bralkit::UiSystem::ViewAnimation* look = activeAnimation.Get()) {
        _isActive ? look->Show(immediately, {}) : look->Hide(immediately, {});
    }
}

void RewardCustomizationBuyButton::Describe(Fields<RewardCustomizationBuyButton>& fields) {
    fields.Inherit<BaseCustomizationBuyButton>();
}

void LevelCompletedCustomizationBuyButton::Describe(Fields<LevelCompletedCustomizationBuyButton>& fields) {
    fields.Inherit<BaseCustomizationBuyButton>();
    fields.Optional("progressTexts", &LevelCompletedCustomizationBuyButton::progressTexts);
    fields.Optional("progressImage", &LevelCompletedCustomizationBuyButton::progressImage);
    fields.Optional("progressAnimation", &LevelCompletedCustomizationBuyButton::progressAnimation);
}

void LevelCompletedCustomizationBuyButton::ShowProgress(CostValue* cost) {
    const auto* price = dynamic_cast<const ShopSystem::LevelCompletedCostValue*>(cost);
    if (!price) {
        Log::Error("CostValue is not LevelCompletedCostValue");
        return;
    }
    const int current = SavedLevelIndex();
    for (const Ref<Text>& text : progressTexts) {
        // The text keeps the raw numbers, so it can read "15 / 10" once the target is passed.
        if (text) text->SetText(LevelProgressText(current, price->TargetLevelIndex()));
    }
    if (UiImage* image = progressImage.Get()) {
        // The image covers what is still missing: level 3 of 12 is 0.25 done, so it fills 0.75,
        // and it is empty from the target on.
        image->fillAmount = 1 - Clamp01(LevelProgress(current, price->TargetLevelIndex()));
    }
}

void LevelCompletedCustomizationBuyButton::Initialize(CostValue* cost) {
    ShowProgress(cost);
    if (Bralkit::UiSystem::ViewAnimation* look = progressAnimation.Get()) look->Show(true, {});
}

// The old numbers are hidden first, changed while out of sight and then shown again; without an
// animation they change in place.
void LevelCompletedCustomizationBuyButton::UpdateCost(CostValue* cost, bool immediately) {
    Bralkit::UiSystem::ViewAnimation* look = progressAnimation.Get();
    if (!look) {
        ShowProgress(cost);
        return;
    }
    // The hide may end later, so the price is held by `Ref` for the callback rather than as a bare
    // pointer.
    Ref<CostValue> kept = cost;
    look->Hide(immediately, Callback(this, [this, kept, immediately] {
                   ShowProgress(kept.Get());
                   if (Bralkit::UiSystem::ViewAnimation* again = progressAnimation.Get()) {
                       again->ResetAnimation();
                       again->Show(immediately, {});
                   }
               }));
}

void CustomizationButtonController::Describe(Fields<CustomizationButtonController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("equipButton", &CustomizationButtonController::equipButton);
    fields.Optional("unEquipButton", &CustomizationButtonController::unEquipButton);
    fields.Optional("rewardButton", &CustomizationButtonController::rewardButton);
    fields.Optional("buyButtons", &CustomizationButtonController::buyButtons);
    fields.Optional("waitRewardedAnimation", &CustomizationButtonController::waitRewardedAnimation);
}

void CustomizationButtonController::Initialize() {
    // A second call would add a second listener to each button and raise `OnButtonClick` twice for
    // one tap.
    if (_subscribed) return;
    _subscribed = true;
    // Equip, unequip and buy buttons raise the same event, which does not say which was pressed; a
    // listener has to know that from the cell's state. The rewarded button is not among them.
    std::vector<AnimatedButton*> all{equipButton.Get(), unEquipButton.Get()};
    for (const Ref<BaseCustomizationBuyButton>& buy : buyButtons) all.push_back(buy.Get());
    for (AnimatedButton* button : all) {
        if (button) _clicks.push_back(button->OnClick().Add(this, [this] { OnButtonClick.Raise(); }));
    }
}

void CustomizationButtonController::OnDestroy() {
    OnButtonClick.RemoveAll();
    _clicks.clear();
}

// The first button whose type matches the kind of price wins. Null means there was no price or no
// button for it, and then the rewarded button is left as it was.
AnimatedButton* CustomizationButtonController::BuyButtonFor(CostValue* cost) {
    if (!cost) return nullptr;
    for (const Ref<BaseCustomizationBuyButton>& buy : buyButtons) {
        BaseCustomizationBuyButton* button = buy.Get();
        if (!button || button->Type() != cost->CostType()) continue;
        button->Initialize(cost);
        // Asked after `Initialize`, so the answer belongs to this price. The rewarded button is
        // offered only for a currency price the button reports as not active; for other kinds the
        // cast is null and it is hidden.
        const auto* money = dynamic_cast<const GameCurrencyCustomizationBuyButton*>(button);
        ChangeRewardButtonActiveState(money && !money->IsActive());
        if (const auto* advert = dynamic_cast<const ShopSystem::RewardCostValue*>(cost)) {
            WaitForAdvert(advert->RewardID());
        }
        return button;
    }
    return nullptr;
}

void CustomizationButtonController::WaitForAdvert(const std::string& placement) {
    Veltweens::VeltweenAnimation* waiting = waitRewardedAnimation.Get();
    // With an advert ready, or no waiting look to show, there is nothing to poll for.
    if (!waiting || AdvertReady(placement)) return;
    waiting->SetEndState();
    PollAdvert(placement);
}

void CustomizationButtonController::PollAdvert(const std::string& placement) {
    // The placement is copied into the callback, because the caller's string may be gone when the
    // timer fires. Each miss starts the next wait, and the first hit plays the waiting look back
    // and ends the chain.
    _availabilityPoll = After(AdvertPoll, [this, placement] {
        if (!AdvertReady(placement)) return PollAdvert(placement);
        if (Veltweens::VeltweenAnimation* look = waitRewardedAnimation.Get()) look->PlayBackward();
    });
}

// Called again for each new state or price. The states that offer neither equipping nor buying
// fall to the unequip button, and outside `Purchasable` the rewarded button is hidden.
void CustomizationButtonController::ShowButton(ShopCellState state, CostValue* cost) {
    AnimatedButton* chosen = nullptr;
    switch (state) {
        case ShopCellState::None:
        case ShopCellState::Equipped:
        case ShopCellState::Locked:
        case ShopCellState::Empty:
            chosen = unEquipButton.Get();
            ChangeRewardButtonActiveState(false);
            break;
        case ShopCellState::Opened:
            chosen = equipButton.Get();
            ChangeRewardButtonActiveState(false);
            break;
        case ShopCellState::Purchasable:
            chosen = BuyButtonFor(cost);
            // No buy button for this kind of price: nothing to press, and the last one must not stay live.
            if (!chosen) {
                // A null price is logged as kind 0.
                Log::Error("No buy button for a price of kind {}", cost ? static_cast<int>(cost->CostType()) : 0);
                HideButtons(true);
                return;
            }
            break;
    }
    if (chosen && chosen != _currentButton.Get()) {
        // The old button goes at once while the new one animates in, so the two do not overlap.
        if (AnimatedButton* current = _currentButton.Get(); current && current->IsShown()) current->Hide(true);
        _currentButton = chosen;
        chosen->ResetAnimation();
        chosen->Show(false);
    } else if (chosen && state == ShopCellState::Purchasable) {
        // The same buy button stays up when the next cell has the same kind of price, so only its
        // cost is updated, with animation.
        if (auto* buy = dynamic_cast<BaseCustomizationBuyButton*>(chosen)) buy->UpdateCost(cost, false);
    }
}

void CustomizationButtonController::HideButtons(bool immediately) {
    if (AnimatedButton* current = _currentButton.Get()) current->Hide(immediately);
    // Forgetting the button makes the next `ShowButton` show it afresh; otherwise the same button
    // would be taken as already up and stay hidden.
    _currentButton = nullptr;
    ChangeRewardButtonActiveState(false);
}

// Acts only on a change, so repeated calls with the same value do not restart the animation.
void CustomizationButtonController::ChangeRewardButtonActiveState(bool active) {
    GarageRewardedButton* reward = rewardButton.Get();
    if (!reward) return;
    if (active && !reward->IsShown()) reward->Show(false);
    if (!active && reward->IsShown()) reward->Hide(false);
}

}  // namespace ScreenSystem::Customization
