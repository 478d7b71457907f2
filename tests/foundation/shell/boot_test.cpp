// The boot: the publisher's services come up, the remote configuration is applied, and only then does the main
// scene take over, while the loading bar never moves back.
#include "cockpit/guidance/movement_trajectory_settings.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "economy/wallet/currency_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/app_manager.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/loading_manager.h"
#include "foundation/shell/loading_screen.h"
#include "foundation/shell/ovra_kit_app.h"
#include "foundation/shell/quality_controller.h"
#include "support/game_test.h"
#include "vehicles/model/damage_settings.h"

namespace {

class BootTest : public GameTest {
protected:
    // Done in the constructor, which googletest runs before SetUp, so the shipped content is
    // chosen before the fixture is set up.
    BootTest() { UseShippedContent(); }

    /// Runs the boot as the game does, noting the bar's fill each frame; true once the main scene has taken over.
    bool Boot(std::vector<float>& fills, int frames = 60) {
        // Has to come before the first scene is loaded, as its name says; the boot scene relies on
        // the services hooked in here.
        OvraKitApp::HookBeforeFirstScene(GetWorld());
        GetWorld().LoadScene("scenes/boot", World::LoadMode::Single);
        // The frame limit turns a boot that hangs into a false result, which each caller asserts
        // on, instead of an endless loop.
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // The bar can be read only while the loading manager and its screen exist, so frames
            // before and after them add nothing to `fills`.
            if (auto* manager = Find<LoadingSystem::LoadingManager>(); manager && manager->loadingScreen) {
                fills.push_back(manager->loadingScreen->Progress());
            }
            // Both halves are needed: the app manager shows that the main scene has come up, and
            // the missing loading manager shows that the boot scene has gone.
            if (Core::AppManager::InstanceIfExist() && !Find<LoadingSystem::LoadingManager>()) return true;
        }
        return false;
    }
    template <class T>
    T* Find() {
        // Looks through every loaded scene, because the boot scene and the main scene can be
        // loaded side by side during the change. The first match wins.
        for (Scene* scene : GetWorld().Scenes()) {
            if (T* found = scene->FindComponent<T>()) return found;
        }
        return nullptr;
    }
};

TEST_F(BootTest, TheMainSceneTakesOverOnceTheRemoteConfigurationIsApplied) {
    // The general data is a JSON text inside a JSON string, hence the escaped quotes: it is parsed
    // a second time by the asset it belongs to.
    data.WriteFile("remote_config.json",
                   R"({"game_settings": {"generalDataJson": "{\"requiredStoppedCarToPauseSpawner\": 9}",
                                         "failOnCharacterCollision": 0}})");
    std::vector<float> fills;
    ASSERT_TRUE(Boot(fills));
    EXPECT_EQ(Core::GameSettings::Instance().CurrentGeneralData().requiredStoppedCarToPauseSpawner, 9);
    EXPECT_FALSE(Core::GameSettings::Instance().FailOnCharacterCollision());
    ASSERT_FALSE(fills.empty());
    // is_sorted accepts equal neighbours, so the bar may stand still between frames.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never moves back";
    EXPECT_GT(fills.back(), 0.5f);
    EXPECT_EQ(Find<LoadingSystem::LoadingManager>(), nullptr) << "the boot scene is gone";
}

TEST_F(BootTest, TheEconomyTakesItsRemoteRecords) {
    // Each remote text replaces a list as a whole: one record sent leaves a list of one, whatever
    // the shipped asset held. A cost id of -1 makes the variant a shop item, and panel type 1 is
    // ComingSoon.
    data.WriteFile("remote_config.json", R"({"game_settings": {
        "currencyManagerJson": "{\"startCurrencyInfos\": [{\"type\": 2, \"count\": 7}]}",
        "vehicleCustomizeControllerJson": "{\"customizeInfos\": [{\"variantID\": 116, \"costID\": -1}]}",
        "unlockVehicleControllerJson": "{\"panelType\": 1}"}})");
    std::vector<float> fills;
    ASSERT_TRUE(Boot(fills));
    const auto& start = CurrencySystem::CurrencyManager::Instance().startCurrencyInfos;
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].count, 7);
    const auto& prices = VehicleCustomizationSystem::VehicleCustomizeController::Instance().customizeInfos;
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_TRUE(prices[0].shopItem);
    EXPECT_EQ(UnlockVehicleSystem::UnlockVehicleController::Instance().PanelType(),
              UnlockVehicleSystem::UnlockVehiclePanelType::ComingSoon);
}

TEST_F(BootTest, AnUnreadableTextChangesItsOwnAssetOnlyAndTheLaterStepsStillApply) {
    // Read before the boot, as the value to find unchanged afterwards.
    const float divider = Managers::QualityController::Instance().ShadowDistanceDivider();
    // The first text breaks off before its closing brace and cannot be parsed. The two after it
    // and the plain number are well formed, so they show that one bad text does not end the run.
    data.WriteFile("remote_config.json", R"({"game_settings": {
        "qualityControllerJson": "{\"useQualityData\": true, ",
        "movementTrajectoryDataJson": "{\"levelCount\": 4}",
        "damageSettingsJson": "{\"maxHealth\": 7}",
        "failOnCharacterCollision": 5}})");
    std::vector<float> fills;
    ASSERT_TRUE(Boot(fills));
    EXPECT_EQ(Managers::QualityController::Instance().ShadowDistanceDivider(), divider);
    EXPECT_EQ(Game::MovementTrajectorySystem::MovementTrajectorySettings::Instance().Data().levelCount, 4);
    EXPECT_EQ(Game::Vehicle::DamageSettings::Instance().MAXHealth(), 7);
    EXPECT_TRUE(Core::GameSettings::Instance().FailOnCharacterCollision()) << "any value but 0 and -1 is true";
}

TEST_F(BootTest, TheFirstLaunchMarksANewUserAndALaterOneChangesNothing) {
    std::vector<float> fills;
    ASSERT_TRUE(Boot(fills));
    EXPECT_TRUE(Statistics::Instance().IsNewUser().Get());
    // The boot has already cleared the first-launch mark by the time the main scene is up, while
    // the new-user flag stays.
    EXPECT_FALSE(Statistics::Instance().IsFirstLaunch().Get());

    // Set against what a first launch would store, so a second launch that marked the user again
    // would be noticed.
    Statistics::Instance().IsNewUser().Set(false);
    Relaunch();
    ASSERT_TRUE(Boot(fills));
    EXPECT_FALSE(Statistics::Instance().IsNewUser().Get()) << "a later launch keeps the stored flag";
}

}  // namespace
