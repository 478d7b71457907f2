/*
 * Carries a dashboard lesson from waiting to cleanup. Three nested observations, on the level's
 * vehicle, that vehicle's current dashboard and the dashboard's shown state, lead to
 * StartWhenFree, which starts the lesson or retries each frame while another widget lesson holds
 * the dashboard. Starting drops those observations, lists the lesson in the world, pauses the
 * level timer and hands over to the subclass; a per-frame watch then ends it if the dashboard or
 * level goes. FinishTutorial gives back what the start took, and _isStarted and _isFinished let
 * each of the two happen once.
 */
#include "presentation/tutorials/dashboard_tutorial.h"

#include <algorithm>

#include "cockpit/dashboards/base_dashboard_item.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/tutorials/tutorial_views.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace TutorialSystem {

using Game::Input::BaseDashboardItem;
using Game::Input::BaseVehicleDashboard;
using Game::Input::DashboardController;
using Game::Vehicle::VehicleInfo;

namespace {

/// The tutorials of the world that have started and not finished.
struct RunningTutorials {
    // Entries are added in StartTutorial and removed in OnDestroy, not at the finish, so a reader
    // has to skip both null and finished ones.
    std::vector<Ref<DashboardTutorialBase>> list;
};

// Null both without a level manager and without a current level; callers treat the two alike. The
// first Get reads the property, the second resolves the reference.
Core::LevelSystem::Level* CurrentLevel() {
    auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
    return levels ? levels->CurrentLevel().Get().Get() : nullptr;
}

// The controller sits on the current variant's object, so a vehicle without a variant has no
// dashboards.
DashboardController* DashboardsOf(const VehicleInfo& vehicle) {
    Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    return skin ? skin->Host().Find<DashboardController>() : nullptr;
}

}  // namespace

void BaseTutorial::Describe(Fields<BaseTutorial>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &BaseTutorial::type);
}

void DashboardTutorialBase::Describe(Fields<DashboardTutorialBase>& fields) {
    fields.Inherit<BaseTutorial>();
    fields.Optional("fadePanel", &DashboardTutorialBase::fadePanel);
    fields.Optional("bubble", &DashboardTutorialBase::bubble);
    fields.Optional("bubbleOffset", &DashboardTutorialBase::bubbleOffset);
    fields.Optional("tutorialKey", &DashboardTutorialBase::tutorialKey);
    fields.Optional("hand", &DashboardTutorialBase::hand);
    fields.Optional("handOffset", &DashboardTutorialBase::handOffset);
}

// A null dashboard matches a lesson on any dashboard. Containers never count, so the lessons they
// start are not held up by them.
bool DashboardTutorialBase::IsWidgetTutorialRunning(World& world, const BaseVehicleDashboard* dashboard) {
    for (const Ref<DashboardTutorialBase>& entry : world.Singleton<RunningTutorials>().list) {
        const DashboardTutorialBase* running = entry.Get();
        if (!running || running->_isFinished || !running->TeachesWidget()) continue;
        if (!dashboard || running->_dashboard.Get() == dashboard) return true;
    }
    return false;
}

void DashboardTutorialBase::OnCreate() {
    WaitForDashboard();
}

// Without a current level nothing is observed and the lesson stays inert.
void DashboardTutorialBase::WaitForDashboard() {
    Core::LevelSystem::Level* level = CurrentLevel();
    ReactiveProperty<Ref<VehicleInfo>>* vehicles = level ? level->CurrentVehicleProperty() : nullptr;
    if (!vehicles) return;
    _vehicleWatch = Observe(*vehicles, [this](const Ref<VehicleInfo>& vehicle) { WatchVehicle(vehicle.Get()); });
}

void DashboardTutorialBase::WatchVehicle(VehicleInfo* vehicle) {
    if (_isStarted || !vehicle) return;
    DashboardController* dashboards = DashboardsOf(*vehicle);
    if (!dashboards) return;
    // The vehicle is held as a Ref because the callback can run after it has gone; the change is
    // then ignored.
    _dashboardWatch = Observe(dashboards->CurrentDashboard(),
                              [this, owner = Ref<VehicleInfo>(vehicle)](const Ref<BaseVehicleDashboard>& dashboard) {
                                  if (VehicleInfo* live = owner.Get()) WatchDashboard(*live, dashboard.Get());
                              });
}

void DashboardTutorialBase::WatchDashboard(VehicleInfo& vehicle, BaseVehicleDashboard* dashboard) {
    // A pending retry belongs to the previous dashboard, so it goes first, whatever the new one
    // is.
    _freeWatch.Cancel();
    // No dashboard, or one of another kind, also ends the watch on the earlier one, which could
    // otherwise still start the lesson.
    if (_isStarted || !dashboard || !IsKind(*dashboard)) return _shownWatch.Cancel();
    _shownWatch = Observe(dashboard->IsShown(), [this, owner = Ref<VehicleInfo>(&vehicle),
                                                 shown = Ref<BaseVehicleDashboard>(dashboard)](bool isShown) {
        if (isShown) StartWhenFree(owner, shown);
    });
}

// Tries at once and, only if another widget lesson is in the way, again on each frame.
void DashboardTutorialBase::StartWhenFree(const Ref<VehicleInfo>& vehicle, const Ref<BaseVehicleDashboard>& dashboard) {
    // The result means "stop trying", not "started": it is false only while another widget lesson
    // runs on this dashboard. The Refs are copied in, since the retry outlives this call.
    const auto tryStart = [this, vehicle, dashboard] {
        // Read again at each attempt, because frames may have passed. If the dashboard was hidden
        // meanwhile the attempt is dropped, and the shown watch brings the next one.
        if (_isStarted || _isFinished || !vehicle || !dashboard || !dashboard->IsShown().Get()) return true;
        if (TeachesWidget() && IsWidgetTutorialRunning(GetWorld(), dashboard.Get())) return false;
        // A refusal ends the attempts too, so its warning is logged once per attempt to start and
        // not on each frame.
        if (CanStartHere(*vehicle, *dashboard)) StartTutorial(*vehicle, *dashboard);
        return true;
    };
    if (tryStart()) return;
    _freeWatch = EveryFrame([this, tryStart] {
        if (tryStart()) _freeWatch.Cancel();
    });
}

// Depends on _dashboard, so it gives null until StartTutorial has set it.
Camera* DashboardTutorialBase::DashboardCamera() const {
    BaseVehicleDashboard* dashboard = _dashboard.Get();
    return dashboard ? dashboard->Host().FindInChildren<Camera>(true) : nullptr;
}

ScreenSystem::Screen* DashboardTutorialBase::GameScreen(World& world) {
    (void)world;
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return nullptr;
    for (ScreenSystem::Screen* screen : screens->ActiveScreens()) {
        if (screen && screen->Type() == ScreenSystem::ScreenType::Game) return screen;
    }
    return nullptr;
}

// Checks what all lessons need before asking the subclass. It searches the dashboard it was given,
// as DashboardCamera has none to look in yet.
bool DashboardTutorialBase::CanStartHere(VehicleInfo& vehicle, BaseVehicleDashboard& dashboard) {
    if (!dashboard.Host().FindInChildren<Camera>(true)) {
        Log::Warning("{}: the dashboard has no camera; the tutorial is skipped", Host().Path());
        return false;
    }
    // The bubble and the hand are made under the game screen; a lesson with neither template can
    // do without one.
    if ((bubble || hand) && !GameScreen(GetWorld())) {
        Log::Warning("{}: no game screen for the bubble and the hand; the tutorial is skipped", Host().Path());
        return false;
    }
    return CanStart(vehicle, dashboard);
}

bool DashboardTutorialBase::HasWidget(const BaseDashboardItem* item, const char* what) const {
    if (!item) {
        Log::Warning("{}: the dashboard has no {}; the tutorial is skipped", Host().Path(), what);
        return false;
    }
    // The bubble and the hand are placed by taking the point's local position through its parent,
    // so a point without a parent could not be placed.
    if (!item->TutorialBubblePoint().Parent() || !item->TutorialHandPoint().Parent()) {
        Log::Warning("{}: the {}'s bubble or hand point has no parent; the tutorial is skipped", Host().Path(), what);
        return false;
    }
    return true;
}

void DashboardTutorialBase::StartTutorial(VehicleInfo& vehicle, BaseVehicleDashboard& dashboard) {
    // Set before anything else, so that a callback fired by the steps below finds the lesson
    // already started.
    if (std::exchange(_isStarted, true)) return;
    _vehicleWatch.Cancel();
    _dashboardWatch.Cancel();
    _shownWatch.Cancel();
    // Both must be set before the fade panel and the subclass, which reach the camera, the widgets
    // and the controllers through them.
    _vehicle = &vehicle;
    _dashboard = &dashboard;
    // Only the host is kept; IsDashboardLost looks the controller up on it again at each check.
    if (DashboardController* dashboards = DashboardsOf(vehicle)) _dashboardController = &dashboards->Host();
    GetWorld().Singleton<RunningTutorials>().list.emplace_back(this);

    if (const Template* panel = fadePanel.Get()) {
        SceneObject& made = GetWorld().Instantiate(*panel, &Host());
        _fadePanel = made.Find<FadePanel>();
        if (FadePanel* veil = _fadePanel.Get(); veil && veil->Initialize(DashboardCamera())) veil->Show();
    }
    // Paused before the subclass runs: a lesson that finished inside StartTutorialInternal would
    // unpause first and then leave the timer paused.
    if (Core::LevelSystem::Level* level = CurrentLevel()) level->PauseTimer();
    StartTutorialInternal();
    // Has to follow StartTutorialInternal, which fills the list. FinishTutorial passes the same
    // `this` when it enables them again.
    for (const Ref<BaseDashboardItem>& item : _registered) {
        if (BaseDashboardItem* live = item.Get()) live->SetEnabled(false, this);
    }
    if (!_isFinished) WatchForLoss();
}

// Anything that can no longer be found counts as lost, so a lesson cannot hang on waiting for a
// dashboard, level or controller that has gone.
bool DashboardTutorialBase::IsDashboardLost() const {
    const BaseVehicleDashboard* dashboard = _dashboard.Get();
    if (!dashboard) return true;
    const Core::LevelSystem::Level* level = CurrentLevel();
    if (!level || level->IsFinished()) return true;
    SceneObject* controllerHost = _dashboardController.Get();
    auto* dashboards = controllerHost ? controllerHost->Find<DashboardController>() : nullptr;
    return !dashboards || dashboards->CurrentDashboard().Get().Get() != dashboard;
}

void DashboardTutorialBase::WatchForLoss() {
    _lossWatch = EveryFrame([this] {
        if (_isFinished) return _lossWatch.Cancel();
        if (!IsDashboardLost()) return;
        // Set before finishing, because FinishTutorialInternal may ask WasCutShort, as the stop
        // lesson does to restore the clock at once.
        _cutShort = true;
        FinishTutorial();
    });
}

void DashboardTutorialBase::FinishTutorial() {
    // A press and a lost dashboard may both end the lesson; the second call must not unpause the
    // timer or enable the widgets again.
    if (std::exchange(_isFinished, true)) return;
    if (!_isStarted) {
        // Ended while it waited: it never starts, and there is nothing to put back.
        _vehicleWatch.Cancel();
        _dashboardWatch.Cancel();
        _shownWatch.Cancel();
        _freeWatch.Cancel();
        return;
    }
    _lossWatch.Cancel();
    if (FadePanel* veil = _fadePanel.Get()) {
        // The highlighted widgets keep their raised queues until the veil has hidden, so they do
        // not sink under it while it can still be seen. Without a veil they go back right away.
        veil->Hide(Bind([this] {
            DisableOverdraw();
            if (FadePanel* done = _fadePanel.Get()) GetWorld().Destroy(&done->Host());
            _fadePanel = nullptr;
        }));
    } else {
        DisableOverdraw();
    }
    HideUiVisual(false);
    if (Core::LevelSystem::Level* level = CurrentLevel()) level->UnpauseTimer();
    for (const Ref<BaseDashboardItem>& item : _registered) {
        if (BaseDashboardItem* live = item.Get()) live->SetEnabled(true, this);
    }
    // Runs last, with the timer and widgets already given back, and not at all for a lesson that
    // never started.
    FinishTutorialInternal();
}

// An override has to call this one, or the lesson stays in the world's list.
void DashboardTutorialBase::OnDestroy() {
    _subscriptions.clear();
    auto& running = GetWorld().Singleton<RunningTutorials>().list;
    std::erase_if(running,
                  [this](const Ref<DashboardTutorialBase>& entry) { return !entry.Get() || entry.Get() == this; });
}

// Null is ignored, so callers can pass a widget the dashboard may lack, and a repeat is dropped.
// Call it from StartTutorialInternal: the list is walked to disable the widgets right after that.
void DashboardTutorialBase::RegisterDashboardItem(BaseDashboardItem* item) {
    if (!item) return;
    const bool known = std::any_of(_registered.begin(), _registered.end(),
                                   [item](const Ref<BaseDashboardItem>& entry) { return entry.Get() == item; });
    if (!known) _registered.emplace_back(item);
}

void DashboardTutorialBase::EnableOverdraw(const std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& entry : renderers) {
        MeshRenderer* renderer = entry.Get();
        if (!renderer) continue;
        Highlight highlight{entry, {}};
        for (int item = 0; item < renderer->ItemCount(); ++item) {
            Material& own = renderer->OwnMaterial(item);
            // Saved before the raise: a queue of 3000 is kept as 3000 and drawn at 3020. Raise a
            // renderer once per highlight, since a second raise would save 3020 as the value to
            // return to.
            highlight.queues.push_back(own.Queue());
            own.SetQueue(own.Queue() + OverdrawQueue);
        }
        renderer->MarkChanged();
        _highlighted.push_back(std::move(highlight));
    }
}

void DashboardTutorialBase::DisableOverdraw() {
    for (const Highlight& highlight : _highlighted) {
        MeshRenderer* renderer = highlight.renderer.Get();
        if (!renderer) continue;
        // The item count may have changed since the raise: with three queues saved and two items
        // left, only the first two are restored.
        const int items = std::min(renderer->ItemCount(), static_cast<int>(highlight.queues.size()));
        for (int item = 0; item < items; ++item) renderer->OwnMaterial(item).SetQueue(highlight.queues[item]);
        renderer->MarkChanged();
    }
    // Emptied so that a second call restores nothing.
    _highlighted.clear();
}

void DashboardTutorialBase::TryShowBubble(const SceneObject* point, const std::string& key) {
    ShowBubbleAt(point ? point->Parent() : nullptr, point, key);
}

// Reading the point's local position in the grandparent's frame leaves out the parent's position
// and scale as well as its turn.
void DashboardTutorialBase::TryShowBubble2(const SceneObject* point, const std::string& key) {
    const SceneObject* parent = point ? point->Parent() : nullptr;
    ShowBubbleAt(parent ? parent->Parent() : nullptr, point, key);
}

void DashboardTutorialBase::ShowBubbleAt(const SceneObject* frame, const SceneObject* point, const std::string& key) {
    const std::string& shownKey = key.empty() ? tutorialKey : key;
    const Template* made = bubble.Get();
    Camera* camera = DashboardCamera();
    ScreenSystem::Screen* screen = GameScreen(GetWorld());
    // Everything is checked before the old bubble is destroyed, so a call that cannot show a new
    // one leaves the old one up.
    if (!point || shownKey.empty() || !made || !camera || !screen || !frame) return;
    if (TutorialBubble* old = _bubble.Get()) GetWorld().Destroy(&old->Host());
    _bubble = GetWorld().Instantiate(*made, &screen->Host()).Find<TutorialBubble>();
    TutorialBubble* shown = _bubble.Get();
    if (!shown) return;
    // The offset is added before the transform, so it turns and scales with the frame: point (0,
    // 1, 0) and offset (0, 0.5, 0) give (0, 1.5, 0) in the frame, then a world position.
    const Vec3 worldPoint = frame->TransformPoint(point->LocalPosition() + bubbleOffset);
    const auto* sdk = Managers::OvraKitManager::Instance();
    // Without the manager the key itself is shown as the text.
    const std::string text = sdk ? sdk->GetLocalization(shownKey) : shownKey;
    // The bubble shows a frame later, once measured; a tutorial that has ended by then shows nothing.
    shown->Initialize(text, worldPoint, *camera, Bind([this, owner = Ref<TutorialBubble>(shown)] {
                          if (_isFinished) return;
                          if (TutorialBubble* live = owner.Get()) live->Show(false);
                      }));
}

void DashboardTutorialBase::TryShowHand(const SceneObject* point, const Template* handTemplate) {
    // A template passed in wins over the lesson's own.
    const Template* made = handTemplate ? handTemplate : hand.Get();
    Camera* camera = DashboardCamera();
    ScreenSystem::Screen* screen = GameScreen(GetWorld());
    const SceneObject* frame = point ? point->Parent() : nullptr;
    if (!point || !made || !camera || !screen || !frame) return;
    if (TutorialHand* old = _hand.Get()) GetWorld().Destroy(&old->Host());
    _hand = GetWorld().Instantiate(*made, &screen->Host()).Find<TutorialHand>();
    TutorialHand* shown = _hand.Get();
    if (!shown) return;
    shown->Initialize(frame->TransformPoint(point->LocalPosition() + handOffset), *camera);
    shown->Show(false);
}

// Needs neither a point nor a camera: x and y of handOffset are the position, and z is not used.
void DashboardTutorialBase::TryShowHand2() {
    const Template* made = hand.Get();
    ScreenSystem::Screen* screen = GameScreen(GetWorld());
    if (!made || !screen) return;
    if (TutorialHand* old = _hand.Get()) GetWorld().Destroy(&old->Host());
    _hand = GetWorld().Instantiate(*made, &screen->Host()).Find<TutorialHand>();
    if (TutorialHand* shown = _hand.Get()) {
        shown->Initialize2({handOffset.x, handOffset.y});
        shown->Show(false);
    }
}

void DashboardTutorialBase::HideUiVisual(bool immediately) {
    const auto hideThenDestroy = [immediately](Bralkit::UiSystem::View* view) {
        if (!view) return;
        // Destroyed only from the hide callback, so that a view that is not hidden immediately can
        // finish hiding. The callback uses the view alone, as the lesson forgets it below.
        view->Hide(immediately, view->Bind([view] { view->GetWorld().Destroy(&view->Host()); }));
    };
    hideThenDestroy(_bubble.Get());
    hideThenDestroy(_hand.Get());
    _bubble = nullptr;
    _hand = nullptr;
}

}  // namespace TutorialSystem
