/*
 * Runs the boot sequence as two routines that meet in one flag: the scene routine may activate the
 * main scene only after the SDK routine has applied the remote record and set
 * `_isRemoteConfigApplied`. Both report into the stage map, whose mean is sent to the loading
 * screen late in each frame. The settings objects that receive the remote texts are singletons, so
 * the main scene finds them already changed when it starts.
 */
#include "foundation/shell/loading_manager.h"

#include "cockpit/guidance/movement_trajectory_settings.h"
#include "economy/capsules/gachapon_controller.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "economy/wallet/currency_manager.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/loading_screen.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "foundation/shell/quality_controller.h"
#include "levels/lifecycle/reward_controller.h"
#include "levels/world/collectable_controller.h"
#include "presentation/tutorials/stuck_tracker.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "publisher/sdk.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/physics/global_vehicle_settings.h"

namespace LoadingSystem {

void LoadingManager::Describe(Fields<LoadingManager>& fields) {
    fields.Inherit<Component>();
    fields.Required("mainScene", &LoadingManager::mainScene);
    fields.Optional("loadingScreen", &LoadingManager::loadingScreen);
}

// Only stages that have reported count towards the mean. Scene alone at 0.4 gives 0.4; once
// OvraKit reports 0 the mean falls to 0.2, and it is the loading screen that keeps the bar from
// moving back.
float LoadingManager::LoadingProgress() const {
    if (_loadingStageToProgress.empty()) return 0;
    float sum = 0;
    for (const auto& [stage, progress] : _loadingStageToProgress) sum += progress;
    return Clamp01(sum / static_cast<float>(_loadingStageToProgress.size()));
}

void LoadingManager::SetProgress(LoadingStage stage, float progress) {
    _loadingStageToProgress[stage] = progress;
}

void LoadingManager::OnStart() {
    Start(LoadMainScene());
    Start(WaitForSdk());
}

// Runs after the frame's ordinary updates; a boot scene without a loading screen still loads.
void LoadingManager::OnLateFrame() {
    if (LoadingScreen* screen = loadingScreen.Get()) screen->SetProgress(LoadingProgress());
}

Routine LoadingManager::LoadMainScene() {
    SetProgress(LoadingStage::Scene, 0);
    co_await Wait::Frame();
    SceneLoad& load = GetWorld().LoadScene(mainScene, World::LoadMode::Single);
    // Without this hold the main scene could start before the remote values are in, and its
    // components would read the settings as shipped in the assets.
    load.SetAllowActivation(false);
    // The main scene replaces this one, so what must happen once it is there cannot belong to this manager.
    load.OnDone.Add(+[] {
        // Cleared only when the main scene is there, because WaitForSdk still needs the flag to
        // recognise a new user. A launch that ends earlier stays a first launch.
        if (Statistics::Instance().IsFirstLaunch().Get()) Statistics::Instance().IsFirstLaunch().Set(false);
    });
    Ref<SceneLoad> loading(&load);
    while (true) {
        if (loading->IsDone()) {
            SetProgress(LoadingStage::Scene, 1);
            co_return;
        }
        SetProgress(LoadingStage::Scene, loading->Progress());
        // Both conditions are tested again every frame, so it does not matter which routine is
        // ready first. With the scene at 0.95 and the SDK still at 0.5, the loop keeps waiting and
        // the bar stands at 0.725.
        if (loading->Progress() >= 0.9f && _isRemoteConfigApplied) loading->SetAllowActivation(true);
        co_await Wait::Frame();
    }
}

// Polls the SDK once a frame for as long as it takes. Nothing suspends the routine after the loop,
// so the remaining steps run in one go.
Routine LoadingManager::WaitForSdk() {
    SetProgress(LoadingStage::OvraKit, 0);
    Publisher::Sdk& sdk = Publisher::Sdk::Current();
    while (!sdk.IsInitialized()) {
        SetProgress(LoadingStage::OvraKit, sdk.InitializationProgress());
        co_await Wait::Frame();
    }
    // Must come before the flag below is set: that flag lets the main scene activate, and its
    // arrival clears IsFirstLaunch.
    if (Statistics::Instance().IsFirstLaunch().Get()) Statistics::Instance().IsNewUser().Set(true);
    SetProgress(LoadingStage::OvraKit, 1);
    Managers::OvraKitManager::Instance()->ShowBanner();
    ApplyRemote();
    // Set last, since the scene routine takes it as leave to activate.
    _isRemoteConfigApplied = true;
}

// Needs an initialised SDK, because until then the record holds only its defaults. Each text goes
// to the object that owns the values, which does its own parsing.
void LoadingManager::ApplyRemote() {
    const OvraKitGameConfig& remote = OvraKitGameConfig::Current();
    Core::GameSettings& settings = Core::GameSettings::Instance();
    settings.DeserializeGeneral(remote.generalDataJson);
    settings.DeserializeTimer(remote.timerDataJson);
    settings.DeserializeSteering(remote.steeringDataJson);
    settings.DeserializeGachaponData(remote.gachaponDataJson);
    settings.DeserializeGameScreenData(remote.gameScreenDataJson);
    TutorialSystem::TutorialManager::Instance().Deserialize(remote.tutorialManagerJson);
    Managers::QualityController::Instance().Deserialize(remote.qualityControllerJson);
    Game::StuckTrackerSystem::StuckTrackerSettings::Instance().DeserializeData(remote.stuckTrackerDataJson);
    Game::MovementTrajectorySystem::MovementTrajectorySettings::Instance().DeserializeData(
        remote.movementTrajectoryDataJson);
    ShopSystem::ShopManager::Instance().DeserializeCostValues(remote.costInfosJson);
    CurrencySystem::CurrencyManager::Instance().Deserialize(remote.currencyManagerJson);
    // After the prices, whose ids it resolves.
    DashboardDecorSystem::DashboardDecorCollection::Instance().DeserializeData(remote.dashboardDecorCollectionJson);
    Core::RewardController::Instance().Deserialize(remote.rewardControllerJson);
    Core::CollectableController::Instance().Deserialize(remote.collectableControllerJson);
    GachaSystem::GachaponController::Instance().Deserialize(remote.gahcaponControllerJson);
    GachaSystem::GachaponController::Instance().GachaVariantDeserialize(remote.gachaponControllerVariantJson);
    Draxel::VehiclePhysics::GlobalVehicleSettings::Instance().Deserialize(remote.globalVehicleSettingsJson);
    Game::Vehicle::DamageSettings::Instance().Deserialize(remote.damageSettingsJson);
    Managers::FPSOptimizer::Instance().Deserialize(remote.fpsOptimizerJson);
    VehicleCustomizationSystem::VehicleCustomizeController::Instance().Deserialize(
        remote.vehicleCustomizeControllerJson);
    UnlockVehicleSystem::UnlockVehicleController::Instance().Deserialize(remote.unlockVehicleControllerJson);
    // The value -1 stands for no remote choice and keeps the asset's setting; 0 turns the failure
    // off, and any other number turns it on.
    if (remote.failOnCharacterCollision != -1)
        settings.SetFailOnCharacterCollision(remote.failOnCharacterCollision != 0);
}

}  // namespace LoadingSystem
