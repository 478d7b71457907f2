// The in-level HUD, screen type Game. The level opens it as its scene wakes and binds it with Initialize once the
// first step runs. Before the player first touches the dashboard it shows the settings button and, as the game
// settings allow, the two ways into the garage (decorating the cockpit, painting the vehicles); from that touch on the
// restart button, the heart row and the countdown (which starts when the countdown's show has ended). The first tap
// on a garage button disarms the whole HUD, so that the second garage button cannot open its screen too or tear the
// level down behind the fade. For each step
// that starts, a task bubble tells the step's task after showTaskBubbleDelay seconds, following the vehicle's task
// point on screen for exactly as long as the bubble's show animation runs: that animation is its whole life (appear,
// hold, vanish). The level's health pool builds the heart row and mirrors every loss on it; the level hides the
// countdown when it ends. Distances are canvas units, delays scaled seconds.
#pragma once

#include "presentation/screens/screen.h"

class Camera;
class Template;
class Text;
class UiRect;

namespace Core::LevelSystem {
class Level;
class LevelTimerHandler;
}  // namespace Core::LevelSystem

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Scenario {
enum class ScenarioState;
}

namespace UnlockVehicleSystem {
class UnlockVehicleView;
}

namespace ScreenSystem {

class AnimatedButton;
class DamageHandlerView;
class LevelTimerView;

class GameScreen final : public Screen {
public:
    static void Describe(Fields<GameScreen>& fields);

    Ref<Bralkit::UiSystem::View> taskBubbleView;
    Ref<Text> taskBubbleLabel;
    float showTaskBubbleDelay = 0.5f;  // s from a step's start to its bubble
    Ref<UiRect> taskPanel;             // inside the bubble
    Ref<UiRect> bubbleArrow;
    float infoPanelOffset = 40;  // kept free at each side of the canvas
    float taskPanekYOffset = 10;
    Ref<AnimatedButton> settingsButton;
    float settingsButtonDelay = 0.3f;  // s
    Ref<AnimatedButton> restartButton;
    float restartButtonDelay = 0.3f;  // s
    Ref<AnimatedButton> vehicleCustomizationButton;
    Ref<AnimatedButton> dashboardCustomizationButton;
    Ref<Bralkit::UiSystem::View> dashboardNotification;  // some decoration can be bought; may be empty
    float customizationButtonsShowDelay = 0.3f;          // s
    Ref<DamageHandlerView> damageHandlerView;            // the heart row; may be empty
    Ref<LevelTimerView> timer;                           // the countdown; may be empty
    Ref<Template> unlockVehicleViewTemplate;             // an UnlockVehicleView; may be empty

    ScreenType Type() const override { return ScreenType::Game; }

    void Initialize(Core::LevelSystem::Level& level);
    /// Every new current vehicle of the level; arms the first-touch watch until the first touch.
    void CheckVehicleInteraction(Game::Vehicle::VehicleInfo* vehicle);
    void InitializeHealth(int healthCount);
    void RegisterDamage(float damage);
    /// Stops the countdown's display and hides it when shown.
    void TryHideTimer();
    /// The congratulation over a level that follows an unlock: made on first use behind the rest of the HUD.
    void ShowUnlockView();

    /// The step whose task the next bubble tells.
    int ScenarioIndex() const { return _scenarioIndex; }
    bool IsFollowingTask() const { return _taskUpdateDisposable.IsActive(); }
    bool ShouldCheckInteraction() const { return _shouldCheckInteraction; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    void OnScenarioState(Game::Scenario::ScenarioState state);
    void ShowCurrentTask(const std::string& labelText, SceneObject* taskPoint);
    void FollowTask(const Ref<SceneObject>& taskPoint);
    void RecalculateTaskSize();
    void UpdateUiPosition(UiRect& rectangle, Vec2 screenPoint);
    void UpdateTaskPanel();
    void ShowSettingsButton();
    void ShowRestartButton();
    void HideRestartButton();
    void HidePreDriveButtons();
    void ShowCustomizationButtons();
    void HideCustomizationButtons();
    void CheckDashboardNotification();
    void DashboardCustomizationButton_OnClick();
    void VehicleCustomizationButton_OnClick();
    /// Behind the fade: the HUD goes at once, the level camera off, the level is destroyed.
    void ProcessCustomizationOpen();
    void OnFirstInteraction();
    void TryShowDamageHandler();
    void HideDamageHandler();
    void TryShowTimer(Core::LevelSystem::LevelTimerHandler& handler, Callback callback);
    void RestartButton_OnClick();
    void SettingsButton_OnClick();
    /// The camera that draws the level, through which task points are projected.
    Camera* LevelCamera() const;

    Ref<UnlockVehicleSystem::UnlockVehicleView> _unlockVehicleView;
    Ref<Core::LevelSystem::Level> _level;
    int _scenarioIndex = 0;
    Ref<UiRect> _bubbleRectTransform;
    float _halfCanvasWidth = 0;
    /// Tells the current bubble's end from a replaced one's.
    int _bubbleSerial = 0;
    Subscription _scenarioStateDisposable;
    Subscription _taskBubbleDisposable;
    Subscription _taskUpdateDisposable;
    Subscription _settingsButtonDisposable;
    Subscription _settingsClick;
    Subscription _restartButtonDisposable;
    Subscription _restartClick;
    Subscription _customizationButtonsDisposable;
    Subscription _dashboardCustomizationClick;
    Subscription _vehicleCustomizationClick;
    Subscription _walletUpdate;
    bool _shouldCheckInteraction = true;
    Subscription _vehicleDashboardDisposable;
    Subscription _vehicleInteractionDisposable;
};

}  // namespace ScreenSystem
