/*
 * Runs the level's HUD through two phases: before the first touch of the dashboard it offers the
 * settings and garage buttons, and after it the restart button, the hearts and the timer.
 * Initialize binds the level, whose scenario states bring up task bubbles and, at the end, take
 * the restart button and hearts away. CheckVehicleInteraction watches the vehicle's dashboard for
 * that first touch, and `_shouldCheckInteraction` lets the change of phase happen once. Buttons
 * and bubbles appear after delays whose handles are kept, so that the matching hide can cancel one
 * still waiting. The garage buttons hide this screen and destroy the level under a fade.
 */
#include "presentation/screens/game_screen.h"

#include <algorithm>
#include <cmath>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/progress/unlock_vehicle_view.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_damage_handler.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/level_timer_view.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/screen_storage.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/screens/vehicle_customization_entry.h"
#include "presentation/widgets/animated_button.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace ScreenSystem {

using Bralkit::UiSystem::View;
using Core::LevelSystem::Level;
using Core::LevelSystem::LevelTimerHandler;
using Game::Scenario::ScenarioState;

namespace {

constexpr std::string_view RestartInterstitial = "ad_interstitial_level_restart";
/// Canvas units of the bubble's panel around its text.
constexpr Vec2 TaskPadding{40, 20};

/// A garage button is offered only when its screen is listed: the level is gone by the time the screen would open.
bool HasScreen(ScreenType type) {
    return ScreenStorage::Instance().IsKeyExist(type);
}

// Acts only on a change, so repeated checks with the same answer do not replay the view's
// animation.
void ShowIfHidden(Bralkit::UiSystem::View* view, bool shown) {
    if (!view || view->IsShown() == shown) return;
    shown ? view->Show(false) : view->Hide(false);
}

}  // namespace

void GameScreen::Describe(Fields<GameScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Required("taskBubbleView", &GameScreen::taskBubbleView);
    fields.Required("taskBubbleLabel", &GameScreen::taskBubbleLabel);
    fields.Optional("showTaskBubbleDelay", &GameScreen::showTaskBubbleDelay);
    fields.Required("taskPanel", &GameScreen::taskPanel);
    fields.Required("bubbleArrow", &GameScreen::bubbleArrow);
    fields.Optional("infoPanelOffset", &GameScreen::infoPanelOffset);
    fields.Optional("taskPanekYOffset", &GameScreen::taskPanekYOffset);
    fields.Required("settingsButton", &GameScreen::settingsButton);
    fields.Optional("settingsButtonDelay", &GameScreen::settingsButtonDelay);
    fields.Required("restartButton", &GameScreen::restartButton);
    fields.Optional("restartButtonDelay", &GameScreen::restartButtonDelay);
    fields.Required("vehicleCustomizationButton", &GameScreen::vehicleCustomizationButton);
    fields.Required("dashboardCustomizationButton", &GameScreen::dashboardCustomizationButton);
    fields.Optional("dashboardNotification", &GameScreen::dashboardNotification);
    fields.Optional("customizationButtonsShowDelay", &GameScreen::customizationButtonsShowDelay);
    fields.Optional("damageHandlerView", &GameScreen::damageHandlerView);
    fields.Optional("timer", &GameScreen::timer);
    fields.Optional("unlockVehicleViewTemplate", &GameScreen::unlockVehicleViewTemplate);
}

void GameScreen::Initialize(Level& level) {
    // Set before the observation below, whose callback can run at once and reads it.
    _level = &level;
    if (ReactiveProperty<ScenarioState>* state = level.ScenarioStateProperty()) {
        _scenarioStateDisposable = Observe(*state, [this](const ScenarioState& now) { OnScenarioState(now); });
    }
    ShowCustomizationButtons();
    ShowSettingsButton();
}

// `_scenarioIndex` picks the task text and moves on when a handler ends, not when one starts. If
// the first handler shows text 0, its finish makes the index 1 and the next start shows text 1. A
// failure counts as an ended handler and then clears the HUD as a finished scenario does.
void GameScreen::OnScenarioState(ScenarioState state) {
    const Level* level = _level.Get();
    switch (state) {
        case ScenarioState::StartHandler: {
            if (!level || !level->ScenarioStateProperty()) return;
            const Game::Vehicle::VehicleInfo* vehicle = level->PlayerVehicle();
            const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
            // A missing vehicle or skin gives a null point, and ShowCurrentTask then does nothing.
            ShowCurrentTask(level->GetTaskText(_scenarioIndex), skin ? skin->TaskPoint() : nullptr);
            break;
        }
        case ScenarioState::FinishHandler: ++_scenarioIndex; break;
        case ScenarioState::Fail: ++_scenarioIndex; [[fallthrough]];
        case ScenarioState::FinishScenario:
            HideRestartButton();
            HideDamageHandler();
            break;
        case ScenarioState::None: break;
    }
}

void GameScreen::ShowCurrentTask(const std::string& labelText, SceneObject* taskPoint) {
    // Without a point the bubble on screen, if any, stays as it is.
    if (!taskPoint) return;
    _taskBubbleDisposable = After(showTaskBubbleDelay, [this, labelText, point = Ref<SceneObject>(taskPoint)] {
        View* bubble = taskBubbleView.Get();
        if (!bubble) return;
        taskBubbleLabel->SetText(labelText);
        _bubbleRectTransform = bubble->Host().Find<UiRect>();
        const auto* interface = UiManager::InstanceIfExist();
        const Canvas* canvas = interface ? interface->GetCanvas() : nullptr;
        const UiRect* canvasRect = canvas ? canvas->Host().Find<UiRect>() : nullptr;
        // The farthest the panel may reach from the middle of the canvas: a canvas 1080 wide with
        // an offset of 40 gives 500. RecalculateTaskSize and UpdateTaskPanel both rely on it, so
        // it is set before either runs.
        _halfCanvasWidth = (canvasRect ? canvasRect->RectSize().x : 1080.0f) * 0.5f - infoPanelOffset;
        // Resetting ends a bubble still showing, and with it that bubble's own follow, before this one begins.
        bubble->ResetAnimation();
        FollowTask(point);
        // Numbers this bubble so that its deferred callbacks can tell whether a newer one has
        // begun. Without it, the end of bubble 4 could stop the follow that already belongs to
        // bubble 5.
        const int serial = ++_bubbleSerial;
        NextFrame([this, serial] {
            View* shown = taskBubbleView.Get();
            // Another task may have begun during the frame's wait, and then this show is no longer
            // wanted.
            if (!shown || serial != _bubbleSerial) return;
            RecalculateTaskSize();
            // The end of the show is the end of the bubble: it stops the follow and resets the
            // view, with no separate hide.
            shown->Show(false, Bind([this, serial] {
                            if (serial != _bubbleSerial) return;
                            _taskUpdateDisposable.Cancel();
                            if (View* ended = taskBubbleView.Get()) ended->ResetAnimation();
                        }));
        }).Release();
    });
}

// Keeps the bubble over a point in the world by projecting it anew, since the point and the camera
// both move. When the bubble, the camera or the point is missing, the bubble stays where it was
// last put.
void GameScreen::FollowTask(const Ref<SceneObject>& taskPoint) {
    _taskUpdateDisposable = AfterFrame([this, taskPoint] {
        UiRect* bubble = _bubbleRectTransform.Get();
        const Camera* camera = LevelCamera();
        if (!bubble || !camera || !taskPoint) return;
        const Vec3 screen = camera->WorldToScreenPoint(taskPoint->Position());
        UpdateUiPosition(*bubble, Vec2(screen.x, screen.y));
        // Comes after the bubble has been placed, because the panel's shift is worked out from the
        // bubble's new x.
        UpdateTaskPanel();
    });
}

Camera* GameScreen::LevelCamera() const {
    // The first camera that draws the street onto the screen; the dashboard's draws over it.
    Camera* found = nullptr;
    for (Camera* camera : GetWorld().System<RenderSystem>().Cameras()) {
        // A camera with a target does not draw to the screen, and one that does not clear to the
        // sky is not the street's.
        if (!camera->IsActiveAndEnabled() || camera->target || camera->clear != CameraClear::Sky) continue;
        // The lowest order wins, so of orders 5 and 0 the camera with 0 is taken; on a tie the one
        // listed first stays.
        if (!found || camera->order < found->order) found = camera;
    }
    return found;
}

// Fits the label to its text and the label's parent around it. With a half width of 500 the text
// may be 960 wide before it wraps; a text of 300 by 80 then gives a panel of 340 by 100. The lower
// bound of 1 keeps the width positive on a very narrow canvas.
void GameScreen::RecalculateTaskSize() {
    Text* label = taskBubbleLabel.Get();
    UiRect* labelRect = label ? label->Host().Find<UiRect>() : nullptr;
    if (!labelRect) return;
    const Vec2 size = label->PreferredSize(std::max(1.0f, 2 * _halfCanvasWidth - TaskPadding.x));
    labelRect->size = size;
    if (SceneObject* parent = label->Host().Parent()) {
        if (auto* panel = parent->Find<UiRect>()) panel->size = size + TaskPadding;
    }
}

void GameScreen::UpdateUiPosition(UiRect& rectangle, Vec2 screenPoint) {
    SceneObject* parent = rectangle.Host().Parent();
    const UiRect* parentRect = parent ? parent->Find<UiRect>() : nullptr;
    if (!parentRect) return;
    const std::optional<Vec2> local = GetWorld().System<UiSystem>().ScreenToLocal(*parentRect, screenPoint);
    // With no local point to be had, the rectangle keeps its last position.
    if (!local) return;
    // The position is measured from the anchor point in the parent's rectangle.
    const Rect& box = parentRect->GetRect();
    // For a parent running from -540 to 540 and a local x of 200, an anchor of 0.5 lies at 0 and
    // gives 200, while an anchor of 0 lies at -540 and gives 740.
    rectangle.position = *local - (box.min + rectangle.anchorMin * box.Size());
}

// Lets the bubble stay on its point while the panel slides inward to remain on the canvas. With a
// limit of 500, a bubble at x 400 and a panel 340 wide, the overhang is 400 + 170 - 500 = 70, so
// the panel moves to -70 and its right edge lands on 500. At x 200 the overhang is negative and
// the panel stays centred.
void GameScreen::UpdateTaskPanel() {
    UiRect* bubble = _bubbleRectTransform.Get();
    UiRect* panel = taskPanel.Get();
    UiRect* arrow = bubbleArrow.Get();
    if (!bubble || !panel || !arrow) return;
    const float x = bubble->position.x;
    const float half = panel->size.x * 0.5f;
    const float arrowReach = arrow->size.x * arrow->Host().LocalScale().x;
    const auto* interface = UiManager::InstanceIfExist();
    const Canvas* canvas = interface ? interface->GetCanvas() : nullptr;
    const float canvasScale = canvas ? canvas->Host().LocalScale().x : 1.0f;
    // The panel's scale relative to the canvas, used to express the limit in the panel's units: at
    // 0.5, a limit of 500 becomes 1000. A zero scale on either side falls back to a plain value
    // instead of dividing by zero.
    const float ratio = canvasScale != 0 ? panel->Host().LossyScale().x / canvasScale : 1.0f;
    const float offset = std::abs(x) + half - (ratio != 0 ? _halfCanvasWidth / ratio : _halfCanvasWidth);
    const float sign = x >= 0 ? -1.0f : 1.0f;
    // The slide stops at half the panel's width, so the panel does not leave the bubble's point
    // behind. The sign turns it towards the middle from either side.
    panel->position.x = std::clamp(offset, 0.0f, half) * sign;
    // A mirrored arrow has a negative scale and so a negative reach; std::clamp needs its upper
    // bound not below the lower, hence the inner maximum.
    arrow->position.x = std::clamp(offset, 0.0f, std::max(0.0f, arrowReach)) * sign;
    // Rests the panel on the arrow: an arrow 30 high, a panel 100 high and an offset of 10 give 30
    // + 50 - 10 = 70.
    panel->position.y = arrow->size.y * arrow->Host().LocalScale().y + panel->size.y * 0.5f - taskPanekYOffset;
}

// Watches in two layers: the outer observation follows which dashboard is current, the inner one
// whether that dashboard has been touched. It may be called again for another vehicle, as the
// earlier watches are cancelled first; after the first touch it does nothing.
void GameScreen::CheckVehicleInteraction(Game::Vehicle::VehicleInfo* vehicle) {
    if (!_shouldCheckInteraction) return;
    _vehicleDashboardDisposable.Cancel();
    _vehicleInteractionDisposable.Cancel();
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    if (!dashboards) return;
    _vehicleDashboardDisposable =
        Observe(dashboards->CurrentDashboard(), [this](const Ref<Game::Input::BaseVehicleDashboard>& dashboard) {
            // Ends the watch on the previous dashboard, so that a touch there no longer counts
            // once another is current.
            _vehicleInteractionDisposable.Cancel();
            Game::Input::BaseVehicleDashboard* current = dashboard.Get();
            if (!current) return;
            _vehicleInteractionDisposable = Observe(current->WasInteracted(), [this](const bool& interacted) {
                if (interacted) OnFirstInteraction();
            });
        });
}

void GameScreen::OnFirstInteraction() {
    // A dashboard touched earlier can report while its observation is still being set up, before
    // there is a handle for HidePreDriveButtons to cancel. The flag keeps a later report from
    // running this twice.
    if (!_shouldCheckInteraction) return;
    HidePreDriveButtons();
    TryShowDamageHandler();
    Level* level = _level.Get();
    LevelTimerHandler* handler = level ? level->TimerHandler() : nullptr;
    if (handler && handler->IsAvailable() && LevelTimerHandler::CanUseLevelTimer(-1)) {
        // The level's timer starts when its view has finished showing, so the player loses no time
        // to the animation. The handler is held by a Ref because the level may be gone by then.
        TryShowTimer(*handler, Bind([handler = Ref<LevelTimerHandler>(handler)] {
            if (handler) handler->StartTimer();
        }));
    }
}

void GameScreen::HidePreDriveButtons() {
    // Cleared first: from here on neither a new vehicle nor a late report can start the change of
    // phase again.
    _shouldCheckInteraction = false;
    _vehicleDashboardDisposable.Cancel();
    _vehicleInteractionDisposable.Cancel();
    HideCustomizationButtons();
    // A player who drives off before the delay is over would otherwise see the settings button
    // appear during the drive.
    _settingsButtonDisposable.Cancel();
    _settingsClick.Cancel();
    if (AnimatedButton* button = settingsButton.Get(); button && button->IsShown()) button->Hide(false);
    ShowRestartButton();
}

void GameScreen::ShowCustomizationButtons() {
    _customizationButtonsDisposable = After(customizationButtonsShowDelay, [this] {
        // The conditions are read when the delay ends, so the settings current at that moment
        // decide which buttons appear.
        const auto& settings = Core::GameSettings::Instance().CurrentGameScreenData();
        AnimatedButton* dashboard = dashboardCustomizationButton.Get();
        if (dashboard && settings.IsDashboardCustomizationAvailable() &&
            HasScreen(ScreenType::DashboardCustomization)) {
            _dashboardCustomizationClick =
                Listen(dashboard->OnClick(), [this] { DashboardCustomizationButton_OnClick(); });
            dashboard->Show(false);
        }
        AnimatedButton* vehicle = vehicleCustomizationButton.Get();
        if (vehicle && settings.IsVehicleCustomizationAvailable() && HasScreen(ScreenType::VehicleCustomization)) {
            // Decorations earned by the levels behind the player open before either garage screen is entered.
            DashboardDecorSystem::DashboardDecorCollection::Instance().CheckLevelCompletedDecoration();
            _vehicleCustomizationClick = Listen(vehicle->OnClick(), [this] { VehicleCustomizationButton_OnClick(); });
            vehicle->Show(false);
        }
    });
}

void GameScreen::HideCustomizationButtons() {
    // The wait is cancelled along with the clicks: buttons not yet up stay away, and those on
    // their way out no longer answer a tap.
    _customizationButtonsDisposable.Cancel();
    _dashboardCustomizationClick.Cancel();
    _vehicleCustomizationClick.Cancel();
    for (AnimatedButton* button : {vehicleCustomizationButton.Get(), dashboardCustomizationButton.Get()}) {
        if (button && button->IsShown()) button->Hide(false);
    }
}

void GameScreen::CheckDashboardNotification() {
    ShowIfHidden(dashboardNotification.Get(),
                 DashboardDecorSystem::DashboardDecorCollection::Instance().CanPurchaseAnyDecoration());
}

void GameScreen::ShowSettingsButton() {
    _settingsButtonDisposable = After(settingsButtonDelay, [this] {
        AnimatedButton* button = settingsButton.Get();
        if (!button) return;
        _settingsClick = Listen(button->OnClick(), [this] { SettingsButton_OnClick(); });
        button->Show(false);
    });
}

// Called as the drive begins; the wait is kept so that a level ending within the delay can cancel
// it.
void GameScreen::ShowRestartButton() {
    _restartButtonDisposable = After(restartButtonDelay, [this] {
        AnimatedButton* button = restartButton.Get();
        if (!button) return;
        _restartClick = Listen(button->OnClick(), [this] { RestartButton_OnClick(); });
        button->Show(false);
    });
}

void GameScreen::HideRestartButton() {
    // Cancelled before the test for a shown button, since during the delay the button is still
    // hidden and the return below would leave the wait running.
    _restartButtonDisposable.Cancel();
    AnimatedButton* button = restartButton.Get();
    if (!button || !button->IsShown()) return;
    _restartClick.Cancel();
    button->Hide(false);
}

// The row appears only for a level whose damage pool has been initialized; other levels are driven
// without hearts.
void GameScreen::TryShowDamageHandler() {
    Level* level = _level.Get();
    const Core::LevelSystem::LevelDamageHandler* pool = level ? level->DamageHandler() : nullptr;
    if (pool && pool->Initialized() && damageHandlerView) damageHandlerView->Show(false);
}

void GameScreen::HideDamageHandler() {
    if (DamageHandlerView* row = damageHandlerView.Get(); row && row->IsShown()) row->Hide(false);
}

void GameScreen::TryShowTimer(LevelTimerHandler& handler, Callback callback) {
    LevelTimerView* view = timer.Get();
    // Without a timer view the callback still runs, so the level's timer starts with nothing on
    // screen.
    if (!view) return callback();
    view->InitializeTimer(handler);
    view->StartTimer();
    view->Show(false, callback);
}

void GameScreen::InitializeHealth(int healthCount) {
    if (DamageHandlerView* row = damageHandlerView.Get()) row->Initialize(healthCount);
}

// InitializeHealth has to come first: a row without hearts ignores the damage.
void GameScreen::RegisterDamage(float damage) {
    if (DamageHandlerView* row = damageHandlerView.Get()) row->ApplyDamage(damage);
}

void GameScreen::TryHideTimer() {
    LevelTimerView* view = timer.Get();
    if (!view) return;
    // The view is stopped even if it is not on screen, as TryShowTimer starts it before showing
    // it.
    view->StopTimer();
    if (view->IsShown()) view->Hide(false);
}

void GameScreen::ShowUnlockView() {
    // The overlay is made at the first request and kept for later ones.
    if (!_unlockVehicleView && unlockVehicleViewTemplate) {
        SceneObject& overlay = GetWorld().Instantiate(*unlockVehicleViewTemplate, &Host());
        overlay.SetSiblingIndex(0);
        _unlockVehicleView = overlay.FindInChildren<UnlockVehicleSystem::UnlockVehicleView>(true);
    }
    if (UnlockVehicleSystem::UnlockVehicleView* overlay = _unlockVehicleView.Get()) overlay->Show();
}

void GameScreen::RestartButton_OnClick() {
    // A finished level is not restarted, even if its button can still be tapped for a moment.
    if (const auto* level = Game::Services::PlayingLevel::Current(); level && level->IsFinished()) return;
    // Hiding also disarms the click, so a quick second tap cannot restart twice.
    HideRestartButton();
    auto* sdk = Managers::OvraKitManager::InstanceIfExist();
    if (sdk) sdk->TrackLevelRestart();
    Game::Vehicle::VehicleSoundSettings::Instance().StopSound();
    if (auto* game = Core::GameManager::InstanceIfExist()) game->CreateCurrentMissionLevel();
    // Asked for after the new level has been requested; without the kit the restart goes through
    // all the same.
    if (sdk) sdk->TryShowInterstitial(RestartInterstitial, OvraKitGameConfig::Current().levelRestartInterstitialDelay);
}

void GameScreen::SettingsButton_OnClick() {
    if (auto* screens = ScreenManager::InstanceIfExist()) screens->Show(ScreenType::Settings, false);
}

void GameScreen::DashboardCustomizationButton_OnClick() {
    // The first garage tap disarms both: a second would open its screen too, or destroy the level under the fade.
    if (!TryLeave()) return;
    TransitionManager::Instance()->Show(TransitionType::Fade, false, Bind([this] {
                                            // The order matters under the fade: this screen and
                                            // the level go first, the garage screen comes up next,
                                            // and the fade lifts last.
                                            ProcessCustomizationOpen();
                                            if (auto* screens = ScreenManager::InstanceIfExist())
                                                screens->Show(ScreenType::DashboardCustomization, false);
                                            TransitionManager::Instance()->Hide(TransitionType::Fade, false);
                                        }));
}

void GameScreen::VehicleCustomizationButton_OnClick() {
    if (!TryLeave()) return;
    TransitionManager::Instance()->Show(TransitionType::Fade, false, Bind([this] {
                                            // The vehicle's type is read before
                                            // ProcessCustomizationOpen destroys the level that the
                                            // vehicle comes from. With no vehicle, None is passed
                                            // on.
                                            const auto* level = Game::Services::PlayingLevel::Current();
                                            const Game::Vehicle::VehicleInfo* vehicle =
                                                level ? level->PlayerVehicle() : nullptr;
                                            const VehicleType type = vehicle ? vehicle->type : VehicleType::None;
                                            ProcessCustomizationOpen();
                                            OpenVehicleCustomization(type);
                                            TransitionManager::Instance()->Hide(TransitionType::Fade, false);
                                        }));
}

// Hides this screen without animation, switches the main camera off and destroys the level.
// Whatever a caller needs from the level must be read before this call.
void GameScreen::ProcessCustomizationOpen() {
    if (auto* screens = ScreenManager::InstanceIfExist()) screens->Hide(ScreenType::Game, true);
    if (auto* cameras = Game::CameraSystem::CameraController::InstanceIfExist()) {
        if (Camera* camera = cameras->MainCamera()) camera->SetEnabled(false);
    }
    if (auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist()) levels->DestroyLevel({});
}

void GameScreen::OnEnable() {
    Screen::OnEnable();
    // Checked once by hand, because the wallet may have changed while the screen was disabled and
    // nothing was listening.
    CheckDashboardNotification();
    _walletUpdate =
        Listen(CurrencySystem::CurrencyData::Instance().OnUpdate(), [this] { CheckDashboardNotification(); });
}

void GameScreen::OnDisable() {
    _walletUpdate.Cancel();
    // Stops both a bubble still waiting and the follow of one on screen.
    _taskBubbleDisposable.Cancel();
    _taskUpdateDisposable.Cancel();
}

void GameScreen::OnHideStart(bool immediately, Callback continuation) {
    // The element type is spelled out because the pointers are of different view classes and share
    // only their base. Views that are not up are skipped, and the rest leave with the screen's own
    // immediacy.
    for (View* view : std::initializer_list<View*>{vehicleCustomizationButton.Get(), dashboardCustomizationButton.Get(),
                                                   settingsButton.Get(), restartButton.Get(), damageHandlerView.Get(),
                                                   timer.Get()}) {
        if (view && view->IsShown()) HideView(view, immediately);
    }
    Screen::OnHideStart(immediately, continuation);
}

}  // namespace ScreenSystem
