// How a shop cell shows its price: one layout per kind of price inside the cell, the cell switching on the one of its
// item's price. A money layout shows the amount and the currency's icon, an advert layout its badge, a level layout
// the progress towards the level; each shows only while the item can be bought.
#pragma once

#include <vector>

#include "economy/shop/shop_types.h"
#include "economy/wallet/currency_type.h"
#include "foundation/kit/ui_system/view.h"
#include "presentation/customisation/customization_button_kit.h"

class Text;
class UiImage;

namespace ScreenSystem {

/// An amount in the K form, with the icon of its currency.
class PriceLabel final : public Bralkit::UiSystem::View {
public:
    struct CurrencyIcon {
        static void Describe(Fields<CurrencyIcon>& fields);
        CurrencySystem::CurrencyType type = CurrencySystem::CurrencyType::Default;
        Ref<SceneObject> iconObject;
    };

    static void Describe(Fields<PriceLabel>& fields);

    Ref<Text> textLabel;
    std::vector<CurrencyIcon> icons;

    void SetPrice(int value);
    /// Only the icon of that currency stays active.
    void SetCurrencyType(CurrencySystem::CurrencyType type);
    CurrencySystem::CurrencyType CurrencyType() const { return _currencyType; }

private:
    CurrencySystem::CurrencyType _currencyType = CurrencySystem::CurrencyType::Default;
};

namespace Customization {

class BaseCustomizationCellLayout : public Component {
public:
    static void Describe(Fields<BaseCustomizationCellLayout>& fields);
    virtual ShopSystem::CostType LayoutType() const = 0;
    virtual void Initialize(ShopSystem::CostValue* cost) = 0;
    virtual void SetState(ShopCellState state, bool immediately) = 0;
};

class GameCurrencyLayout final : public BaseCustomizationCellLayout {
public:
    static void Describe(Fields<GameCurrencyLayout>& fields);
    Ref<PriceLabel> priceLabel;
    ShopSystem::CostType LayoutType() const override { return ShopSystem::CostType::Currency; }
    void Initialize(ShopSystem::CostValue* cost) override;
    void SetState(ShopCellState state, bool immediately) override;
};

class RewardLayout final : public BaseCustomizationCellLayout {
public:
    static void Describe(Fields<RewardLayout>& fields);
    Ref<Bralkit::UiSystem::ViewAnimation> priceLabelAnimation;
    ShopSystem::CostType LayoutType() const override { return ShopSystem::CostType::RewardedVideo; }
    void Initialize(ShopSystem::CostValue*) override {}
    void SetState(ShopCellState state, bool immediately) override;
};

class LevelCompleteLayout final : public BaseCustomizationCellLayout {
public:
    static void Describe(Fields<LevelCompleteLayout>& fields);
    std::vector<Ref<Text>> progressTexts;
    Ref<UiImage> progressImage;  // filled by the part done
    Ref<UiImage> inversedImage;  // filled by the part still to go
    Ref<Bralkit::UiSystem::ViewAnimation> priceLabelAnimation;
    ShopSystem::CostType LayoutType() const override { return ShopSystem::CostType::LevelCompleted; }
    void Initialize(ShopSystem::CostValue* cost) override;
    void SetState(ShopCellState state, bool immediately) override;
};

}  // namespace Customization
}  // namespace ScreenSystem
