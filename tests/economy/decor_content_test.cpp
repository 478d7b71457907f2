// The shipped cockpit decorations: a catalogue with every category, enough to page through, priced all three ways,
// each decoration with its template, shop item and icon; and every dashboard with every place filled by its heaviest
// decoration within the look's triangle budget.
#include <gmock/gmock.h>

#include <set>

#include "cockpit/decor/dash_items.h"
#include "cockpit/decor/dashboard_decorator.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/decor/dashboard_decoration_storage.h"
#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

using namespace DashboardDecorSystem;

// Runs against the real content instead of small written records, so a failure here usually points
// to a content file and not to code.
class ShippedDecorations : public GameTest {
protected:
    // The shipped content is chosen before the base set-up runs, so that the set-up already works
    // with it.
    void SetUp() override {
        UseShippedContent();
        GameTest::SetUp();
    }
    // Adds up the meshes of all renderers found under the root. A mesh shared by two renderers
    // counts twice, as it is drawn twice, and a renderer without a model adds nothing.
    static int Triangles(const SceneObject& root) {
        int triangles = 0;
        for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>(true)) {
            if (renderer->model) triangles += static_cast<int>(renderer->model->Mesh().TriangleCount());
        }
        return triangles;
    }
};

TEST_F(ShippedDecorations, EveryCategoryOffersDecorationsWithTemplateIconAndPrice) {
    DashboardDecorCollection& collection = DashboardDecorCollection::Instance();
    DashboardDecorationStorage& storage = DashboardDecorationStorage::Instance();
    // Sets are used so that a decoration or a price kind found in several categories counts once
    // towards the totals below.
    std::set<DashboardDecorationType> types;
    std::set<ShopSystem::CostType> costTypes;
    size_t largest = 0;
    int replacing = 0, mirrored = 0;
    // Categories are visited by number, here and in the effects loop below. A category added after
    // 8 goes unchecked until both bounds are raised.
    for (int c = 1; c <= 8; ++c) {
        const auto category = static_cast<DashboardDecorCategory>(c);
        const auto& decorations = collection.GetInfosInCategory(category);
        EXPECT_FALSE(decorations.empty()) << c;
        largest = std::max(largest, decorations.size());
        const bool two = category == DashboardDecorCategory::BoardItems || category == DashboardDecorCategory::Stickers;
        EXPECT_EQ(collection.GetMaxEquipAmount(category), two ? 2 : 1) << c;
        for (const DashboardDecorationInfo& info : decorations) {
            types.insert(info.type);
            // The cast gives null both for a missing item and for one of another kind. The
            // assertion after it protects the dereferences that follow, and it ends the whole test
            // at the first bad entry.
            const auto* item = dynamic_cast<const ShopSystem::DashboardDecorationShopItem*>(info.shopItem.Get());
            ASSERT_TRUE(item && info.costValue) << static_cast<int>(info.type);
            EXPECT_EQ(item->DecorationType(), info.type);
            EXPECT_TRUE(item->IconSprite());
            costTypes.insert(info.costValue->CostType());
            const DashboardDecoration* decoration = storage.GetAsset(info.type);
            ASSERT_TRUE(decoration) << static_cast<int>(info.type);
            // The storage finds a template by the type in its own list, so the template's own type
            // is compared too; a path to the wrong template would show here.
            EXPECT_EQ(decoration->Type(), info.type);
            // Each comparison adds 0 or 1. The totals need just one example of each feature in the
            // shipped set.
            replacing += decoration->ViewType() == DashboardDecorationViewType::ReplaceView;
            mirrored += decoration->MirrorHandler() != nullptr;
        }
    }
    EXPECT_GE(types.size(), 40u);
    EXPECT_GT(largest, 8u) << "a category pages";
    // The number is exact, so adding a fourth kind of price to the content means changing this
    // line.
    EXPECT_EQ(costTypes.size(), 3u) << "money, rewarded advert and reached level";
    EXPECT_GT(replacing, 0);
    EXPECT_GT(mirrored, 0);
    for (int c = 1; c <= 8; ++c) {
        const auto* effects = DashboardDecoratorSettings::Instance().GetInfo(static_cast<DashboardDecorCategory>(c));
        ASSERT_TRUE(effects) << c;
        EXPECT_TRUE(effects->tryOnFx && effects->equipFx) << c;
    }
    // These decorations need their own behaviour component beside the general one, and a template
    // without it would still pass the checks above.
    EXPECT_TRUE(storage.GetAsset(DashboardDecorationType::ShifterSkull)->Host().Find<Game::DashItem::ShifterSkull>());
    EXPECT_TRUE(storage.GetAsset(DashboardDecorationType::Zombi)->Host().Find<Game::DashItem::ZombieHand>());
    EXPECT_TRUE(storage.GetAsset(DashboardDecorationType::HangingFrankenstein)
                    ->Host()
                    .Find<Game::DashItem::HangingFrankenstein>());
}

TEST_F(ShippedDecorations, EveryDashboardWithEveryPlaceFilledStaysWithinItsBudget) {
    DashboardDecorCollection& collection = DashboardDecorCollection::Instance();
    DashboardDecorationStorage& storage = DashboardDecorationStorage::Instance();
    for (const char* path : {"dashboards/car_dashboard", "dashboards/truck_dashboard", "dashboards/forklift_dashboard",
                             "dashboards/crane_dashboard", "dashboards/joystick_dashboard"}) {
        const Template& dashboard = *GetWorld().Assets().Load<Template>(path);
        const DashboardDecorator* decorator = dashboard.Find<DashboardDecorator>();
        ASSERT_TRUE(decorator) << path;
        // The starting figure includes the default views that are part of the dashboard, which is
        // why some are taken off again below.
        int triangles = Triangles(dashboard.Root());

        std::set<DashboardDecorCategory> categories;
        for (const DashboardDecorationPlace& place : decorator->decorations) {
            categories.insert(place.category);
            // Takes the worst case for each place. Say a dashboard has 3000 triangles, 400 of them
            // in its default wheel, and the wheels on offer have 500 and 700. If both replace the
            // view, the result is 3000 - 400 + 700 = 3300. If one does not, the default stays
            // counted and the result is 3700.
            int heaviest = 0;
            bool allReplace = true;
            for (const DashboardDecorationInfo& info : collection.GetInfosInCategory(place.category)) {
                // Dereferenced without a check, so this relies on each catalogue entry having a
                // template, which the test above asserts.
                const DashboardDecoration& decoration = *storage.GetAsset(info.type);
                heaviest = std::max(heaviest, Triangles(decoration.Host()));
                allReplace = allReplace && decoration.ViewType() == DashboardDecorationViewType::ReplaceView;
            }
            // A place whose decorations all stand in for its own look draws either, never both.
            if (place.defaultView && allReplace) triangles -= Triangles(place.defaultView->Host());
            triangles += heaviest;
        }
        // Without this lower bound, a dashboard could meet the budget simply by having few places
        // to fill.
        EXPECT_GE(categories.size(), 6u) << path;
        EXPECT_LE(triangles, 8000) << path;
        // Printed on success as well, so the remaining room under 8000 can be seen before new
        // content uses it up.
        fmt::print("{}: {} triangles with every place filled\n", path, triangles);
    }
}

}  // namespace
