/*
 * Lets the player browse a vehicle's skins, see one on the preview, and equip or buy it. A tapped
 * cell raises its signal, the list remembers the cell and glides to it, and the screen dresses the
 * preview and shows the button that fits the cell's state. That button equips an open skin or buys
 * a closed one, which is then equipped too. The list and the screen each keep a selected cell of
 * their own, so a change of vehicle has to clear both. While a purchase awaits its answer, preview
 * and list are blocked.
 */
#include "presentation/customisation/vehicle_customization_screen.h"

#include <algorithm>
#include <cmath>

#include "economy/shop/cost_value.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/custom_scroll_rect.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/vehicle_preview.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/base_currency_counter.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace VehicleCustomizationSystem {
namespace {

using ScreenSystem::ShopCellState;
using ScreenSystem::Customization::BaseCustomizationCellLayout;
using ShopSystem::CostValue;
using ShopSystem::ShopManager;
using ShopSystem::VehicleCustomizeShopItem;
using Veltweens::VeltweenState;

/// s the skin list takes to glide to a cell.
constexpr float MoveTime = 0.2f;
/// s the money counter counts down after a purchase.
constexpr float CounterTime = 0.35f;

// An animation that is not assigned is skipped, so callers pass their references without checking.
// The empty callback means that nothing waits for the end.
void ShowAnimation(Bralkit::UiSystem::ViewAnimation* animation, bool shown, bool immediately) {
    if (!animation) return;
    if (shown) {
        animation->Show(immediately, {});
    } else {
        animation->Hide(immediately, {});
    }
}

// Null when there is no UI manager or it has no counter for this currency, so callers check the
// result.
ScreenSystem::BaseCurrencyCounter* MoneyCounter() {
    auto* interface = ScreenSystem::UiManager::InstanceIfExist();
    ScreenSystem::BaseCurrencyCounter* counter = nullptr;
    if (!interface || !interface->TryGetCurrencyCounter(CurrencySystem::CurrencyType::Default, counter)) return nullptr;
    return counter;
}

}  // namespace

// ---- cell ----------------------------------------------------------------------------------------------------------

void VehicleSkinCell::Describe(Fields<VehicleSkinCell>& fields) {
    fields.Inherit<AnimatedButton>();
    fields.Optional("selectAnimation", &VehicleSkinCell::selectAnimation);
    fields.Optional("equipAnimation", &VehicleSkinCell::equipAnimation);
    fields.Optional("unlockAnimation", &VehicleSkinCell::unlockAnimation);
    fields.Optional("openSpriteImage", &VehicleSkinCell::openSpriteImage);
    fields.Optional("skinName", &VehicleSkinCell::skinName);
    fields.Optional("cellLayouts", &VehicleSkinCell::cellLayouts);
    fields.Optional("closedColor", &VehicleSkinCell::closedColor);
}

void VehicleSkinCell::OnCreate() {
    AnimatedButton::OnCreate();
    _click = OnClick().Add(this, [this] { _onCellClick.Raise(*this); });
}

void VehicleSkinCell::OnDestroy() {
    // Listeners are dropped before the base class is torn down, so the cell cannot report a click
    // any more.
    _onCellClick.RemoveAll();
    AnimatedButton::OnDestroy();
}

// The item and the layout are cleared before SetState on purpose: the old layout is not told of
// the new state, and without an item the picture gets its plain white tint. State None then
// empties the picture and hides the cell at once.
void VehicleSkinCell::Reset() {
    _shopItem = nullptr;
    _costValue = nullptr;
    _currentLayout = nullptr;
    for (const Ref<BaseCustomizationCellLayout>& layout : cellLayouts) {
        if (layout) layout->Host().SetActive(false);
    }
    SetState(ShopCellState::None, true);
}

void VehicleSkinCell::Initialize(VehicleCustomizeShopItem& item) {
    // A reused cell would otherwise keep the last skin's state, price and button.
    Reset();
    _shopItem = &item;
    if (UiModel* picture = openSpriteImage.Get()) picture->model = item.IconSprite();
    if (Text* name = skinName.Get()) {
        const std::string* variant =
            TypeOf<VehicleVariantType>().EnumName(static_cast<int64_t>(item.VehicleVariantType()));
        // The key is "skin_" and the variant's enum name; a value without a name falls back to
        // "skin_Default". Without the localisation service the key itself is shown.
        const std::string key = "skin_" + (variant ? *variant : std::string("Default"));
        const auto* sdk = Managers::OvraKitManager::InstanceIfExist();
        name->SetText(sdk ? sdk->GetLocalization(key) : key);
    }
    ShopSystem::CostValue* cost = nullptr;
    // When the controller gives no answer about the price, the cell stays as Reset left it:
    // hidden, in state None. An answer with a null cost is different: the cell goes on without a
    // layout, and UpdateState decides between open and locked.
    if (!VehicleCustomizeController::Instance().TryGetCustomizeCostValue(item, cost)) return;
    _costValue = cost;
    if (cost) {
        // The layout is chosen by the kind of price, so a money price gets the layout whose
        // LayoutType is Currency. If none fits, the cell is logged and stays hidden.
        auto layout = std::find_if(cellLayouts.begin(), cellLayouts.end(),
                                   [cost](const auto& each) { return each && each->LayoutType() == cost->CostType(); });
        if (layout == cellLayouts.end()) {
            Log::Error("NOT FOUND LAYOUT TO: {}", item.Path());
            return;
        }
        _currentLayout = *layout;
        (*layout)->Host().SetActive(true);
        (*layout)->Initialize(cost);
    }
    // This comes after the layout is active and initialised, because SetState passes the state on
    // to _currentLayout.
    UpdateState();
    // The cell of the skin in use clicks itself, so a freshly built list starts with that skin
    // selected in the list, on the preview and on the button. It relies on MakeCell having
    // attached the list's handler before.
    if (CurrentState.Get() == ShopCellState::Equipped) _onCellClick.Raise(*this);
    Show(false);
}

void VehicleSkinCell::UpdateState() {
    const VehicleCustomizeShopItem* item = _shopItem.Get();
    if (!item) return;
    ShopCellState state = ShopCellState::Purchasable;
    // The order of the checks matters: the skin in use is normally open as well, and must come out
    // as Equipped. The controller is asked each time, so after a change of skin every cell has to
    // be updated, not only the new one.
    if (item->VehicleVariantType() ==
        VehicleCustomizeController::Instance().GetCurrentVehicleVariantType(item->VehicleType())) {
        state = ShopCellState::Equipped;
    } else if (item->IsOpen()) {
        state = ShopCellState::Opened;
    } else if (!_costValue) {
        // Closed with no price: nothing can open it, and buying it would cost nothing.
        state = ShopCellState::Locked;
    }
    SetState(state, false);
}

// Brings the price layout, the two animations and the picture in line with the state, and stores
// the state at the end, once the look is set.
void VehicleSkinCell::SetState(ShopCellState state, bool immediately) {
    if (BaseCustomizationCellLayout* layout = _currentLayout.Get()) layout->SetState(state, immediately);
    switch (state) {
        case ShopCellState::Equipped:
            // The unlocked look is put on without a transition, so that after a purchase only the
            // equip mark is seen animating.
            ShowAnimation(unlockAnimation.Get(), true, true);
            ShowAnimation(equipAnimation.Get(), true, immediately);
            break;
        case ShopCellState::Opened:
            ShowAnimation(unlockAnimation.Get(), true, immediately);
            ShowAnimation(equipAnimation.Get(), false, immediately);
            break;
        case ShopCellState::Purchasable:
        case ShopCellState::Locked:
            // A closed skin has neither mark. The animations are reset rather than hidden, which
            // leaves nothing of an earlier state running on a reused cell.
            if (auto* animation = unlockAnimation.Get()) animation->ResetAnimation();
            if (auto* animation = equipAnimation.Get()) animation->ResetAnimation();
            break;
        case ShopCellState::None:
        case ShopCellState::Empty:
            if (UiModel* picture = openSpriteImage.Get()) picture->model = nullptr;
            ShowAnimation(equipAnimation.Get(), false, true);
            ShowAnimation(unlockAnimation.Get(), true, true);
            Hide(true);
            break;
    }
    const VehicleCustomizeShopItem* item = _shopItem.Get();
    if (UiModel* picture = openSpriteImage.Get()) {
        // The tint follows IsOpen and not the state, so a skin that is in use or merely opened has
        // its full colours, and one still for sale or locked gets closedColor.
        picture->color = !item || item->IsOpen() ? Color{1, 1, 1, 1} : closedColor;
    }
    CurrentState.Set(state);
}

void VehicleSkinCell::Select() {
    ShowAnimation(selectAnimation.Get(), true, false);
}

void VehicleSkinCell::UnSelect(bool immediately) {
    ShowAnimation(selectAnimation.Get(), false, immediately);
}

// ---- list ----------------------------------------------------------------------------------------------------------

void VehicleSkinScrollbar::Describe(Fields<VehicleSkinScrollbar>& fields) {
    fields.Inherit<View>();
    fields.Optional("scrollRect", &VehicleSkinScrollbar::scrollRect);
    fields.Required("cellsRoot", &VehicleSkinScrollbar::cellsRoot);
    fields.Required("skinCellTemplate", &VehicleSkinScrollbar::skinCellTemplate);
    fields.Optional("updateAnimation", &VehicleSkinScrollbar::updateAnimation);
}

void VehicleSkinScrollbar::OnDestroy() {
    _move.Kill();
    _onChangeVariant.RemoveAll();
}

// To be called once, since each call adds its listeners again. The update animation's end state is
// the moment the cells are swapped: UpdateSkins plays it forward, RebuildCells runs at the end and
// plays it backward.
void VehicleSkinScrollbar::Initialize() {
    if (auto* animation = updateAnimation.Get()) {
        _subscriptions.push_back(animation->onSetEndState.listeners.Add(this, [this] { RebuildCells(); }));
    }
    if (CustomScrollRect* scroll = scrollRect.Get()) {
        _subscriptions.push_back(scroll->OnStartMovement().Add(this, [this] { StartScroll(); }));
        _subscriptions.push_back(scroll->OnStopMovement().Add(this, [this] { FinishScroll(); }));
    }
}

void VehicleSkinScrollbar::UpdateVehicleSkins(VehicleType vehicle) {
    // The same vehicle again leaves the list alone, so a purchase does not reorder the cells under
    // the player's finger.
    if (vehicle == _currentVehicle) return;
    _currentVehicle = vehicle;
    UpdateSkins();
}

void VehicleSkinScrollbar::UpdateSkins() {
    std::vector<VehicleCustomizeShopItem*> skins = ShopManager::Instance().GetVehicleCustomizeShopItem(_currentVehicle);
    // The default skin comes first, then the open ones, then the closed. The stable sort keeps the
    // shop's order within a group: closed A, open B, default D, open C become D, B, C, A.
    auto group = [](const VehicleCustomizeShopItem* skin) {
        if (skin->VehicleVariantType() == VehicleVariantType::Default) return 0;
        return skin->IsOpen() ? 1 : 2;
    };
    std::stable_sort(skins.begin(), skins.end(), [&](const auto* a, const auto* b) { return group(a) < group(b); });
    _shopItems.assign(skins.begin(), skins.end());
    if (auto* animation = updateAnimation.Get()) {
        // With an animation the cells still show the previous skins until its end state calls
        // RebuildCells; only _shopItems is new by now.
        animation->PlayForward();
    } else {
        RebuildCells();
    }
}

VehicleSkinCell* VehicleSkinScrollbar::MakeCell() {
    const Template* original = skinCellTemplate.Get();
    UiRect* root = cellsRoot.Get();
    if (!original || !root) return nullptr;
    auto* cell = GetWorld().Instantiate(*original, &root->Host()).Find<VehicleSkinCell>();
    if (!cell) return nullptr;
    // The handler is attached once, when the cell is made, and stays through all reuse of the
    // cell, so it must go by the clicked cell and not by a skin.
    _subscriptions.push_back(cell->OnCellClick().Add(this, [this](VehicleSkinCell& clicked) {
        if (_isBlocked) return;
        _selectedCell = &clicked;
        const auto* animation = updateAnimation.Get();
        // The list glides only when it is at rest. During the update animation RebuildCells sets
        // the position itself, and during a scroll the finger has the list.
        if ((!animation || animation->CurrentState() == VeltweenState::BeginState) && !_isScrollActive) {
            MoveTo(GetTargetOffset());
        }
        // The choice is reported even when the list does not glide.
        _onChangeVariant.Raise(clicked);
    }));
    return cell;
}

void VehicleSkinScrollbar::RebuildCells() {
    for (const Ref<VehicleSkinCell>& cell : _vehicleSkinCells) {
        if (cell) cell->UnSelect(true);
    }
    const size_t count = _shopItems.size();
    for (size_t i = 0; i < _vehicleSkinCells.size(); ++i) {
        // Surplus cells are switched off and kept for a later vehicle: going from 6 skins to 4
        // leaves two inactive, and going back to 6 makes none.
        if (_vehicleSkinCells[i]) _vehicleSkinCells[i]->Host().SetActive(i < count);
    }
    while (_vehicleSkinCells.size() < count) {
        VehicleSkinCell* cell = MakeCell();
        if (!cell) return;
        _vehicleSkinCells.emplace_back(cell);
    }
    for (size_t i = 0; i < count; ++i) {
        // All cells must be active and have their click handler by now, because Initialize shows
        // the cell and may raise its click at once.
        if (VehicleCustomizeShopItem* skin = _shopItems[i].Get()) _vehicleSkinCells[i]->Initialize(*skin);
    }
    const float step = CellSize + CellOffset;
    // A row narrower than the view would be pushed to its left edge: it takes the view's width and stays centred.
    const CustomScrollRect* scroll = scrollRect.Get();
    const UiRect* view = scroll ? (scroll->viewport ? scroll->viewport.Get() : scroll->Host().Find<UiRect>()) : nullptr;
    const float least = view ? view->RectSize().x : 0;
    // With cells of 200 and gaps of 20, for example, four skins give 4 * 220 + 20 = 900, which
    // leaves one gap at each end of the row.
    if (UiRect* root = cellsRoot.Get()) root->size.x = std::max(float(count) * step + CellOffset, least);
    for (size_t i = 0; i < count; ++i) {
        if (auto* rect = _vehicleSkinCells[i]->Host().Find<UiRect>()) {
            // Cells are laid out symmetrically around the root's centre. For four cells and a step
            // of 220 the factors are -1.5, -0.5, 0.5 and 1.5, so x runs -330, -110, 110, 330.
            rect->position = {(float(i) - (float(count) - 1) / 2) * step, 0};
        }
    }
    // The equipped cell's click during Initialize may have started a glide towards an offset
    // worked out from the old layout. It is stopped, and the root jumps to the offset that follows
    // from the new positions.
    _move.Kill();
    if (UiRect* root = cellsRoot.Get()) root->position.x = GetTargetOffset();
    if (auto* animation = updateAnimation.Get()) animation->PlayBackward();
}

// The cells in use, in skin order. The pool may be longer than the list of skins, so cells beyond
// the number of skins are left out.
std::vector<VehicleSkinCell*> VehicleSkinScrollbar::Cells() const {
    std::vector<VehicleSkinCell*> cells;
    for (size_t i = 0; i < std::min(_shopItems.size(), _vehicleSkinCells.size()); ++i) {
        if (_vehicleSkinCells[i]) cells.push_back(_vehicleSkinCells[i].Get());
    }
    return cells;
}

float VehicleSkinScrollbar::GetTargetOffset() const {
    const std::vector<VehicleSkinCell*> cells = Cells();
    const VehicleSkinCell* selected = _selectedCell.Get();
    // Up to two cells, or no selection, stay centred. The limits below also need three cells: with
    // two, cells[1] lies right of cells[0] and std::clamp would get a lower bound above its upper
    // one.
    if (cells.size() < 3 || !selected) return 0;
    auto x = [](const VehicleSkinCell* cell) {
        const auto* rect = cell->Host().Find<UiRect>();
        return rect ? rect->position.x : 0.0f;
    };
    // Moving the root by -x centres the selected cell, but no further than the second cell from
    // either end. With five cells and a step of 220 the limits are -220 and 220: the first cell,
    // at -440, asks for 440 and gets 220, while the middle one gets 0.
    return std::clamp(-x(selected), x(cells[1]), x(cells[cells.size() - 2]));
}

void VehicleSkinScrollbar::UpdateCellsState() {
    // All cells in use are updated, because equipping one skin also changes the state of the cell
    // that was equipped before.
    for (VehicleSkinCell* cell : Cells()) cell->UpdateState();
}

void VehicleSkinScrollbar::MoveTo(float x, CustomScrollRect* stopAfter) {
    // Only one glide runs at a time, and the new one starts from wherever the last one had brought
    // the root.
    _move.Kill();
    UiRect* root = cellsRoot.Get();
    if (!root) return;
    Ref<UiRect> moved = root;
    Ref<CustomScrollRect> stopped = stopAfter;
    _move = Tween(this, root->position.x, x, MoveTime,
                  [moved](float at) {
                      if (UiRect* rect = moved.Get()) rect->position.x = at;
                  })
                .SetEase(Ease::OutQuad)
                .OnComplete([stopped] {
                    // The scroll is stopped again at the end of the glide when a rect was passed,
                    // as FinishScroll does; the glide after a tap passes none.
                    if (CustomScrollRect* scroll = stopped.Get()) scroll->StopMovement();
                });
}

void VehicleSkinScrollbar::StartScroll() {
    _isScrollActive = true;
    // A glide still running would write the root's position against the player's drag.
    _move.Kill();
}

void VehicleSkinScrollbar::FinishScroll() {
    _isScrollActive = false;
    CustomScrollRect* scroll = scrollRect.Get();
    if (scroll) scroll->StopMovement();
    const std::vector<VehicleSkinCell*> cells = Cells();
    if (cells.empty()) return;
    float target = 0;
    if (cells.size() >= 3) {
        // Scrolling re-centres the list on a cell; it never chooses a skin.
        const float normalized = scroll ? scroll->NormalizedPosition().x : 0;
        // The scroll position from 0 to 1 is turned into the nearest cell: 0.6 over five cells is
        // 0.6 * 4 = 2.4, so index 2.
        const int index = static_cast<int>(std::nearbyint(normalized * float(cells.size() - 1)));
        // Only the list's own selection changes and _onChangeVariant is not raised, so the screen
        // keeps its cell, its preview and its button.
        _selectedCell = cells[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(cells.size()) - 2))];
        target = GetTargetOffset();
    }
    MoveTo(target, scroll);
}

// Raises no signal, so the screen has to drop its own selected cell itself.
void VehicleSkinScrollbar::ClearSelection() {
    if (VehicleSkinCell* cell = _selectedCell.Get()) cell->UnSelect(true);
    _selectedCell = nullptr;
}

// Both ways of acting on the list are closed: the flag makes the cells' click handler return
// early, and the scroll rect stops taking input.
void VehicleSkinScrollbar::SetBlocked(bool blocked) {
    _isBlocked = blocked;
    if (CustomScrollRect* scroll = scrollRect.Get()) scroll->SetEnableInput(!blocked);
}

// ---- screen --------------------------------------------------------------------------------------------------------

void VehicleCustomizationScreen::Describe(Fields<VehicleCustomizationScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Required("exitButton", &VehicleCustomizationScreen::exitButton);
    fields.Required("preview", &VehicleCustomizationScreen::preview);
    fields.Required("buttonController", &VehicleCustomizationScreen::buttonController);
    fields.Required("vehicleSkinScrollbar", &VehicleCustomizationScreen::vehicleSkinScrollbar);
}

void VehicleCustomizationScreen::OnCreate() {
    Screen::OnCreate();
    if (auto* music = Game::Audio::BackgroundMusicController::InstanceIfExist()) {
        music->SwitchMusic(Game::Audio::BackgroundMusicController::MusicType::Main, false);
    }
    Game::Vehicle::VehicleSoundSettings::Instance().StopSound();
    if (auto* exit = exitButton.Get()) {
        _subscriptions.push_back(exit->OnClick().Add(this, [this] { ExitButton_OnClick(); }));
    }
    if (VehiclePreview* stage = preview.Get()) {
        _subscriptions.push_back(
            stage->OnVehicleChange().Add(this, [this](VehicleType type) { Preview_OnVehicleChange(type); }));
    }
    if (auto* kit = buttonController.Get()) {
        _subscriptions.push_back(kit->OnButtonClick.Add(this, [this] { OnActionClick(); }));
    }
    if (ScreenSystem::BaseCurrencyCounter* counter = MoneyCounter()) {
        counter->ResetAnimation();
        counter->ForceUpdateValue();
        counter->Show(true);
    }
    if (VehicleSkinScrollbar* list = vehicleSkinScrollbar.Get()) {
        _subscriptions.push_back(
            list->OnChangeVariant().Add(this, [this](VehicleSkinCell& cell) { ChangeVehicleSkin(cell); }));
    }
}

void VehicleCustomizationScreen::OnShowFinish(bool immediately, Callback callback) {
    if (auto* exit = exitButton.Get()) exit->Show(false);
    Screen::OnShowFinish(immediately, callback);
}

void VehicleCustomizationScreen::Initialize(VehicleType vehicle) {
    if (VehiclePreview* stage = preview.Get()) stage->Initialize(vehicle);
    if (auto* kit = buttonController.Get()) kit->Initialize();
    if (VehicleSkinScrollbar* list = vehicleSkinScrollbar.Get()) list->Initialize();
    // The wallet can change while a cell is selected, for example through a reward, so the button
    // is shown again for the same cell and price.
    _subscriptions.push_back(
        CurrencySystem::CurrencyData::Instance().OnUpdate().Add(this, [this] { RefreshButton(); }));
}

void VehicleCustomizationScreen::OnActionClick() {
    VehicleSkinCell* cell = _selectedCell.Get();
    if (!cell || _isPurchasePending) return;
    // Only these two states have an action. A cell that is equipped, locked or empty ignores the
    // press, as does any cell while a purchase is pending.
    switch (cell->CurrentState.Get()) {
        case ShopCellState::Opened: EquipCell(*cell); break;
        case ShopCellState::Purchasable: BuyCell(*cell); break;
        default: break;
    }
}

void VehicleCustomizationScreen::EquipCell(VehicleSkinCell& cell) {
    if (VehicleCustomizeShopItem* item = cell.ShopItem()) EquipItem(*item);
}

void VehicleCustomizationScreen::EquipItem(VehicleCustomizeShopItem& item) {
    // The controller has to know the new variant first, because UpdateCellsState asks it which
    // skin is in use. The old cell then turns from Equipped to Opened and the new one to Equipped,
    // which needs no button.
    VehicleCustomizeController::Instance().SetCurrentVehicleVariantType(item.VehicleType(), item.VehicleVariantType());
    if (VehicleSkinScrollbar* list = vehicleSkinScrollbar.Get()) list->UpdateCellsState();
    if (auto* kit = buttonController.Get()) kit->HideButtons(false);
}

void VehicleCustomizationScreen::BuyCell(VehicleSkinCell& cell) {
    VehicleCustomizeShopItem* item = cell.ShopItem();
    CostValue* cost = cell.CostValue();
    ShopManager& shop = ShopManager::Instance();
    if (!item || !shop.CanPurchase(cost, *item)) return;
    const ShopSystem::CostType type = cost->CostType();
    // An advert answers frames later: until then nothing may change what it answers for.
    SetPurchasePending(true);
    // The block is already on when Buy is called. Were it set afterwards, an answer given within
    // the call would clear it first and leave the screen blocked for good.
    shop.Buy(*item, cost, ShopSystem::PurchaseCallback(this, [this, type](const ShopSystem::PurchaseResult& result) {
        // The block is lifted for every answer, failed or refused ones included, before the result
        // is looked at.
        SetPurchasePending(false);
        if (result.purchaseResultState != ShopSystem::PurchaseResultState::OK) return;
        // The skin to equip is taken from the result and not from the cell. The cast gives null
        // for an item of another kind, and then nothing is equipped.
        auto* bought = dynamic_cast<VehicleCustomizeShopItem*>(result.shopContentItem);
        if (!bought) return;
        EquipItem(*bought);
        ScreenSystem::BaseCurrencyCounter* counter = MoneyCounter();
        // Only a money price counts the counter down and plays the purchase feedback; a skin paid
        // for with an advert is just equipped.
        if (type == ShopSystem::CostType::Currency && counter) {
            Game::Audio::GameFeedbacks::Instance().PlayBuyItemFeedback();
            counter->UpdateValue(0, CounterTime);
        }
    }));
}

void VehicleCustomizationScreen::SetPurchasePending(bool pending) {
    // The flag guards the screen's own handlers (action button, change of skin, exit), while the
    // preview and the list are told to block themselves.
    _isPurchasePending = pending;
    if (VehiclePreview* stage = preview.Get()) stage->SetBlocked(pending);
    if (VehicleSkinScrollbar* list = vehicleSkinScrollbar.Get()) list->SetBlocked(pending);
}

void VehicleCustomizationScreen::ChangeVehicleSkin(VehicleSkinCell& cell) {
    if (_isPurchasePending) return;
    VehicleCustomizeShopItem* item = cell.ShopItem();
    // Skin and cell are compared separately because cells are reused: after a change of vehicle
    // the same cell can stand for another skin, and the preview must follow the skin. Tapping the
    // selected skin again does not dress the preview twice.
    if (item && item != _selectedShopItem.Get()) {
        _selectedShopItem = item;
        if (VehiclePreview* stage = preview.Get()) stage->ChangeVehicleSkin(item->VehicleVariantType());
    }
    if (&cell != _selectedCell.Get()) {
        if (VehicleSkinCell* old = _selectedCell.Get()) old->UnSelect(false);
        _selectedCell = &cell;
        cell.Select();
    }
    // Done even when nothing changed above, since the state of the same cell may be a different
    // one by now.
    RefreshButton();
}

void VehicleCustomizationScreen::RefreshButton() {
    auto* kit = buttonController.Get();
    const VehicleSkinCell* cell = _selectedCell.Get();
    if (!kit || !cell) return;
    const ShopCellState state = cell->CurrentState.Get();
    // An open skin gets its button with or without a price; one for sale needs a price to show. In
    // the other states, such as Equipped or Locked, the buttons are hidden.
    if (state == ShopCellState::Opened || (state == ShopCellState::Purchasable && cell->CostValue())) {
        kit->ShowButton(state, cell->CostValue());
    } else {
        kit->HideButtons(false);
    }
}

void VehicleCustomizationScreen::Preview_OnVehicleChange(VehicleType vehicle) {
    // Forgotten even when the vehicle turns out to be the same, so the next tap dresses the
    // preview again.
    _selectedShopItem = nullptr;
    VehicleSkinScrollbar* list = vehicleSkinScrollbar.Get();
    if (!list || vehicle == list->CurrentVehicle()) return;
    // The last vehicle's cell and its button must not stay live over the new vehicle's skins.
    if (VehicleSkinCell* old = _selectedCell.Get()) old->UnSelect(true);
    _selectedCell = nullptr;
    // Both selections are cleared before the list is updated. Without an update animation the
    // cells are rebuilt inside UpdateVehicleSkins, where the equipped one selects itself, and
    // clearing afterwards would undo that.
    list->ClearSelection();
    if (auto* kit = buttonController.Get()) kit->HideButtons(true);
    list->UpdateVehicleSkins(vehicle);
}

void VehicleCustomizationScreen::ExitButton_OnClick() {
    // Leaving waits until a purchase has been answered, and happens once: a second press must not
    // create the level twice.
    if (_isPurchasePending || _isLeaving) return;
    _isLeaving = true;
    if (auto* exit = exitButton.Get()) exit->OnClick().RemoveAll();
    auto* transitions = ScreenSystem::TransitionManager::InstanceIfExist();
    // Turns the main camera back on, creates the mission level and then offers an interstitial,
    // each step only if its manager exists. It is handed to the fade, or run directly when there
    // is no transition manager, so the player can get out either way.
    auto leave = [] {
        auto* cameras = Game::CameraSystem::CameraController::InstanceIfExist();
        if (Camera* camera = cameras ? cameras->MainCamera() : nullptr) camera->SetEnabled(true);
        if (auto* game = Core::GameManager::InstanceIfExist()) game->CreateCurrentMissionLevel();
        if (auto* sdk = Managers::OvraKitManager::InstanceIfExist()) {
            sdk->TryShowInterstitial(ExitInterstitial,
                                     OvraKitGameConfig::Current().levelRestartCustomizationInterstitialDelay);
        }
    };
    if (!transitions) {
        leave();
        return;
    }
    transitions->Show(ScreenSystem::TransitionType::Fade, false, Callback(this, leave));
}

}  // namespace VehicleCustomizationSystem
