// The dashboard customisation preview over the shipped dashboards: a row of them under the preview's own camera,
// sliding one at a time with a press kept for the end of a slide, and every try-on and equip shown on all of them.
#include "presentation/customisation/dashboard_preview.h"
#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/decor/dashboard_decorator.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "economy/shop/shop_manager.h"
#include "engine/render/components/camera.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

using namespace ScreenSystem::DashboardCustomizationScreen;
using DashboardDecorSystem::DashboardDecorationType;
using DashboardDecorSystem::DashboardDecorCategory;

// Fixture that puts the preview scene together by hand, without the customisation screen, so the
// row can be slid and dressed directly. The row is car, crane, joystick, at indices 0 to 2.
class DashboardPreviewTest : public GameTest {
protected:
    void SetUp() override {
        UseShippedContent();
        GameTest::SetUp();
        SceneObject& scene = GetWorld().CreateObject("Preview");
        preview = scene.Add<DashboardPreviewScene>();
        preview->dashboardCamera = GetWorld().CreateObject("Camera", &scene).Add<Camera>();
        preview->dashboardsRoot = &GetWorld().CreateObject("Row", &scene);
        for (const char* path :
             {"dashboards/car_dashboard", "dashboards/crane_dashboard", "dashboards/joystick_dashboard"}) {
            preview->dashboardTemplates.push_back({GetWorld().Assets().Load<Template>(path), Vec3(0)});
        }
        // The camera, the root and the templates are set first because the row is built from them.
        preview->CreateRow();
        Step();
    }
    // A slide moves the root and not the dashboards, so going forward makes this value smaller.
    float RowX() { return preview->dashboardsRoot->LocalPosition().x; }
    // The first filled place of the category decides. None comes back both when its places are
    // empty and when the dashboard has no such place.
    static DashboardDecorationType HeldAt(Game::Input::BaseVehicleDashboard& dashboard,
                                          DashboardDecorCategory category) {
        for (const auto& place : dashboard.Decorator()->decorations) {
            if (place.category == category && place.CurrentDecoration()) return place.CurrentDecoration()->Type();
        }
        return DashboardDecorationType::None;
    }
    DashboardPreviewScene* preview = nullptr;
};

TEST_F(DashboardPreviewTest, TheRowStandsUnderThePreviewsCameraAndSlidesOneAtATime) {
    // MaxIndex is the number of dashboards and not the last index, so CurrentIndex stops at 2.
    ASSERT_EQ(preview->MaxIndex(), 3);
    for (const auto& dashboard : preview->Dashboards()) {
        EXPECT_TRUE(dashboard->Host().IsActive());
        EXPECT_FALSE(dashboard->Host().FindInChildren<Camera>()->IsEnabled()) << "only the preview's camera draws";
    }
    // Neighbours stand 5 apart, so bringing index 2 into view puts the row at -(2 * 5) = -10.
    EXPECT_FLOAT_EQ(preview->Dashboards()[1]->Host().LocalPosition().x, 5);

    preview->ShowPrev();
    EXPECT_EQ(preview->CurrentIndex(), 0) << "nothing before the first";
    preview->ShowNext();
    // Short enough to leave the first slide still running when the next press comes.
    StepSeconds(0.3);
    preview->ShowNext();  // kept for the end of the slide
    EXPECT_EQ(preview->CurrentIndex(), 1);
    // Long enough for the rest of the first slide and the whole of the kept one.
    StepSeconds(1.5);
    EXPECT_EQ(preview->CurrentIndex(), 2);
    EXPECT_NEAR(RowX(), -10, 1e-3f);
    preview->ShowNext();
    StepSeconds(1);
    EXPECT_EQ(preview->CurrentIndex(), 2) << "nothing after the last";
}

TEST_F(DashboardPreviewTest, ATryOnShowsOnEveryDashboardAndTheSavedSetComesBack) {
    // Nothing has been bought: a try-on needs no ownership and leaves the saved set as it was.
    preview->TryOnDecoration(DashboardDecorCategory::BoardItems, DashboardDecorationType::Pumpkin);
    for (const auto& dashboard : preview->Dashboards()) {
        EXPECT_EQ(HeldAt(*dashboard, DashboardDecorCategory::BoardItems), DashboardDecorationType::Pumpkin);
    }
    // None ends the try-on and does not ask for an empty place. What shows next is whatever the
    // saved set has for the category.
    preview->TryOnDecoration(DashboardDecorCategory::BoardItems, DashboardDecorationType::None);
    EXPECT_EQ(HeldAt(*preview->Dashboards()[0], DashboardDecorCategory::BoardItems), DashboardDecorationType::None)
        << "not owned: the saved set shows nothing there";

    // The item is opened first so that the decoration is owned by the time it is equipped.
    ShopSystem::ShopManager::Instance().TryGetShopItem(2237)->Open(ShopSystem::OpenItemMethodType::Free);
    // The manager is told and not the preview, so the dashboards have to pick up the change
    // themselves.
    DashboardDecorSystem::DashboardDecorManager::Instance()->EquipDecoration(DashboardDecorCategory::BoardItems,
                                                                             DashboardDecorationType::Pumpkin);
    for (const auto& dashboard : preview->Dashboards()) {
        EXPECT_EQ(HeldAt(*dashboard, DashboardDecorCategory::BoardItems), DashboardDecorationType::Pumpkin)
            << "equipped: shown from the saved set";
    }
}

TEST_F(DashboardPreviewTest, APreviewTemplateWithoutItsCameraShowsNothingAndSaysSo) {
    DashboardPreview& view = *GetWorld().CreateObject("View").Add<DashboardPreview>();
    // A real template that loads well but is not a preview scene, so the failure comes from its
    // contents and not from a missing asset.
    view.sceneTemplate = GetWorld().Assets().Load<Template>("dashboards/car_dashboard");
    // The recorder has to exist before the call to catch what the call logs.
    LogRecorder log;
    view.CreatePreviewScene();
    EXPECT_EQ(view.Scene(), nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "no scene with a camera"));
}

}  // namespace
