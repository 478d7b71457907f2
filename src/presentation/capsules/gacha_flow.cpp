/*
 * Decides when the capsule machine's page is shown, at the start or after a level, and what
 * happens around it. Both entry points lower the music and open the page through one helper, which
 * runs a leaving step as the machine closes and the caller's next step once the page is hidden.
 * They differ in who goes on when the page isn't shown: at the start `next` is called here, while
 * after a level false is returned and `next` is left uncalled.
 */
#include "presentation/capsules/gacha_flow.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "economy/capsules/gachapon_controller.h"
#include "economy/wallet/currency_data.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "foundation/kit/asset_system/resource_asset.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/game_settings.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/capsules/gachapon_screen.h"
#include "presentation/capsules/loot_box_controller.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/screen_storage.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace GachaSystem {
namespace {

/// Uploads the page's and the machine's models and builds their programs and the blur's, once a run, so that the
/// page's first frames draw as cheaply as the rest.
void PrepareMachine() {
    ScreenSystem::Screen* page = nullptr;
    if (!ScreenSystem::ScreenStorage::Instance().TryGetAsset(ScreenSystem::ScreenType::Gachapon, page)) return;
    RenderSystem& render = World::Current().System<RenderSystem>();
    // Without drawing there is nothing to prepare, so the walk through the models is skipped.
    if (!render.IsDrawing()) return;
    const SceneObject& original = Bralkit::AssetSystem::ResourceAssetDetail::Original(*page);
    render.PrepareDrawing(original);
    // The machine is a template named by the page's controller and not part of the page, so it has
    // to be prepared on its own. The same goes for the tier effects below.
    for (const auto* controller : original.FindAllInChildren<LootBoxSystem::LootBoxController>(true))
        if (const Template* machine = controller->gachaponTemplate.Get()) render.PrepareDrawing(machine->Root());
    for (const GachaponController::VisualTierInfo& tier : GachaponController::Instance().visualInfos)
        if (const Template* effect = tier.fxTemplate.Get()) render.PrepareDrawing(effect->Root());
    const Material blur{std::string(Material::Blur)};
    // The blur draws in two passes, and each has its program prepared.
    for (int pass : {0, 1}) render.GetRenderer().PrepareProgram(blur, 0, pass);
}

/// Decorations won at the machine go onto the dashboard already showing, when the settings ask for it.
void RefreshDashboardItems() {
    if (!Core::GameSettings::Instance().CurrentGachaponData().updateDashboardItems) return;
    const auto* level = Game::Services::PlayingLevel::Current();
    // Each step may be missing: no level, no vehicle, no variant or no dashboard. Any of these
    // ends the refresh quietly.
    const Game::Vehicle::VehicleInfo* vehicle = level ? level->PlayerVehicle() : nullptr;
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    if (auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr)
        dashboards->UpdateDashboardItems();
}

/// Opens the page; `leave` runs as the machine closes, before the page hides, and `next` once it has hidden.
bool ShowGachaScreen(Callback leave, Callback next) {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return false;
    Game::Audio::GameFeedbacks::Instance().PlayShowGachaFeedback();
    // A page that can't be shown, or is of another type, gives false before either callback is
    // handed over, so the caller still has to deal with `next`.
    auto* page = dynamic_cast<ScreenSystem::GachaponScreen*>(screens->Show(ScreenSystem::ScreenType::Gachapon, false));
    if (!page) return false;
    page->Initialize(Callback(page, [leave, next] {
        if (leave) leave();
        // `next` takes one of two ways: through the hide, or directly when the screen manager is
        // gone by then. Without the second the game would not go on.
        if (auto* hiding = ScreenSystem::ScreenManager::InstanceIfExist()) {
            hiding->Hide(ScreenSystem::ScreenType::Gachapon, false, next);
        } else if (next) {
            next();
        }
    }));
    return true;
}

}  // namespace

void TryShowGachaAtStart(Callback next) {
    using Game::Audio::BackgroundMusicController;
    // Comes before the check, so the machine is prepared even when it isn't shown now and may
    // first open after a level.
    PrepareMachine();
    if (!GachaponController::Instance().CanShowGachaOnStart()) return next();
    if (auto* music = BackgroundMusicController::InstanceIfExist()) music->SetMinVolume();
    const bool shown = ShowGachaScreen(
        [] {
            if (auto* music = BackgroundMusicController::InstanceIfExist()) music->SetMaxVolume();
            RefreshDashboardItems();
        },
        next);
    // With no page there is no close to run `next`, so it is run here.
    if (!shown) next();
}

bool TryShowGachaAfterLevel(int levelGears, Callback next) {
    const GachaponController& controller = GachaponController::Instance();
    // A level that earned 0 gears skips the machine unless opening costs nothing. With 0 gears and
    // a price the answer is false; with 0 gears and no price the page may still open.
    if (!controller.CanShowGachaOnFinish() || (levelGears == 0 && !controller.IsOpenCostZero())) return false;
    if (auto* music = Game::Audio::BackgroundMusicController::InstanceIfExist()) music->SetMinVolume();
    return ShowGachaScreen(
        [] { CurrencySystem::CurrencyData::Instance().ResetTemporaryCurrency(CurrencySystem::CurrencyType::Gears); },
        std::move(next));
}

}  // namespace GachaSystem
