// The dashboard customisation screen over the shipped catalogue and screen: the cells' order, the first cell tried on
// at once, buying and equipping in a full category, and a saved decoration that the catalogue no longer lists.
#include "presentation/customisation/dashboard_customization_screen.h"

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/decor/dashboard_decoration.h"
#include "cockpit/decor/dashboard_decorator.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "economy/shop/content_item.h"
#include "economy/shop/shop_manager.h"
#include "economy/wallet/currency_data.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "presentation/customisation/dashboard_preview.h"
#include "support/game_test.h"

namespace {

using namespace ScreenSystem::DashboardCustomizationScreen;
using ScreenSystem::ShopCellState;
using Type = DashboardDecorSystem::DashboardDecorationType;
using Category = DashboardDecorSystem::DashboardDecorCategory;

// Fixture for the whole screen, driven through its own buttons. The helpers read cells and
// equipped types afresh on each call, so a test can compare what the cells show with what the
// decor manager holds.
class DashboardCustomizationTest : public GameTest {
protected:
    void SetUp() override {
        UseShippedContent();
        GameTest::SetUp();
    }
    /// The shipped screen, shown and settled on its default category.
    void Open() {
        // ASSERT_NE returns from the function it stands in and so needs a void one, which is why
        // the screen is handed on through the member.
        SceneObject& made =
            GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/dashboard_customization"));
        screen = made.Find<DashboardCustomizationScreen>();
        ASSERT_NE(screen, nullptr);
        screen->Show(false);
        // The second lets the opening finish, so that a test finds the default category with its
        // cells made and its first one selected.
        StepSeconds(1);
    }
    DashboardDecorationCategoryView& View(Category category) { return *screen->categoryTab->ViewOf(category); }
    // Page by page in order, with empty places left out. A size therefore counts decorations, and
    // index 0 is the first cell the player sees.
    std::vector<DashboardDecorationCell*> Cells(Category category) {
        std::vector<DashboardDecorationCell*> cells;
        for (const auto& page : View(category).Pages()) {
            for (const auto& cell : page->Cells()) {
                if (cell->CurrentState() != ShopCellState::Empty) cells.push_back(cell.Get());
            }
        }
        return cells;
    }
    // Null when no filled cell of the category has the type. Tests use that both as a guard before
    // tapping and as the expected answer for a decoration that is not offered.
    DashboardDecorationCell* CellOf(Category category, Type type) {
        for (DashboardDecorationCell* cell : Cells(category)) {
            if (cell->Type() == type) return cell;
        }
        return nullptr;
    }
    // Raises the click event itself, with no pointer or hit test in between, so waiting until the
    // button could really be tapped is left to the caller.
    static void Tap(ScreenSystem::AnimatedButton& button) { button.button->onClick.Raise(); }
    /// The action button, once it has shown and can be tapped.
    void PressAction(Category category) {
        // Right after a tap on a cell the action button may not be up yet, and CurrentButton can
        // be null until then.
        StepSeconds(0.5);
        auto& controller = *View(category).buttonController;
        ASSERT_NE(controller.CurrentButton(), nullptr);
        Tap(*controller.CurrentButton());
        Step();
    }
    static int Money() { return CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Default); }
    // Asks the manager and not the cells, so a cell that merely looks equipped does not pass.
    std::vector<Type> Equipped(Category category) {
        return DashboardDecorSystem::DashboardDecorManager::Instance()->GetEquippedTypesOfCategory(category);
    }

    // Null until Open has run. View dereferences it, and so does each helper that goes through
    // View.
    DashboardCustomizationScreen* screen = nullptr;
};

TEST_F(DashboardCustomizationTest, CellsComeOwnedFirstThenAdvertsAndLevelsThenMoneyCheapestFirst) {
    // Opened before the screen is made, so the cells are laid out with one cover already owned and
    // the rest still for sale.
    ShopSystem::ShopManager::Instance().TryGetShopItem(2011)->Open(ShopSystem::OpenItemMethodType::Free);
    Open();
    const std::vector<DashboardDecorationCell*> cells = Cells(Category::SteeringWheel);
    // Eleven cells at eight to a page make one page of eight and one of three.
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(View(Category::SteeringWheel).Pages().size(), 2u) << "eight to a page";
    EXPECT_EQ(cells[0]->Type(), Type::SteeringWheelYellowSoft) << "owned";
    EXPECT_EQ(cells[0]->CurrentState(), ShopCellState::Opened);
    int lastPrice = 0;
    bool money = false;
    // Starts at 1 because cell 0 is the owned one, the single cell here that is not Purchasable.
    for (size_t i = 1; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CurrentState(), ShopCellState::Purchasable);
        // A cost that is not in currency gives null from the cast. Once a money price has been
        // seen, a later null fails: null, null, 150, 300 passes, but null, 150, null does not.
        // Equal neighbouring prices are allowed.
        const auto* price = dynamic_cast<const ShopSystem::CurrencyCostValue*>(cells[i]->CostValue());
        if (!price) {
            EXPECT_FALSE(money) << "adverts and levels before every money price, at " << i;
            continue;
        }
        money = true;
        EXPECT_GE(price->currencyValue, lastPrice) << "cheapest first, at " << i;
        lastPrice = price->currencyValue;
    }
    // Nothing has been tapped, so this selection comes from opening the screen alone.
    EXPECT_EQ(View(Category::SteeringWheel).SelectedCell(), cells[0]) << "the first cell is selected at once";
    const auto& preview = *screen->dashboardPreview->Scene();
    // The selected cover has to be on each dashboard of the row, not just on the one in view.
    for (const auto& dashboard : preview.Dashboards()) {
        const auto* decorator = dashboard->Decorator();
        ASSERT_NE(decorator, nullptr);
        // The joystick and crane dashboards have no wheel to cover.
        for (const auto& place : decorator->decorations) {
            if (place.category != Category::SteeringWheel) continue;
            ASSERT_NE(place.CurrentDecoration(), nullptr) << dashboard->Host().Name();
            EXPECT_EQ(place.CurrentDecoration()->Type(), Type::SteeringWheelYellowSoft);
        }
    }
}

TEST_F(DashboardCustomizationTest, BuyingEquipsAtOnceAndTheOneItReplacedTurnsBackToOwned) {
    // Enough for both covers: 1000 - 150 - 150 leaves the 700 checked below.
    CurrencySystem::CurrencyData::Instance().Set(CurrencySystem::CurrencyType::Default, 1000);
    Open();
    // The order matters: blue is bought first so that orange has something to replace, and the
    // checks after the loop rely on orange being the cell last tapped.
    for (const Type type : {Type::SteeringWheelBlueSoft, Type::SteeringWheelOrangeSoft}) {
        DashboardDecorationCell* cell = CellOf(Category::SteeringWheel, type);
        ASSERT_NE(cell, nullptr);
        Tap(*cell);
        // One press both pays and equips. The cell goes straight from Purchasable to Equipped.
        PressAction(Category::SteeringWheel);
        EXPECT_EQ(cell->CurrentState(), ShopCellState::Equipped);
        // The whole list is compared, so on the second pass a blue cover still left on would fail
        // here.
        EXPECT_EQ(Equipped(Category::SteeringWheel), std::vector{type});
    }
    EXPECT_EQ(Money(), 700) << "150 each";
    EXPECT_EQ(CellOf(Category::SteeringWheel, Type::SteeringWheelBlueSoft)->CurrentState(), ShopCellState::Opened)
        << "one wheel cover at a time: the first came off";

    // Taking off, then putting back on.
    PressAction(Category::SteeringWheel);
    // No cell was tapped in between, so the press acted on orange, which was still selected, and
    // the same button now takes off instead of buying.
    EXPECT_TRUE(Equipped(Category::SteeringWheel).empty());
    // Opened and not Purchasable: taking a decoration off does not give up its ownership.
    EXPECT_EQ(CellOf(Category::SteeringWheel, Type::SteeringWheelOrangeSoft)->CurrentState(), ShopCellState::Opened);
    PressAction(Category::SteeringWheel);
    EXPECT_EQ(Equipped(Category::SteeringWheel), std::vector{Type::SteeringWheelOrangeSoft});
    EXPECT_EQ(Money(), 700) << "owned for good";
}

TEST_F(DashboardCustomizationTest, ADecorationTheCatalogueNoLongerListsComesOffWithoutACell) {
    // Saved on a wheel, from a catalogue of before: the katana cover is not offered now.
    GetWorld().GetPreferences().SetString("DashboardDecorData", R"({"equippedData":[{"category":1,"type":2}]})");
    // Both the saved set and the money are in place before the screen is made.
    CurrencySystem::CurrencyData::Instance().Set(CurrencySystem::CurrencyType::Default, 1000);
    Open();
    ASSERT_EQ(CellOf(Category::SteeringWheel, Type::SteeringWheelKatana), nullptr);
    // False tells the caller that the category has no cell of this type. A replaced cover normally
    // has its cell turned back to Opened, and here there is none to turn, which must not stop the
    // new one from being equipped.
    EXPECT_FALSE(View(Category::SteeringWheel).SetCellState(Type::SteeringWheelKatana, ShopCellState::Opened));
    DashboardDecorationCell* cell = CellOf(Category::SteeringWheel, Type::SteeringWheelBlueSoft);
    Tap(*cell);
    PressAction(Category::SteeringWheel);
    EXPECT_EQ(Equipped(Category::SteeringWheel), std::vector{Type::SteeringWheelBlueSoft}) << "it replaced the katana";
    EXPECT_EQ(cell->CurrentState(), ShopCellState::Equipped);
    // The katana has no cell that could show it coming off, so the remaining cells are checked for
    // a stray Equipped mark.
    for (DashboardDecorationCell* other : Cells(Category::SteeringWheel)) {
        if (other != cell) {
            EXPECT_NE(other->CurrentState(), ShopCellState::Equipped);
        }
    }
}

TEST_F(DashboardCustomizationTest, SwitchingCategoryShowsTheSavedSetUntilTheNewCategoryTriesItsFirstCell) {
    Open();
    std::vector<std::pair<Category, Type>> tried;
    // Added after Open, so the list holds what the change of tab causes and not the try-on made
    // while opening.
    auto listening = DashboardDecorationCategoryView::OnTryOnDecor().Add(
        nullptr, [&](Category category, Type type) { tried.emplace_back(category, type); });
    DashboardDecorationCategoryButton* knobs = nullptr;
    for (const auto& button : screen->categoryButtons) {
        if (button->category == Category::Shifter) knobs = button.Get();
    }
    ASSERT_NE(knobs, nullptr);
    // Both taps fall before any time passes. Had the second one counted as another switch, the
    // list would hold more than two entries.
    Tap(*knobs);
    Tap(*knobs);  // the selected tab again: nothing
    StepSeconds(1);
    ASSERT_EQ(tried.size(), 2u);
    // Type::None for the category being left drops its try-on. It comes before the new category's
    // own try-on, so the unbought cover does not stay on beside the knob.
    EXPECT_EQ(tried[0], std::make_pair(Category::SteeringWheel, Type::None)) << "the saved set first";
    EXPECT_EQ(tried[1].first, Category::Shifter);
    EXPECT_EQ(tried[1].second, Cells(Category::Shifter).front()->Type());
    EXPECT_EQ(screen->SelectedButton(), knobs);
}

}  // namespace
