/*
 * Fills in the price part of a shop cell and shows or hides it as the cell's state changes. The
 * cell picks the layout whose LayoutType matches its item's cost, calls Initialize with that cost,
 * then SetState on each change of state. Initialize casts the cost to the one kind its layout can
 * read and leaves the labels untouched when the cast fails; the advert layout has nothing to fill
 * in. SetState only moves the look between shown and hidden and never reads the cost again, so a
 * changed price or level needs a new Initialize.
 */
#include "presentation/customisation/customization_cell_layouts.h"

#include "economy/shop/cost_value.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/ui_system/view_animation.h"

namespace ScreenSystem {
namespace {

/// Shown only while the item can be bought; a locked cell hides it at once.
void ShowWhilePurchasable(Bralkit::UiSystem::ViewAnimation* look, ShopCellState state, bool immediately) {
    if (!look) return;
    if (state == ShopCellState::Purchasable) {
        look->Show(immediately, {});
    } else {
        look->Hide(immediately || state == ShopCellState::Locked, {});
    }
}

}  // namespace

void PriceLabel::CurrencyIcon::Describe(Fields<CurrencyIcon>& fields) {
    fields.Optional("type", &CurrencyIcon::type);
    fields.Optional("iconObject", &CurrencyIcon::iconObject);
}

void PriceLabel::Describe(Fields<PriceLabel>& fields) {
    fields.Inherit<View>();
    fields.Optional("textLabel", &PriceLabel::textLabel);
    fields.Optional("icons", &PriceLabel::icons);
}

void PriceLabel::SetPrice(int value) {
    if (Text* text = textLabel.Get()) text->SetText(Bralkit::Extensions::IntExtensions::ToKFormat(value));
}

// Visits every icon, not just the matching one, so the icon of the former currency goes dark when
// a cell is reused. A currency without an entry in `icons` leaves them all inactive, and the
// amount then stands alone.
void PriceLabel::SetCurrencyType(CurrencySystem::CurrencyType type) {
    _currencyType = type;
    for (const CurrencyIcon& icon : icons) {
        if (SceneObject* object = icon.iconObject.Get()) object->SetActive(icon.type == type);
    }
}

namespace Customization {

void BaseCustomizationCellLayout::Describe(Fields<BaseCustomizationCellLayout>& fields) {
    fields.Inherit<Component>();
}

void GameCurrencyLayout::Describe(Fields<GameCurrencyLayout>& fields) {
    fields.Inherit<BaseCustomizationCellLayout>();
    fields.Optional("priceLabel", &GameCurrencyLayout::priceLabel);
}

// A null cost fails the cast just as one of another kind does, and the label keeps its former
// amount and icon.
void GameCurrencyLayout::Initialize(ShopSystem::CostValue* cost) {
    const auto* price = dynamic_cast<const ShopSystem::CurrencyCostValue*>(cost);
    PriceLabel* label = priceLabel.Get();
    if (!price || !label) return;
    label->SetPrice(price->currencyValue);
    label->SetCurrencyType(price->currencyType);
}

// The same rule as ShowWhilePurchasable, written out because a PriceLabel is a View and takes no
// continuation here.
void GameCurrencyLayout::SetState(ShopCellState state, bool immediately) {
    PriceLabel* label = priceLabel.Get();
    if (!label) return;
    if (state == ShopCellState::Purchasable) {
        label->Show(immediately);
    } else {
        label->Hide(immediately || state == ShopCellState::Locked);
    }
}

void RewardLayout::Describe(Fields<RewardLayout>& fields) {
    fields.Inherit<BaseCustomizationCellLayout>();
    fields.Optional("priceLabelAnimation", &RewardLayout::priceLabelAnimation);
}

void RewardLayout::SetState(ShopCellState state, bool immediately) {
    ShowWhilePurchasable(priceLabelAnimation.Get(), state, immediately);
}

void LevelCompleteLayout::Describe(Fields<LevelCompleteLayout>& fields) {
    fields.Inherit<BaseCustomizationCellLayout>();
    fields.Optional("progressTexts", &LevelCompleteLayout::progressTexts);
    fields.Optional("progressImage", &LevelCompleteLayout::progressImage);
    fields.Optional("inversedImage", &LevelCompleteLayout::inversedImage);
    fields.Optional("priceLabelAnimation", &LevelCompleteLayout::priceLabelAnimation);
}

void LevelCompleteLayout::Initialize(ShopSystem::CostValue* cost) {
    const auto* price = dynamic_cast<const ShopSystem::LevelCompletedCostValue*>(cost);
    if (!price) return;
    // Read once here: progress made later does not reach a cell until it is initialised again.
    const int current = Statistics::Instance().LevelIndex().Get();
    for (const Ref<Text>& text : progressTexts) {
        if (text) text->SetText(LevelProgressText(current, price->TargetLevelIndex()));
    }
    // Clamped because the saved index can pass the target: 12 of 10 would give 1.2 and leave -0.2
    // for the inverse image. At 3 of 10 the two images fill 0.3 and 0.7. The text above gets the
    // unclamped numbers.
    const float done = Clamp01(LevelProgress(current, price->TargetLevelIndex()));
    if (UiImage* image = progressImage.Get()) image->fillAmount = done;
    if (UiImage* image = inversedImage.Get()) image->fillAmount = 1 - done;
}

void LevelCompleteLayout::SetState(ShopCellState state, bool immediately) {
    ShowWhilePurchasable(priceLabelAnimation.Get(), state, immediately);
}

}  // namespace Customization
}  // namespace ScreenSystem
