// The vehicle customisation screen: the preview stage above (vehicle_preview.h), the list of the previewed vehicle's
// skins, and the action area of the button kit, which equips an owned skin or buys one with its price. Tapping a cell
// puts its skin on the stage's vehicle at once; equipping saves it, so the next level's vehicle wears it. Leaving
// fades out and rebuilds the current level.
//
// Every cell is set up afresh, so a cell reused for another skin keeps nothing of the last one. A closed skin
// without a price can be neither bought nor equipped. While an advert's answer is awaited the lists, the arrows and
// the way out wait, and the answer equips the skin that was bought, whatever the cell shows by then.
#pragma once

#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/tween/tween.h"
#include "presentation/customisation/customization_button_kit.h"
#include "presentation/screens/screen.h"
#include "vehicles/model/vehicle_type.h"

class Template;
class Text;
class UiModel;
class UiRect;

namespace Bralkit::UiSystem {
class ViewAnimation;
}
namespace ScreenSystem::Customization {
class BaseCustomizationCellLayout;
}
namespace ShopSystem {
class CostValue;
class ShopItemBase;
class VehicleCustomizeShopItem;
}  // namespace ShopSystem
namespace Veltweens {
class VeltweenAnimation;
}

namespace VehicleCustomizationSystem {

class CustomScrollRect;
class VehiclePreview;

/// One skin of the list: its picture, its price in the layout of its kind, and its state.
class VehicleSkinCell final : public ScreenSystem::AnimatedButton {
public:
    static void Describe(Fields<VehicleSkinCell>& fields);

    Ref<Bralkit::UiSystem::ViewAnimation> selectAnimation;
    Ref<Bralkit::UiSystem::ViewAnimation> equipAnimation;
    Ref<Bralkit::UiSystem::ViewAnimation> unlockAnimation;
    Ref<UiModel> openSpriteImage;
    Ref<Text> skinName;  // the skin's name, "skin_" + its variant's name
    std::vector<Ref<ScreenSystem::Customization::BaseCustomizationCellLayout>> cellLayouts;
    Color closedColor{0.55f, 0.59f, 0.66f, 1};  // the picture's grey look while the skin is not owned

    ReactiveProperty<ScreenSystem::ShopCellState> CurrentState{ScreenSystem::ShopCellState::None};
    Event<VehicleSkinCell&>& OnCellClick() { return _onCellClick; }

    void Initialize(ShopSystem::VehicleCustomizeShopItem& item);
    void UpdateState();
    void SetState(ScreenSystem::ShopCellState state, bool immediately);
    void Select();
    void UnSelect(bool immediately);

    ShopSystem::VehicleCustomizeShopItem* ShopItem() const { return _shopItem.Get(); }
    ShopSystem::CostValue* CostValue() const { return _costValue.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Nothing of the skin the cell showed before.
    void Reset();

    Ref<ShopSystem::VehicleCustomizeShopItem> _shopItem;
    Ref<ScreenSystem::Customization::BaseCustomizationCellLayout> _currentLayout;
    Ref<ShopSystem::CostValue> _costValue;
    Subscription _click;
    Event<VehicleSkinCell&> _onCellClick;
};

/// The list of the previewed vehicle's skins: the own skin first, then the owned ones, then the rest.
class VehicleSkinScrollbar final : public Bralkit::UiSystem::View {
public:
    static constexpr float CellSize = 200;
    static constexpr float CellOffset = 50;

    static void Describe(Fields<VehicleSkinScrollbar>& fields);

    Ref<CustomScrollRect> scrollRect;
    Ref<UiRect> cellsRoot;
    Ref<Template> skinCellTemplate;
    /// Hides the list while it is rebuilt and shows it again.
    Ref<Veltweens::VeltweenAnimation> updateAnimation;

    Event<VehicleSkinCell&>& OnChangeVariant() { return _onChangeVariant; }

    void Initialize();
    void UpdateSkins();
    void UpdateVehicleSkins(VehicleType vehicle);
    void UpdateCellsState();
    void StartScroll();
    void FinishScroll();
    /// No selected cell: the list centres.
    void ClearSelection();
    void SetBlocked(bool blocked);

    VehicleType CurrentVehicle() const { return _currentVehicle; }
    /// The active cells, in the list's order.
    std::vector<VehicleSkinCell*> Cells() const;
    float GetTargetOffset() const;

protected:
    void OnDestroy() override;

private:
    void RebuildCells();
    VehicleSkinCell* MakeCell();
    void MoveTo(float x, CustomScrollRect* stopAfter = nullptr);

    bool _isScrollActive = false;
    bool _isBlocked = false;
    Ref<VehicleSkinCell> _selectedCell;
    VehicleType _currentVehicle = VehicleType::None;
    std::vector<Ref<ShopSystem::VehicleCustomizeShopItem>> _shopItems;
    std::vector<Ref<VehicleSkinCell>> _vehicleSkinCells;
    std::vector<Subscription> _subscriptions;
    TweenHandle _move;
    Event<VehicleSkinCell&> _onChangeVariant;
};

class VehicleCustomizationScreen final : public ScreenSystem::Screen {
public:
    static void Describe(Fields<VehicleCustomizationScreen>& fields);

    static constexpr std::string_view ExitInterstitial = "ad_interstitial_level_restart_customization";

    ScreenSystem::ScreenType Type() const override { return ScreenSystem::ScreenType::VehicleCustomization; }

    Ref<ScreenSystem::AnimatedButton> exitButton;
    Ref<VehiclePreview> preview;
    Ref<ScreenSystem::Customization::CustomizationButtonController> buttonController;
    Ref<VehicleSkinScrollbar> vehicleSkinScrollbar;

    /// The vehicle to preselect: the level's.
    void Initialize(VehicleType vehicle);
    void EquipCell(VehicleSkinCell& cell);
    void BuyCell(VehicleSkinCell& cell);
    void ChangeVehicleSkin(VehicleSkinCell& cell);
    void Preview_OnVehicleChange(VehicleType vehicle);
    void ExitButton_OnClick();

    VehicleSkinCell* SelectedCell() const { return _selectedCell.Get(); }
    bool IsPurchasePending() const { return _isPurchasePending; }

protected:
    void OnCreate() override;
    void OnShowFinish(bool immediately, Callback callback) override;

private:
    void EquipItem(ShopSystem::VehicleCustomizeShopItem& item);
    void OnActionClick();
    void RefreshButton();
    void SetPurchasePending(bool pending);

    Ref<ShopSystem::VehicleCustomizeShopItem> _selectedShopItem;
    Ref<VehicleSkinCell> _selectedCell;
    bool _isPurchasePending = false;
    bool _isLeaving = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace VehicleCustomizationSystem
