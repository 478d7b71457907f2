// The action area under a customisation screen's cells: for the selected cell it shows exactly one button (unequip,
// equip, or the buy button of the cell's kind of price) and, beside a money price the player cannot afford, the
// button that pays money for watching an advert. A click on any of its buttons is one `OnButtonClick`; the screen
// decides what it means from the selected cell's state. Each cell shows its own price through the layout of its
// kind of price.
//
// Level progress reads "current / target" from the saved 0-based level index; a target of 0 or less counts as
// reached, rather than dividing by it.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/shop_types.h"
#include "economy/wallet/currency_type.h"
#include "engine/content/named_enum.h"
#include "presentation/widgets/animated_button.h"

class Text;
class UiImage;

namespace Bralkit::UiSystem {
class ViewAnimation;
}
namespace ShopSystem {
class CostValue;
}
namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

NAMED_ENUM(ShopCellState, None = 0, Equipped = 1, Opened = 2, Purchasable = 3, Locked = 4, Empty = 5);

namespace Customization {

/// How far the player is towards a level price: the saved level index over the target, 1 for a target of 0 or less.
float LevelProgress(int currentLevelIndex, int targetLevelIndex);
/// "current / target".
std::string LevelProgressText(int currentLevelIndex, int targetLevelIndex);

class BaseCustomizationBuyButton : public AnimatedButton {
public:
    static void Describe(Fields<BaseCustomizationBuyButton>& fields);
    virtual ShopSystem::CostType Type() const = 0;
    virtual void Initialize(ShopSystem::CostValue* cost) = 0;
    virtual void UpdateCost(ShopSystem::CostValue* cost, bool immediately) = 0;
};

class GameCurrencyCustomizationBuyButton final : public BaseCustomizationBuyButton {
public:
    static void Describe(Fields<GameCurrencyCustomizationBuyButton>& fields);

    Ref<Bralkit::UiSystem::ViewAnimation> activeAnimation;  // shown while the price is affordable

    ShopSystem::CostType Type() const override { return ShopSystem::CostType::Currency; }
    void Initialize(ShopSystem::CostValue* cost) override { Apply(cost, true); }
    void UpdateCost(ShopSystem::CostValue* cost, bool immediately) override { Apply(cost, immediately); }
    /// The wallet's money covers the price; a Gears price is judged by money too.
    bool IsActive() const { return _isActive; }

private:
    void Apply(ShopSystem::CostValue* cost, bool immediately);
    bool _isActive = false;
};

class RewardCustomizationBuyButton final : public BaseCustomizationBuyButton {
public:
    static void Describe(Fields<RewardCustomizationBuyButton>& fields);
    ShopSystem::CostType Type() const override { return ShopSystem::CostType::RewardedVideo; }
    void Initialize(ShopSystem::CostValue*) override {}
    void UpdateCost(ShopSystem::CostValue*, bool) override {}
};

class LevelCompletedCustomizationBuyButton final : public BaseCustomizationBuyButton {
public:
    static void Describe(Fields<LevelCompletedCustomizationBuyButton>& fields);

    std::vector<Ref<Text>> progressTexts;
    Ref<UiImage> progressImage;  // filled by the part still to go
    Ref<Bralkit::UiSystem::ViewAnimation> progressAnimation;

    ShopSystem::CostType Type() const override { return ShopSystem::CostType::LevelCompleted; }
    void Initialize(ShopSystem::CostValue* cost) override;
    void UpdateCost(ShopSystem::CostValue* cost, bool immediately) override;

private:
    void ShowProgress(ShopSystem::CostValue* cost);
};

class GarageRewardedButton;

class CustomizationButtonController final : public Component {
public:
    static void Describe(Fields<CustomizationButtonController>& fields);

    Ref<AnimatedButton> equipButton;
    Ref<AnimatedButton> unEquipButton;
    Ref<GarageRewardedButton> rewardButton;
    std::vector<Ref<BaseCustomizationBuyButton>> buyButtons;
    Ref<Veltweens::VeltweenAnimation> waitRewardedAnimation;  // its end state: no advert is ready yet

    Event<> OnButtonClick;

    /// Hooks every button's click to `OnButtonClick`; once.
    void Initialize();
    void SubscribeButtons() { Initialize(); }
    /// The one button for the cell's state and price; the same buy button stays and updates its look.
    void ShowButton(ShopCellState state, ShopSystem::CostValue* cost);
    void HideButtons(bool immediately);
    void ChangeRewardButtonActiveState(bool active);
    AnimatedButton* CurrentButton() const { return _currentButton.Get(); }

protected:
    void OnDestroy() override;

private:
    AnimatedButton* BuyButtonFor(ShopSystem::CostValue* cost);
    /// While no advert is ready at the placement, the waiting look, asked again every second.
    void WaitForAdvert(const std::string& placement);
    void PollAdvert(const std::string& placement);

    Ref<AnimatedButton> _currentButton;
    Subscription _availabilityPoll;
    std::vector<Subscription> _clicks;
    bool _subscribed = false;
};

}  // namespace Customization
}  // namespace ScreenSystem
