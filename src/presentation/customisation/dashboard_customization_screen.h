// The dashboard customisation screen, opened from the HUD between levels while the level is gone: a row of category
// tabs, the chosen category as pages of 4 by 2 cells with dots under them, one action button under the cells (take
// off, put on, or buy at the cell's price), the money counter and, above, the 3D preview of the dashboards side by
// side, on which every selected cell is tried on at once. Leaving rebuilds the level with the new look.
//
// A category's cells are ordered once, when the category is first shown: what is on, what is owned, what an advert or
// a level opens, then what money buys, cheapest first. Equipping, taking off and buying change a cell's state in
// place; cells never move while the screen lives. Owned decorations show in colour, the others greyed.
//
// A full category that replaces a decoration tells the screen which one came off; a type that the catalogue no longer
// lists has no cell, and nothing changes.
#pragma once

#include <map>
#include <vector>

#include "cockpit/decor/dashboard_decor_types.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "presentation/customisation/customization_button_kit.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/customization_page.h"
#include "presentation/screens/screen.h"
#include "presentation/widgets/animated_button.h"

class Material;
class MaterialAsset;
class PagedScrollView;
class Template;
class Text;
class UiModel;

namespace Bralkit::UiSystem {
class ViewAnimation;
}

namespace ScreenSystem::DashboardCustomizationScreen {

class DashboardPreview;
class DashboardDecorationCategoryView;
class DashboardDecorationCell;

using DashboardDecorSystem::DashboardDecorationInfo;
using DashboardDecorSystem::DashboardDecorationType;
using DashboardDecorSystem::DashboardDecorCategory;

/// The screen's page model of one category: its cells in display order, cut into pages.
class DashboardDecorationCategoryInfo final {
public:
    struct CellInfo {
        ShopCellState state = ShopCellState::None;
        DashboardDecorationInfo info;
    };
    using PageInfo = std::vector<CellInfo>;

    /// Reads the saved set, the catalogue and the shop once; at least one page, and no empty one after it.
    DashboardDecorationCategoryInfo(DashboardDecorCategory category, DashboardDecorationCategoryView* view,
                                    int capacity);

    DashboardDecorCategory Category() const { return _category; }
    DashboardDecorationCategoryView* View() const { return _view.Get(); }
    const std::vector<CellInfo>& Cells() const { return _cells; }
    const std::vector<PageInfo>& Pages() const { return _pages; }
    int PagesAmount() const { return static_cast<int>(_pages.size()); }
    /// The cell of the type, in the list and on its page; false, changing nothing, for a type without a cell.
    bool SetState(DashboardDecorationType type, ShopCellState state);

private:
    DashboardDecorCategory _category;
    Ref<DashboardDecorationCategoryView> _view;
    std::vector<CellInfo> _cells;
    std::vector<PageInfo> _pages;
};

class DashboardDecorationCell final : public AnimatedButton {
public:
    static void Describe(Fields<DashboardDecorationCell>& fields);

    Ref<Bralkit::UiSystem::ViewAnimation> selectAnimation;
    Ref<Bralkit::UiSystem::ViewAnimation> equipAnimation;
    Ref<Bralkit::UiSystem::ViewAnimation> unlockAnimation;
    Ref<UiModel> openSpriteImage;  // the decoration's picture
    std::vector<Ref<Customization::BaseCustomizationCellLayout>> cellLayouts;

    Event<DashboardDecorationCell*> OnCellClick;

    /// None for an empty cell.
    void Initialize(const DashboardDecorationInfo* decoration, ShopCellState state);
    void SetState(ShopCellState state, bool immediately);
    void SetSelected(bool selected);

    DashboardDecorationType Type() const { return _type; }
    ShopSystem::ShopItemBase* ShopItem() const { return _shopItem.Get(); }
    ShopSystem::CostValue* CostValue() const { return _costValue.Get(); }
    ShopCellState CurrentState() const { return _state; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    DashboardDecorationType _type = DashboardDecorationType::None;
    Ref<ShopSystem::ShopItemBase> _shopItem;
    Ref<ShopSystem::CostValue> _costValue;
    Ref<Customization::BaseCustomizationCellLayout> _layout;
    ShopCellState _state = ShopCellState::None;
    Subscription _click;
};

class DashboardDecorationPage final : public CustomizationPage {
public:
    static void Describe(Fields<DashboardDecorationPage>& fields);

    Ref<Template> cellTemplate;  // a DashboardDecorationCell
    Ref<SceneObject> cellParent;

    void Initialize(const DashboardDecorationCategoryInfo::PageInfo& page, DashboardDecorationCategoryView& view);
    /// Cell i shows the model's cell i, or nothing when the page has fewer.
    void SetCells(const DashboardDecorationCategoryInfo::PageInfo& page);
    const std::vector<Ref<DashboardDecorationCell>>& Cells() const { return _cells; }

protected:
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    std::vector<Ref<DashboardDecorationCell>> _cells;
    std::vector<Subscription> _clicks;
};

class DashboardDecorationCategoryView final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<DashboardDecorationCategoryView>& fields);

    /// Every selection of every category view: (category, type tried on; None for the saved set).
    static Event<DashboardDecorCategory, DashboardDecorationType>& OnTryOnDecor();

    Ref<AnimatedButton> prevButton;
    Ref<AnimatedButton> nextButton;
    Ref<PageCounter> pageCounter;
    Ref<Customization::CustomizationButtonController> buttonController;
    Ref<PagedScrollView> scrollView;
    Ref<Template> pageTemplate;  // a DashboardDecorationPage
    Ref<SceneObject> pageTransform;

    int CellsCapacity() const { return CustomizationPage::CellsCapacity; }
    void Initialize(DashboardDecorationCategoryInfo& model);
    /// Re-reads every page from the model, selects the first cell and shows itself.
    void UpdateView();
    /// A click on a cell, or none to clear the selection.
    void Cell_OnClick(DashboardDecorationCell* cell);
    /// The cell of the type, on the page that shows it; false for a type without a cell.
    bool SetCellState(DashboardDecorationType type, ShopCellState state);

    DashboardDecorationCell* SelectedCell() const { return _selectedCell.Get(); }
    const std::vector<Ref<DashboardDecorationPage>>& Pages() const { return _pages; }
    DashboardDecorationCategoryInfo* Model() const { return _model; }

protected:
    void OnDestroy() override;
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    void SelectPageButtons(int page, bool immediately);
    void UpdateButton();
    void OnButtonClick();
    void Equip(DashboardDecorationCell& cell);
    void UnEquip(DashboardDecorationCell& cell);
    void Buy(DashboardDecorationCell& cell);
    void MarkEquipped(DashboardDecorationCell& cell);

    DashboardDecorationCategoryInfo* _model = nullptr;
    std::vector<Ref<DashboardDecorationPage>> _pages;
    Ref<DashboardDecorationCell> _selectedCell;
    bool _initialized = false;
    /// A purchase whose answer is awaited; another waits for it.
    bool _buying = false;
    std::vector<Subscription> _subscriptions;
};

/// The tab that shows the current category's view and its header.
class DashboardDecorationGroup final : public Bralkit::UiSystem::View {
public:
    struct HeaderInfo {
        static void Describe(Fields<HeaderInfo>& fields);
        DashboardDecorCategory category = DashboardDecorCategory::None;
        std::string textKey;
    };

    static void Describe(Fields<DashboardDecorationGroup>& fields);

    Ref<Template> categoryViewTemplate;  // a DashboardDecorationCategoryView
    Ref<SceneObject> categoryViewTransform;
    Ref<Bralkit::UiSystem::View> headerView;
    Ref<Text> headerLabel;
    std::vector<HeaderInfo> headerInfos;

    void SetCategory(DashboardDecorCategory category);
    DashboardDecorCategory CurrentCategory() const { return _currentCategory; }
    /// The view of a category shown at least once.
    DashboardDecorationCategoryView* ViewOf(DashboardDecorCategory category) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowCategory(DashboardDecorCategory category);
    /// A full category took this one off.
    void OnEquipSwitched(DashboardDecorCategory category, DashboardDecorationType type);

    DashboardDecorCategory _currentCategory = DashboardDecorCategory::None;
    std::map<DashboardDecorCategory, std::unique_ptr<DashboardDecorationCategoryInfo>> _categories;
    Subscription _equipSwitched;
};

class DashboardDecorationCategoryButton final : public AnimatedButton {
public:
    static void Describe(Fields<DashboardDecorationCategoryButton>& fields);

    DashboardDecorCategory category = DashboardDecorCategory::None;
    Ref<Bralkit::UiSystem::ViewAnimation> selectAnimation;
    Ref<Bralkit::UiSystem::View> notification;  // may be empty

    Event<DashboardDecorationCategoryButton*> OnCategoryClick;

    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    /// Once hidden the marker stays hidden while the screen lives.
    void SetNotification(bool shown);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _selected = false;
    bool _notificationSpent = false;
    Subscription _click;
};

class DashboardCustomizationScreen final : public Screen {
public:
    static void Describe(Fields<DashboardCustomizationScreen>& fields);

    static constexpr std::string_view ExitInterstitial = "ad_interstitial_level_restart_customization";

    Ref<AnimatedButton> exitButton;
    Ref<DashboardPreview> dashboardPreview;
    Ref<DashboardDecorationGroup> categoryTab;
    DashboardDecorCategory defaultCategory = DashboardDecorCategory::SteeringWheel;
    std::vector<Ref<DashboardDecorationCategoryButton>> categoryButtons;
    Ref<MaterialAsset> cellGrayscaleMaterial;  // "_GrayscaleFactor": how grey a decoration not owned is

    ScreenType Type() const override { return ScreenType::DashboardCustomization; }

    /// The cells' icon materials for this screen: owned, and not owned.
    static std::shared_ptr<Material> GrayscaleOffMaterial();
    static std::shared_ptr<Material> GrayscaleOnMaterial();

    DashboardDecorationCategoryButton* SelectedButton() const { return _selectedButton.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShowFinish(bool immediately, Callback callback) override;

private:
    void CategoryButton_OnClick(DashboardDecorationCategoryButton* button);
    void ExitButton_OnClick();
    void OnWalletUpdate();

    Ref<DashboardDecorationCategoryButton> _selectedButton;
    std::vector<Subscription> _subscriptions;
    Subscription _exitClick;
};

}  // namespace ScreenSystem::DashboardCustomizationScreen
