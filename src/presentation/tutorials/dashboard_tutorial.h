// A tutorial teaches one thing on a dashboard. Made under the level (or under a trigger, the stuck tracker or a
// container tutorial), it waits for the playing vehicle's dashboard of its kind to have shown, then starts: the fade
// panel dims the view, the level timer pauses, the concrete tutorial lifts its widget above the veil, shows the
// speech bubble and the hand and registers the widgets that stay off meanwhile. It finishes once the player has done
// what it teaches, and everything goes back; the tutorial then stays inert under its parent until the level goes.
//
// It also finishes, at once, when its dashboard stops being the vehicle's current one or the level ends first, so
// that nothing of it (a paused timer, disabled widgets, a bubble, a slowed clock) outlives the step. On one dashboard
// only one tutorial that teaches a widget runs at a time: another that becomes due waits until it has finished. A
// tutorial that cannot run where it is (no widget of its kind, no dashboard camera, no game screen for its bubble)
// says so in the log and never starts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "engine/scene/component.h"
#include "presentation/tutorials/tutorial_type.h"

class Camera;
class MeshRenderer;
class Template;

namespace Game::Input {
class BaseDashboardItem;
}
namespace Game::Vehicle {
class VehicleInfo;
}
namespace ScreenSystem {
class Screen;
}

namespace TutorialSystem {

class FadePanel;
class TutorialBubble;
class TutorialHand;

class BaseTutorial : public Component {
public:
    static void Describe(Fields<BaseTutorial>& fields);

    TutorialType type = TutorialType::None;
    TutorialType Type() const { return type; }
};

class DashboardTutorialBase : public BaseTutorial {
public:
    static void Describe(Fields<DashboardTutorialBase>& fields);

    /// How far a highlighted renderer's queue is raised, over the fade panel's.
    static constexpr int OverdrawQueue = 20;

    Ref<Template> fadePanel;
    Ref<Template> bubble;
    /// From the widget's bubble point, in its parent's frame.
    Vec3 bubbleOffset{0};
    /// The text's key when the tutorial names none.
    std::string tutorialKey;
    Ref<Template> hand;
    /// From the widget's hand point, in its parent's frame; for a hand placed on the screen, its position there.
    Vec3 handOffset{0};

    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    Game::Vehicle::VehicleInfo* Vehicle() const { return _vehicle.Get(); }
    Game::Input::BaseVehicleDashboard* CurrentDashboard() const { return _dashboard.Get(); }
    FadePanel* GetFadePanel() const { return _fadePanel.Get(); }
    TutorialBubble* Bubble() const { return _bubble.Get(); }
    TutorialHand* Hand() const { return _hand.Get(); }

    /// Ends the tutorial; once. One that has not started yet never will.
    void FinishTutorial();

    /// Whether a tutorial that teaches a widget runs on this dashboard.
    static bool IsWidgetTutorialRunning(World& world, const Game::Input::BaseVehicleDashboard* dashboard);
    /// Whether one runs on any dashboard.
    static bool IsWidgetTutorialRunning(World& world) { return IsWidgetTutorialRunning(world, nullptr); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual bool IsKind(const Game::Input::BaseVehicleDashboard& dashboard) const = 0;
    /// Whether it can run on this vehicle and dashboard; says why not in the log.
    virtual bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard&) { return true; }
    /// A container teaches nothing itself and holds no widget.
    virtual bool TeachesWidget() const { return true; }
    virtual void StartTutorialInternal() = 0;
    virtual void FinishTutorialInternal() = 0;

    /// The dashboard went away or the level ended before the player did the thing.
    bool WasCutShort() const { return _cutShort; }

    void RegisterDashboardItem(Game::Input::BaseDashboardItem* item);
    void EnableOverdraw(const std::vector<Ref<MeshRenderer>>& renderers);
    void DisableOverdraw();
    /// The bubble at the point (through its parent), with the key or the tutorial's own.
    void TryShowBubble(const SceneObject* point, const std::string& key = {});
    /// The same, through the point's grandparent: the turn of the point's own parent is left out.
    void TryShowBubble2(const SceneObject* point, const std::string& key = {});
    void TryShowHand(const SceneObject* point, const Template* handTemplate = nullptr);
    /// The hand at `handOffset` on the game screen.
    void TryShowHand2();
    void HideUiVisual(bool immediately);
    /// Kept until the tutorial goes.
    void Own(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    /// Whether the widget and the points its bubble and hand hang from are there; logs what is missing.
    bool HasWidget(const Game::Input::BaseDashboardItem* item, const char* what) const;
    /// The first camera among the dashboard's children; none without a dashboard.
    Camera* DashboardCamera() const;

private:
    void WaitForDashboard();
    void WatchVehicle(Game::Vehicle::VehicleInfo* vehicle);
    void WatchDashboard(Game::Vehicle::VehicleInfo& vehicle, Game::Input::BaseVehicleDashboard* dashboard);
    /// Starts now, or once no other widget tutorial holds the dashboard.
    void StartWhenFree(const Ref<Game::Vehicle::VehicleInfo>& vehicle,
                       const Ref<Game::Input::BaseVehicleDashboard>& dashboard);
    bool CanStartHere(Game::Vehicle::VehicleInfo& vehicle, Game::Input::BaseVehicleDashboard& dashboard);
    void StartTutorial(Game::Vehicle::VehicleInfo& vehicle, Game::Input::BaseVehicleDashboard& dashboard);
    /// Finishes it once its dashboard is no longer current or the level has ended.
    void WatchForLoss();
    bool IsDashboardLost() const;
    void ShowBubbleAt(const SceneObject* frame, const SceneObject* point, const std::string& key);
    static ScreenSystem::Screen* GameScreen(World& world);

    struct Highlight {
        Ref<MeshRenderer> renderer;
        std::vector<int> queues;  // each item's queue before
    };

    std::vector<Highlight> _highlighted;
    std::vector<Ref<Game::Input::BaseDashboardItem>> _registered;
    std::vector<Subscription> _subscriptions;
    Subscription _vehicleWatch;
    Subscription _dashboardWatch;
    Subscription _shownWatch;
    Subscription _freeWatch;
    Subscription _lossWatch;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _cutShort = false;
    Ref<Game::Vehicle::VehicleInfo> _vehicle;
    Ref<Game::Input::BaseVehicleDashboard> _dashboard;
    Ref<SceneObject> _dashboardController;
    Ref<FadePanel> _fadePanel;
    Ref<TutorialBubble> _bubble;
    Ref<TutorialHand> _hand;
};

/// A tutorial of one kind of dashboard: the drive, crane or joystick dashboard.
template <class T>
class DashboardTutorial : public DashboardTutorialBase {
public:
    T* Dashboard() const { return static_cast<T*>(CurrentDashboard()); }

protected:
    bool IsKind(const Game::Input::BaseVehicleDashboard& dashboard) const override {
        return dynamic_cast<const T*>(&dashboard) != nullptr;
    }
};

}  // namespace TutorialSystem
