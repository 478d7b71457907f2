/*
 * Runs the screen where dashboard decorations are tried on, bought and equipped. A category button
 * hands its category to the group, which builds a view and a sorted, paged model on the first
 * visit and reuses them later. Clicking a cell raises the try-on event and picks the action
 * button; clicking that button equips, unequips or buys according to the cell's state. State is
 * held both in the model and in the cells, so a change must reach both. The screen makes the
 * shared grey materials in OnCreate, before it selects the first category, because cells take them
 * whenever their state is set.
 */
#include "presentation/customisation/dashboard_customization_screen.h"

#include <algorithm>

#include "economy/decor/dashboard_decor_manager.h"
#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "economy/shop/shop_manager.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/dashboard_preview.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/base_currency_counter.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace ScreenSystem::DashboardCustomizationScreen {
namespace {

using Bralkit::UiSystem::View;
using Bralkit::UiSystem::ViewAnimation;
using DashboardDecorSystem::DashboardDecorCollection;
using DashboardDecorSystem::DashboardDecorManager;
using ShopSystem::CostType;

// The property that tells the two grey copies apart: the screen sets it to 0 on `off` and leaves
// `on` as the asset has it.
constexpr std::string_view GrayscaleFactor = "_GrayscaleFactor";
/// How long the money counter takes to count down to what is left after a purchase, s.
constexpr float CounterUpdateTime = 0.35f;

/// The run-time copies of the screen's grey material that every cell's icon takes: shared by the cells of a world.
struct GrayscaleMaterials {
    std::shared_ptr<Material> on;
    std::shared_ptr<Material> off;
};

// Both pointers are null until the screen's OnCreate fills them, and again after its OnDestroy.
// They also stay null when the screen has no grey material assigned.
GrayscaleMaterials& Grayscale() {
    return World::Current().Singleton<GrayscaleMaterials>();
}

void ShowOrHide(ViewAnimation* animation, bool shown, bool immediately) {
    if (!animation) return;
    shown ? animation->Show(immediately, {}) : animation->Hide(immediately, {});
}

// Does nothing when the view is already as wanted, so repeated calls do not restart its animation.
// ShowOrHide has no such check and passes every call on.
void ShowView(View* view, bool shown, bool immediately = false) {
    if (!view || view->IsShown() == shown) return;
    shown ? view->Show(immediately) : view->Hide(immediately);
}

// The 0 for a price not in money never affects the order, as only money-priced cells are sorted by
// this value.
int MoneyPrice(const DashboardDecorationInfo& info) {
    const auto* price = dynamic_cast<const ShopSystem::CurrencyCostValue*>(info.costValue.Get());
    return price ? price->currencyValue : 0;
}

bool IsMoneyPriced(const DashboardDecorationInfo& info) {
    const ShopSystem::CostValue* cost = info.costValue.Get();
    return cost && cost->CostType() == CostType::Currency;
}

}  // namespace

// The page model.

DashboardDecorationCategoryInfo::DashboardDecorationCategoryInfo(DashboardDecorCategory category,
                                                                 DashboardDecorationCategoryView* view, int capacity)
    : _category(category), _view(view) {
    // Stays empty without a manager, and then no cell starts as equipped.
    std::vector<DashboardDecorationType> equipped;
    if (DashboardDecorManager* manager = DashboardDecorManager::Instance()) {
        equipped = manager->GetEquippedTypesOfCategory(category);
    }
    const std::vector<DashboardDecorationInfo> decorations =
        DashboardDecorCollection::Instance().GetInfosInCategory(category);
    // Holds items still to be bought for money, not items already bought. They are kept apart so
    // that they can be sorted by price and placed last.
    std::vector<CellInfo> bought;
    for (const DashboardDecorationInfo& info : decorations) {
        // Every item not yet owned starts as Purchasable, whatever its price. Whether the player
        // can pay is asked only on the click, in Buy.
        CellInfo cell{ShopCellState::Purchasable, info};
        const ShopSystem::ShopItemBase* item = info.shopItem.Get();
        // Tested before IsOpen, so that an equipped item that is also open counts as Equipped.
        if (std::find(equipped.begin(), equipped.end(), info.type) != equipped.end()) {
            cell.state = ShopCellState::Equipped;
        } else if (item && item->IsOpen()) {
            cell.state = ShopCellState::Opened;
        }
        (cell.state == ShopCellState::Purchasable && IsMoneyPriced(info) ? bought : _cells).push_back(cell);
    }
    // Catalogue order is kept within a state and within a price.
    std::stable_sort(_cells.begin(), _cells.end(),
                     [](const CellInfo& a, const CellInfo& b) { return a.state < b.state; });
    std::stable_sort(bought.begin(), bought.end(),
                     [](const CellInfo& a, const CellInfo& b) { return MoneyPrice(a.info) < MoneyPrice(b.info); });
    // The final order is equipped, opened, purchasable by other means than money, then money
    // prices rising. Items at 500, 200 and 200 end the list as 200, 200, 500, the two equal ones
    // in catalogue order.
    _cells.insert(_cells.end(), bought.begin(), bought.end());
    // At least 1, since a step of 0 would keep the loop below from ever advancing.
    const size_t perPage = static_cast<size_t>(std::max(1, capacity));
    // Ten cells at eight per page give pages of eight and two; the min keeps the last slice inside
    // the list.
    for (size_t start = 0; start < _cells.size(); start += perPage) {
        _pages.emplace_back(_cells.begin() + static_cast<std::ptrdiff_t>(start),
                            _cells.begin() + static_cast<std::ptrdiff_t>(std::min(_cells.size(), start + perPage)));
    }
    // An empty category still gets one page, without cells, so the list of pages is never empty.
    if (_pages.empty()) _pages.emplace_back();
}

// Changes the state in place without sorting again, so a cell keeps its position after a purchase
// or an equip. Returns false when the category does not list the type.
bool DashboardDecorationCategoryInfo::SetState(DashboardDecorationType type, ShopCellState state) {
    bool found = false;
    for (CellInfo& cell : _cells) {
        if (cell.info.type == type) cell.state = state, found = true;
    }
    // The pages hold copies of the cells, not references to them. Without this second pass the
    // views, which read the pages, would go on showing the old state.
    for (PageInfo& page : _pages) {
        for (CellInfo& cell : page) {
            if (cell.info.type == type) cell.state = state;
        }
    }
    return found;
}

// A cell.

void DashboardDecorationCell::Describe(Fields<DashboardDecorationCell>& fields) {
    fields.Inherit<AnimatedButton>();
    fields.Optional("selectAnimation", &DashboardDecorationCell::selectAnimation);
    fields.Optional("equipAnimation", &DashboardDecorationCell::equipAnimation);
    fields.Optional("unlockAnimation", &DashboardDecorationCell::unlockAnimation);
    fields.Optional("openSpriteImage", &DashboardDecorationCell::openSpriteImage);
    fields.Optional("cellLayouts", &DashboardDecorationCell::cellLayouts);
}

void DashboardDecorationCell::OnCreate() {
    AnimatedButton::OnCreate();
    _click = Listen(OnClick(), [this] { OnCellClick.Raise(this); });
}

void DashboardDecorationCell::OnDestroy() {
    OnCellClick.RemoveAll();
    _click.Cancel();
    AnimatedButton::OnDestroy();
}

// Also used to refill a cell that showed another item, so everything taken from the former item is
// replaced or cleared. A null decoration empties the cell. The layout has to be chosen and filled
// before SetState, which passes the state on to it.
void DashboardDecorationCell::Initialize(const DashboardDecorationInfo* decoration, ShopCellState state) {
    if (decoration) {
        _type = decoration->type;
        _shopItem = decoration->shopItem;
        _costValue = decoration->costValue;
        if (UiModel* icon = openSpriteImage.Get()) icon->model = _shopItem ? _shopItem->IconSprite() : nullptr;
        const ShopSystem::CostValue* cost = _costValue.Get();
        _layout = nullptr;
        for (const Ref<Customization::BaseCustomizationCellLayout>& layout : cellLayouts) {
            // The first layout of the right kind wins; further ones of that kind are switched off
            // below.
            if (layout && cost && !_layout && layout->LayoutType() == cost->CostType()) _layout = layout;
        }
        // A second pass, because the choice must be final before the others can be switched off.
        // When nothing matched, `_layout` is null and every layout goes inactive.
        for (const Ref<Customization::BaseCustomizationCellLayout>& layout : cellLayouts) {
            if (layout) layout->Host().SetActive(layout == _layout);
        }
        if (Customization::BaseCustomizationCellLayout* layout = _layout.Get()) layout->Initialize(_costValue.Get());
        // A cell that was hidden as Empty, or with its page, has to come back when it gets an item
        // again.
        if (!IsShown()) Show(false);
    } else {
        _type = DashboardDecorationType::None;
        _shopItem = nullptr;
        _costValue = nullptr;
        // Cleared before SetState, so that the layout of the former item is not told about the
        // empty state.
        _layout = nullptr;
    }
    SetState(state, false);
}

// Sets the looks for a state without touching the model or the saved set; callers update those
// themselves.
void DashboardDecorationCell::SetState(ShopCellState state, bool immediately) {
    if (Customization::BaseCustomizationCellLayout* layout = _layout.Get()) layout->SetState(state, immediately);
    switch (state) {
        case ShopCellState::Equipped:
            // Equipped implies unlocked, so the unlock look jumps to its end and only the equip
            // look animates. An item equipped straight after a purchase goes through here without
            // passing Opened.
            ShowOrHide(unlockAnimation.Get(), true, true);
            ShowOrHide(equipAnimation.Get(), true, immediately);
            break;
        case ShopCellState::Opened:
            ShowOrHide(unlockAnimation.Get(), true, immediately);
            ShowOrHide(equipAnimation.Get(), false, immediately);
            break;
        case ShopCellState::Purchasable:
        case ShopCellState::Locked:
            // Neither look belongs to an item the player does not own, so both are reset, whatever
            // `immediately` says.
            for (ViewAnimation* animation : {unlockAnimation.Get(), equipAnimation.Get()}) {
                if (animation) animation->ResetAnimation();
            }
            break;
        case ShopCellState::None:
        case ShopCellState::Empty:
            // With no item to show, the icon is dropped and every change is made at once, since
            // the cell itself is hidden here.
            if (UiModel* icon = openSpriteImage.Get()) icon->model = nullptr;
            ShowOrHide(equipAnimation.Get(), false, true);
            ShowOrHide(unlockAnimation.Get(), true, true);
            if (IsShown()) Hide(true);
            break;
    }
    // Depends on the item rather than on `state`: an open item takes the `off` material and any
    // other the `on` one. An emptied cell has no item and is skipped.
    if (const ShopSystem::ShopItemBase* item = _shopItem.Get(); item && openSpriteImage) {
        openSpriteImage->SetMaterial(item->IsOpen() ? DashboardCustomizationScreen::GrayscaleOffMaterial()
                                                    : DashboardCustomizationScreen::GrayscaleOnMaterial());
    }
    _state = state;
}

void DashboardDecorationCell::SetSelected(bool selected) {
    ShowOrHide(selectAnimation.Get(), selected, false);
}

// A page.

void DashboardDecorationPage::Describe(Fields<DashboardDecorationPage>& fields) {
    fields.Inherit<CustomizationPage>();
    fields.Optional("cellTemplate", &DashboardDecorationPage::cellTemplate);
    fields.Optional("cellParent", &DashboardDecorationPage::cellParent);
}

void DashboardDecorationPage::Initialize(const DashboardDecorationCategoryInfo::PageInfo& page,
                                         DashboardDecorationCategoryView& view) {
    // The cells are made once; a later call only refills them, which keeps their click
    // subscriptions single.
    if (!_cells.empty()) return SetCells(page);
    const Template* cell = cellTemplate.Get();
    if (!cell) {
        Log::Error("{}: a page without its cell template", Host().Path());
        return;
    }
    SceneObject* parent = cellParent ? cellParent.Get() : &Host();
    // Entries beyond the 4 by 2 grid get no cell, as there is no place for them on the page.
    const int count = std::min<int>(static_cast<int>(page.size()), CellsCapacity);
    for (int i = 0; i < count; ++i) {
        SceneObject& made = GetWorld().Instantiate(*cell, parent);
        if (auto* rect = made.Find<UiRect>()) rect->position = GetCellPosition(i);
        auto* shown = made.Find<DashboardDecorationCell>();
        if (!shown) continue;
        shown->Initialize(&page[size_t(i)].info, page[size_t(i)].state);
        // The handler holds the view by reference, so the view has to outlive these subscriptions.
        _clicks.push_back(
            Listen(shown->OnCellClick, [&view](DashboardDecorationCell* clicked) { view.Cell_OnClick(clicked); }));
        _cells.push_back(shown);
    }
}

// Works with the cells the page already has and makes none. A page built with three cells and
// given two entries empties the third.
void DashboardDecorationPage::SetCells(const DashboardDecorationCategoryInfo::PageInfo& page) {
    for (size_t i = 0; i < _cells.size(); ++i) {
        DashboardDecorationCell* cell = _cells[i].Get();
        if (!cell) continue;
        if (i < page.size()) {
            cell->Initialize(&page[i].info, page[i].state);
        } else {
            cell->Initialize(nullptr, ShopCellState::Empty);
        }
    }
}

// The cells have a shown state of their own, so they are hidden along with the page. Initialize
// shows them again when the page is refilled.
void DashboardDecorationPage::OnHideStart(bool immediately, Callback continuation) {
    for (const Ref<DashboardDecorationCell>& cell : _cells) {
        if (cell && cell->IsShown()) cell->Hide(immediately);
    }
    CustomizationPage::OnHideStart(immediately, continuation);
}

// A category's view.

void DashboardDecorationCategoryView::Describe(Fields<DashboardDecorationCategoryView>& fields) {
    fields.Inherit<View>();
    fields.Optional("prevButton", &DashboardDecorationCategoryView::prevButton);
    fields.Optional("nextButton", &DashboardDecorationCategoryView::nextButton);
    fields.Optional("pageCounter", &DashboardDecorationCategoryView::pageCounter);
    fields.Required("buttonController", &DashboardDecorationCategoryView::buttonController);
    fields.Required("scrollView", &DashboardDecorationCategoryView::scrollView);
    fields.Required("pageTemplate", &DashboardDecorationCategoryView::pageTemplate);
    fields.Optional("pageTransform", &DashboardDecorationCategoryView::pageTransform);
}

// One event per world, shared by the views of all categories, so a listener does not need to know
// which view is in front.
Event<DashboardDecorCategory, DashboardDecorationType>& DashboardDecorationCategoryView::OnTryOnDecor() {
    struct TryOnEvent {
        Event<DashboardDecorCategory, DashboardDecorationType> event;
    };
    return World::Current().Singleton<TryOnEvent>().event;
}

// The view keeps a pointer to the model, so the caller must keep the model alive;
// DashboardDecorationGroup does so in its category map. Calling again refreshes the pages without
// making or subscribing anything twice.
void DashboardDecorationCategoryView::Initialize(DashboardDecorationCategoryInfo& model) {
    _model = &model;
    Customization::CustomizationButtonController* controller = buttonController.Get();
    PagedScrollView* scroll = scrollView.Get();
    if (!controller || !scroll) return;
    controller->SubscribeButtons();
    if (PageCounter* dots = pageCounter.Get()) dots->Initialize(model.PagesAmount());
    if (_pages.empty()) {
        const Template* page = pageTemplate.Get();
        SceneObject* parent = pageTransform ? pageTransform.Get() : &Host();
        for (const DashboardDecorationCategoryInfo::PageInfo& info : model.Pages()) {
            if (!page) break;
            SceneObject& made = GetWorld().Instantiate(*page, parent);
            auto* shown = made.Find<DashboardDecorationPage>();
            if (!shown) continue;
            // The page is filled before it joins the scroll view, and `_pages` follows the order
            // of the model's pages, which the refreshes rely on to match them by index.
            shown->Initialize(info, *this);
            if (auto* rect = made.Find<UiRect>()) scroll->AddPage(*rect);
            _pages.push_back(shown);
        }
    } else {
        for (size_t i = 0; i < _pages.size() && i < model.Pages().size(); ++i) {
            if (_pages[i]) _pages[i]->SetCells(model.Pages()[i]);
        }
    }
    // Everything below may happen only once: a second subscription to the action button would
    // handle one click twice.
    if (_initialized) return;
    _initialized = true;
    // Runs both when a turn starts and when it ends, so the dots and arrows react early and still
    // finish on the page actually reached.
    const auto turned = [this](int page) {
        if (PageCounter* dots = pageCounter.Get()) dots->SelectPage(page);
        SelectPageButtons(page, false);
    };
    _subscriptions.push_back(Listen(scroll->OnPageChanging, turned));
    _subscriptions.push_back(Listen(scroll->OnPageChanged, turned));
    scroll->GoToPage(0, true);
    scroll->LayOut();
    // A change in the wallet can alter which look the buy button needs, so the button is set again
    // for the selected cell.
    _subscriptions.push_back(Listen(CurrencySystem::CurrencyData::Instance().OnUpdate(), [this] { UpdateButton(); }));
    SelectPageButtons(0, true);
    _subscriptions.push_back(Listen(controller->OnButtonClick, [this] { OnButtonClick(); }));
    for (AnimatedButton* button : {prevButton.Get(), nextButton.Get()}) {
        if (!button) continue;
        const int step = button == prevButton.Get() ? -1 : 1;
        _subscriptions.push_back(Listen(button->OnClick(), [this, step] {
            if (PagedScrollView* row = scrollView.Get()) row->GoToPage(row->CurrentPage() + step);
        }));
    }
}

// Each arrow shows only when there is a page on its side. Of three pages, page 0 has only next,
// page 1 both and page 2 only previous; a single page has neither.
void DashboardDecorationCategoryView::SelectPageButtons(int page, bool immediately) {
    const int pages = _model ? _model->PagesAmount() : 0;
    ShowView(prevButton.Get(), page != 0, immediately);
    ShowView(nextButton.Get(), page + 1 < pages, immediately);
}

// Brings a view back to the front: it refills the cells from the model, selects the first cell and
// shows the pages that OnHideStart hid.
void DashboardDecorationCategoryView::UpdateView() {
    if (!_model) return;
    for (size_t i = 0; i < _pages.size() && i < _model->Pages().size(); ++i) {
        if (_pages[i]) _pages[i]->SetCells(_model->Pages()[i]);
    }
    DashboardDecorationCell* first = nullptr;
    if (!_pages.empty() && _pages.front() && !_pages.front()->Cells().empty()) {
        first = _pages.front()->Cells().front().Get();
    }
    // Takes effect because SetCategory cleared the selection when the view was left; Cell_OnClick
    // ignores a cell that is already selected. It also raises the try-on event for the first item.
    Cell_OnClick(first);
    for (const Ref<DashboardDecorationPage>& page : _pages) {
        if (page && !page->IsShown()) page->Show(false);
    }
    Show(false);
}

// Null clears the selection. Clicking the selected cell again does nothing, so the try-on event is
// not repeated.
void DashboardDecorationCategoryView::Cell_OnClick(DashboardDecorationCell* cell) {
    if (cell == _selectedCell.Get()) return;
    if (DashboardDecorationCell* previous = _selectedCell.Get()) previous->SetSelected(false);
    DashboardDecorationType tried = DashboardDecorationType::None;
    if (cell) {
        cell->SetSelected(true);
        // An equipped item is raised as None, the same as no cell at all, because there is nothing
        // to try on beyond what is already equipped.
        if (cell->CurrentState() != ShopCellState::Equipped) tried = cell->Type();
    }
    const DashboardDecorCategory category = _model ? _model->Category() : DashboardDecorCategory::None;
    OnTryOnDecor().Raise(category, tried);
    // Must come before UpdateButton, which reads the selected cell.
    _selectedCell = cell;
    UpdateButton();
}

void DashboardDecorationCategoryView::UpdateButton() {
    Customization::CustomizationButtonController* controller = buttonController.Get();
    if (!controller) return;
    const DashboardDecorationCell* cell = _selectedCell.Get();
    const ShopCellState state = cell ? cell->CurrentState() : ShopCellState::None;
    // The other states, None, Locked and Empty, offer no action, so all the buttons are hidden.
    if (state == ShopCellState::Equipped || state == ShopCellState::Opened || state == ShopCellState::Purchasable) {
        controller->ShowButton(state, cell->CostValue());
    } else {
        controller->HideButtons(false);
    }
}

void DashboardDecorationCategoryView::OnButtonClick() {
    DashboardDecorationCell* cell = _selectedCell.Get();
    if (!cell) return;
    switch (cell->CurrentState()) {
        case ShopCellState::Equipped: UnEquip(*cell); break;
        case ShopCellState::Opened: Equip(*cell); break;
        case ShopCellState::Purchasable: Buy(*cell); break;
        default: break;
    }
}

// Updates the model, the cell and the button together, so that a later refresh from the model
// shows the same state.
void DashboardDecorationCategoryView::MarkEquipped(DashboardDecorationCell& cell) {
    if (_model) _model->SetState(cell.Type(), ShopCellState::Equipped);
    cell.SetState(ShopCellState::Equipped, false);
    // An advert purchase can finish after the player has selected another cell, whose button must
    // then stay as it is.
    if (&cell == _selectedCell.Get() && buttonController) {
        buttonController->ShowButton(ShopCellState::Equipped, cell.CostValue());
    }
}

void DashboardDecorationCategoryView::Equip(DashboardDecorationCell& cell) {
    DashboardDecorManager* manager = DashboardDecorManager::Instance();
    // When the manager refuses, the model, the cell and the button all keep their former state.
    if (!manager || !_model || !manager->EquipDecoration(_model->Category(), cell.Type())) return;
    MarkEquipped(cell);
}

// Needs no check of the selection, unlike MarkEquipped, because it is only called for the selected
// cell, directly from the click.
void DashboardDecorationCategoryView::UnEquip(DashboardDecorationCell& cell) {
    DashboardDecorManager* manager = DashboardDecorManager::Instance();
    if (!manager || !_model) return;
    manager->UnEquipDecoration(_model->Category(), cell.Type());
    _model->SetState(cell.Type(), ShopCellState::Opened);
    cell.SetState(ShopCellState::Opened, false);
    if (buttonController) buttonController->ShowButton(ShopCellState::Opened, cell.CostValue());
}

void DashboardDecorationCategoryView::Buy(DashboardDecorationCell& cell) {
    ShopSystem::ShopItemBase* item = cell.ShopItem();
    ShopSystem::CostValue* cost = cell.CostValue();
    // `_buying` drops further clicks until the shop has answered, so one purchase is in progress
    // at a time.
    if (!item || !cost || _buying) return;
    ShopSystem::ShopManager& shop = ShopSystem::ShopManager::Instance();
    if (!shop.CanPurchase(cost, *item)) return;
    // Set before the call, because the shop may answer inside Buy; set afterwards, it would
    // overwrite the false from the callback and block later purchases.
    _buying = true;
    // An advert answers frames later: the answer equips the cell it was bought for, whatever is selected by then.
    Ref<DashboardDecorationCell> bought = &cell;
    shop.Buy(*item, cost, ShopSystem::PurchaseCallback(this, [this, bought](const ShopSystem::PurchaseResult& result) {
        // Cleared before the checks below, so that a failed purchase lets the player try again.
        _buying = false;
        // The cell may be gone by the time the answer comes, hence the Ref in the capture instead
        // of a plain pointer.
        DashboardDecorationCell* cell = bought.Get();
        if (!cell || result.purchaseResultState != ShopSystem::PurchaseResultState::OK) return;
        Equip(*cell);
        BaseCurrencyCounter* counter = nullptr;
        const auto* interface = UiManager::InstanceIfExist();
        if (interface && interface->TryGetCurrencyCounter(CurrencySystem::CurrencyType::Default, counter)) {
            Game::Audio::GameFeedbacks::Instance().PlayBuyItemFeedback();
            counter->UpdateValue(0, CounterUpdateTime);
        }
    }));
}

// Returns false, with no cell touched, when the category does not list the type. The model changes
// first, so the state is still right when the pages are next refilled from it.
bool DashboardDecorationCategoryView::SetCellState(DashboardDecorationType type, ShopCellState state) {
    if (!_model || !_model->SetState(type, state)) return false;
    for (const Ref<DashboardDecorationPage>& page : _pages) {
        if (!page) continue;
        for (const Ref<DashboardDecorationCell>& cell : page->Cells()) {
            if (cell && cell->Type() == type) cell->SetState(state, false);
        }
    }
    return true;
}

void DashboardDecorationCategoryView::OnHideStart(bool immediately, Callback continuation) {
    // Switched off at the start of the hide, so the advert button does not stay active while the
    // view goes away.
    if (buttonController) buttonController->ChangeRewardButtonActiveState(false);
    for (const Ref<DashboardDecorationPage>& page : _pages) {
        if (page && page->IsShown()) page->Hide(immediately);
    }
    View::OnHideStart(immediately, continuation);
}

void DashboardDecorationCategoryView::OnDestroy() {
    _subscriptions.clear();
}

// The category tab.

void DashboardDecorationGroup::HeaderInfo::Describe(Fields<HeaderInfo>& fields) {
    fields.Optional("category", &HeaderInfo::category);
    fields.Optional("textKey", &HeaderInfo::textKey);
}

void DashboardDecorationGroup::Describe(Fields<DashboardDecorationGroup>& fields) {
    fields.Inherit<View>();
    fields.Required("categoryViewTemplate", &DashboardDecorationGroup::categoryViewTemplate);
    fields.Optional("categoryViewTransform", &DashboardDecorationGroup::categoryViewTransform);
    fields.Optional("headerView", &DashboardDecorationGroup::headerView);
    fields.Optional("headerLabel", &DashboardDecorationGroup::headerLabel);
    fields.Optional("headerInfos", &DashboardDecorationGroup::headerInfos);
}

void DashboardDecorationGroup::OnCreate() {
    View::OnCreate();
    if (DashboardDecorManager* manager = DashboardDecorManager::Instance()) {
        _equipSwitched = manager->OnEquipSwitched.Add(
            this,
            [this](DashboardDecorCategory category, DashboardDecorationType type) { OnEquipSwitched(category, type); });
    }
}

void DashboardDecorationGroup::OnDestroy() {
    _equipSwitched.Cancel();
}

// Marks the reported decoration as Opened, no longer equipped, in both the model and its cell.
void DashboardDecorationGroup::OnEquipSwitched(DashboardDecorCategory category, DashboardDecorationType type) {
    // A category not shown yet reads the saved set when it is; a type it does not list has no cell to turn back.
    if (DashboardDecorationCategoryView* view = ViewOf(category)) view->SetCellState(type, ShopCellState::Opened);
}

// Null means that the category has not been built yet, as views are made on first showing.
DashboardDecorationCategoryView* DashboardDecorationGroup::ViewOf(DashboardDecorCategory category) const {
    auto found = _categories.find(category);
    return found == _categories.end() ? nullptr : found->second->View();
}

// The first category shows at once. Later ones wait until the current view has finished hiding, so
// two category views do not overlap.
void DashboardDecorationGroup::SetCategory(DashboardDecorCategory category) {
    if (category == _currentCategory) return;
    const DashboardDecorCategory previous = _currentCategory;
    _currentCategory = category;
    if (previous == DashboardDecorCategory::None) return ShowCategory(category);
    DashboardDecorationCategoryView* shown = ViewOf(previous);
    // Its own show still waits for an earlier hide, which then shows whatever is current.
    if (!shown) return;
    // Ends the try-on by raising None, and leaves the view without a selection so that its first
    // cell can be selected on the next visit.
    shown->Cell_OnClick(nullptr);
    if (View* header = headerView.Get()) header->Hide(false);
    // Reads the current category when the hide ends, not the one asked for when it began. If B is
    // chosen while A is shown, and C before A has gone, with B never built, the second call
    // returns early and this callback shows C.
    shown->Hide(false, Bind([this] { ShowCategory(_currentCategory); }));
}

// Builds the view and its model on the first visit and finds them in the map afterwards. Both
// paths end in UpdateView, so a new view and a returning one start with the first cell selected.
void DashboardDecorationGroup::ShowCategory(DashboardDecorCategory category) {
    auto found = _categories.find(category);
    if (found == _categories.end()) {
        const Template* original = categoryViewTemplate.Get();
        if (!original) return;
        SceneObject* parent = categoryViewTransform ? categoryViewTransform.Get() : &Host();
        SceneObject& made = GetWorld().Instantiate(*original, parent);
        auto* view = made.Find<DashboardDecorationCategoryView>();
        if (!view) {
            Log::Error("{}: the category view template has no category view", Host().Path());
            // Without this, the useless object would stay in the scene, and each further visit
            // would add another.
            GetWorld().Destroy(&made);
            return;
        }
        // The view has to exist before the model, because the model splits its pages by the view's
        // capacity.
        auto model = std::make_unique<DashboardDecorationCategoryInfo>(category, view, view->CellsCapacity());
        view->Initialize(*model);
        view->Show(true);
        // Moving the pointer into the map does not move the model itself, so the address the view
        // stored in Initialize remains valid.
        found = _categories.emplace(category, std::move(model)).first;
    }
    if (DashboardDecorationCategoryView* view = found->second->View()) view->UpdateView();
    std::string header;
    for (const HeaderInfo& info : headerInfos) {
        if (info.category != category) continue;
        const auto* sdk = Managers::OvraKitManager::InstanceIfExist();
        // A key that is empty or only whitespace is not looked up, and the header stays blank.
        if (sdk && info.textKey.find_first_not_of(" \t\r\n") != std::string::npos) {
            header = sdk->GetLocalization(info.textKey);
        }
        break;
    }
    // Set even when no header was found, so that the title of the previous category does not
    // remain.
    if (Text* label = headerLabel.Get()) label->SetText(header);
    if (View* view = headerView.Get()) view->Show(false);
}

// A category button.

void DashboardDecorationCategoryButton::Describe(Fields<DashboardDecorationCategoryButton>& fields) {
    fields.Inherit<AnimatedButton>();
    fields.Optional("category", &DashboardDecorationCategoryButton::category);
    fields.Optional("selectAnimation", &DashboardDecorationCategoryButton::selectAnimation);
    fields.Optional("notification", &DashboardDecorationCategoryButton::notification);
}

void DashboardDecorationCategoryButton::OnCreate() {
    AnimatedButton::OnCreate();
    _click = Listen(OnClick(), [this] { OnCategoryClick.Raise(this); });
}

void DashboardDecorationCategoryButton::OnDestroy() {
    OnCategoryClick.RemoveAll();
    _click.Cancel();
    AnimatedButton::OnDestroy();
}

void DashboardDecorationCategoryButton::SetSelected(bool selected) {
    _selected = selected;
    ShowOrHide(selectAnimation.Get(), selected, false);
}

// The badge works one way: after the first false it stays hidden for the life of the button, even
// if true is passed later.
void DashboardDecorationCategoryButton::SetNotification(bool shown) {
    if (!shown) _notificationSpent = true;
    ShowView(notification.Get(), shown && !_notificationSpent);
}

// The screen.

void DashboardCustomizationScreen::Describe(Fields<DashboardCustomizationScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Required("exitButton", &DashboardCustomizationScreen::exitButton);
    fields.Optional("dashboardPreview", &DashboardCustomizationScreen::dashboardPreview);
    fields.Required("categoryTab", &DashboardCustomizationScreen::categoryTab);
    fields.Optional("defaultCategory", &DashboardCustomizationScreen::defaultCategory);
    fields.Optional("categoryButtons", &DashboardCustomizationScreen::categoryButtons);
    fields.Optional("cellGrayscaleMaterial", &DashboardCustomizationScreen::cellGrayscaleMaterial);
}

std::shared_ptr<Material> DashboardCustomizationScreen::GrayscaleOffMaterial() {
    return Grayscale().off;
}

std::shared_ptr<Material> DashboardCustomizationScreen::GrayscaleOnMaterial() {
    return Grayscale().on;
}

void DashboardCustomizationScreen::OnCreate() {
    Screen::OnCreate();
    if (auto* music = Game::Audio::BackgroundMusicController::InstanceIfExist()) {
        music->SwitchMusic(Game::Audio::BackgroundMusicController::MusicType::Main, false);
    }
    Game::Vehicle::VehicleSoundSettings::Instance().StopSound();
    if (MaterialAsset* grey = cellGrayscaleMaterial.Get()) {
        // Both are copies, so setting the factor below does not change the shared material of the
        // asset.
        Grayscale().on = grey->Shared()->Clone();
        Grayscale().off = grey->Shared()->Clone();
        Grayscale().off->Properties().SetFloat(GrayscaleFactor, 0);
    }
    if (AnimatedButton* exit = exitButton.Get()) {
        _exitClick = Listen(exit->OnClick(), [this] { ExitButton_OnClick(); });
    }
    for (const Ref<DashboardDecorationCategoryButton>& button : categoryButtons) {
        if (!button) continue;
        _subscriptions.push_back(Listen(button->OnCategoryClick, [this](DashboardDecorationCategoryButton* clicked) {
            CategoryButton_OnClick(clicked);
        }));
    }
    BaseCurrencyCounter* counter = nullptr;
    if (const auto* interface = UiManager::InstanceIfExist();
        interface && interface->TryGetCurrencyCounter(CurrencySystem::CurrencyType::Default, counter)) {
        counter->ResetAnimation();
        counter->ForceUpdateValue();
        counter->Show(true);
    }
    const DashboardDecorCollection& catalogue = DashboardDecorCollection::Instance();
    // A category with nothing to buy right now passes false, which already uses up its badge for
    // this visit.
    for (const Ref<DashboardDecorationCategoryButton>& button : categoryButtons) {
        if (button) button->SetNotification(catalogue.CanPurchaseAnyInCategory(button->category));
    }
    _subscriptions.push_back(Listen(CurrencySystem::CurrencyData::Instance().OnUpdate(), [this] { OnWalletUpdate(); }));
    if (DashboardPreview* preview = dashboardPreview.Get()) preview->CreatePreviewScene();
}

// Selects the default category through the same path as a click, so the first view and its cells
// are built only once the screen is fully shown.
void DashboardCustomizationScreen::OnShowFinish(bool immediately, Callback callback) {
    if (AnimatedButton* exit = exitButton.Get()) exit->Show(false);
    for (const Ref<DashboardDecorationCategoryButton>& button : categoryButtons) {
        if (!button) continue;
        if (button->category == defaultCategory) CategoryButton_OnClick(button.Get());
        button->Show(false);
    }
    Screen::OnShowFinish(immediately, callback);
}

// Only ever takes badges away: after spending, a category may have nothing left to buy, while a
// gain in money lights none.
void DashboardCustomizationScreen::OnWalletUpdate() {
    const DashboardDecorCollection& catalogue = DashboardDecorCollection::Instance();
    for (const Ref<DashboardDecorationCategoryButton>& button : categoryButtons) {
        if (button && !catalogue.CanPurchaseAnyInCategory(button->category)) button->SetNotification(false);
    }
}

// A click on the selected button is ignored, so its category is not shown again. Visiting a
// category counts as having seen its badge, which is then gone for good.
void DashboardCustomizationScreen::CategoryButton_OnClick(DashboardDecorationCategoryButton* button) {
    if (!button || button->IsSelected()) return;
    if (DashboardDecorationGroup* tab = categoryTab.Get()) {
        tab->SetCategory(button->category);
        tab->Show(false);
    }
    if (DashboardDecorationCategoryButton* previous = _selectedButton.Get()) previous->SetSelected(false);
    button->SetSelected(true);
    button->SetNotification(false);
    _selectedButton = button;
}

void DashboardCustomizationScreen::ExitButton_OnClick() {
    // Once: the level is rebuilt behind the fade.
    _exitClick.Cancel();
    // The callback captures nothing from the screen, so it does not depend on the screen still
    // existing when the fade has covered it. The main camera is enabled before the level is
    // created, and the interstitial is tried last.
    TransitionManager::Instance()->Show(
        TransitionType::Fade, false, Bind([] {
            if (auto* cameras = Game::CameraSystem::CameraController::InstanceIfExist()) {
                if (Camera* camera = cameras->MainCamera()) camera->SetEnabled(true);
            }
            if (auto* game = Core::GameManager::InstanceIfExist()) game->CreateCurrentMissionLevel();
            if (auto* sdk = Managers::OvraKitManager::InstanceIfExist()) {
                sdk->TryShowInterstitial(ExitInterstitial,
                                         OvraKitGameConfig::Current().levelRestartCustomizationInterstitialDelay);
            }
        }));
}

void DashboardCustomizationScreen::OnDestroy() {
    _exitClick.Cancel();
    _subscriptions.clear();
    // Lets go of the shared pair; a copy lives on only while something else still holds it.
    Grayscale() = {};
}

}  // namespace ScreenSystem::DashboardCustomizationScreen
