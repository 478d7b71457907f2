/*
 * Walks the level through its list of steps, with progress kept in the step handlers themselves:
 * the next step is whichever entry does not yet report itself finished. SetCurrentVehicle fixes
 * the index and vehicle that the later calls read, and InitializeScenarioHandler the handler. From
 * then on a watch on the handler's state drives the controller. Much of the work is put off to a
 * later frame or callback, so those stages hold their own reference to the handler and ask IsOver
 * again before they carry on.
 */
#include "levels/scenario/scenario_controller.h"

#include <algorithm>

#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/content/fields.h"
#include "levels/scenario/base_scenario_handler.h"
#include "levels/scenario/mini_scenario_controller.h"
#include "levels/traffic/special_traffic.h"
#include "levels/traffic/traffic_spawner.h"
#include "presentation/announcer/announcer_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::VehicleInfo;

namespace {

// Reaches the physics through the skin worn at the time of the call; a vehicle without a skin or a
// vehicle controller is left as it is.
void SetPhysicsActive(VehicleInfo* vehicle, bool active) {
    if (!vehicle) return;
    if (Game::Vehicle::VehicleVariant* skin = vehicle->CurrentVehicleVariant()) {
        if (auto* physics = skin->GetVehicleController()) physics->SetActive(active);
    }
}

Game::Vehicle::VehicleVariant* SkinOf(const VehicleInfo* vehicle) {
    return vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
}

Game::Input::DashboardController* DashboardsOf(const VehicleInfo* vehicle) {
    Game::Vehicle::VehicleVariant* skin = SkinOf(vehicle);
    return skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
}

void HideDashboard(const VehicleInfo* vehicle) {
    if (Game::Input::DashboardController* dashboards = DashboardsOf(vehicle)) dashboards->HideDashboard();
}

void StopEngineSound(const VehicleInfo* vehicle) {
    if (Game::Vehicle::VehicleVariant* skin = SkinOf(vehicle)) skin->StopEngineSound();
}

// Compares with the object's own flag first, so SetActive is called only where it changes
// something.
void SetObjectsActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (SceneObject* found = object.Get(); found && found->IsActiveSelf() != active) found->SetActive(active);
    }
}

// Shortens the step's stored list itself, so that a finishing step does not switch objects that
// are gone or on their way out.
void DropMissing(std::vector<Ref<SceneObject>>& objects) {
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object || object->IsDestroying(); });
}

bool Lists(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void ScenarioController::ScenarioInfo::Describe(Fields<ScenarioInfo>& fields) {
    fields.Required("scenarioHandler", &ScenarioInfo::scenarioHandler);
    fields.Required("vehicle", &ScenarioInfo::vehicle);
    fields.Optional("activeSceneObjects", &ScenarioInfo::activeSceneObjects);
    fields.Optional("activeOnFinish", &ScenarioInfo::activeOnFinish);
    fields.Optional("disableOnFinish", &ScenarioInfo::disableOnFinish);
    fields.Optional("startController", &ScenarioInfo::startController);
    fields.Optional("finishController", &ScenarioInfo::finishController);
    fields.Optional("cameraPresetType", &ScenarioInfo::cameraPresetType);
    fields.Optional("rotateAngle", &ScenarioInfo::rotateAngle);
    fields.Optional("horizontalOffset", &ScenarioInfo::horizontalOffset);
    fields.Optional("startCameraSettings", &ScenarioInfo::startCameraSettings);
}

void ScenarioController::Describe(Fields<ScenarioController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("trafficController", &ScenarioController::trafficController);
    fields.Optional("specialTrafficControllers", &ScenarioController::specialTrafficControllers);
    fields.Optional("scenarioFinishController", &ScenarioController::scenarioFinishController);
    fields.Required("scenarioInfos", &ScenarioController::scenarioInfos);
}

// Null before the first SetCurrentVehicle and once no unfinished step is left. The pointer leads
// into scenarioInfos, so it must not outlive a change to that list.
const ScenarioController::ScenarioInfo* ScenarioController::CurrentScenarioInfo() const {
    return _currentIndex >= 0 ? &scenarioInfos[_currentIndex] : nullptr;
}

bool ScenarioController::IsOver() const {
    return _state.Get() == ScenarioState::FinishScenario || _state.Get() == ScenarioState::Fail;
}

// An entry without a handler counts as unfinished, while an empty list counts as all finished.
bool ScenarioController::AllFinished() const {
    return std::all_of(scenarioInfos.begin(), scenarioInfos.end(), [](const ScenarioInfo& info) {
        return info.scenarioHandler && info.scenarioHandler->IsFinished();
    });
}

// Searches from the end of the list: with steps 0 and 1 finished and step 2 running it gives step
// 1. It can also give the current step, once that one is finished.
const ScenarioController::ScenarioInfo* ScenarioController::PreviousScenarioInfo() const {
    for (auto info = scenarioInfos.rbegin(); info != scenarioInfos.rend(); ++info) {
        if (info->scenarioHandler && info->scenarioHandler->IsFinished()) return &*info;
    }
    return nullptr;
}

std::string ScenarioController::GetTaskText(int index) const {
    if (index < 0 || index >= ScenariosCount()) return {};
    const BaseScenarioHandler* handler = scenarioInfos[index].scenarioHandler.Get();
    return handler ? handler->GetTaskText() : std::string();
}

void ScenarioController::Initialize() {
    if (Game::Traffic::TrafficController* traffic = trafficController.Get()) {
        traffic->StartSpawnTraffic();
        Listen(traffic->OnDetectCrash(), [this, traffic] {
            // Drops every listener of the event, not just this one, and does so even when the
            // level is already over and ForceFail returns early.
            traffic->OnDetectCrash().RemoveAll();
            ForceFail();
        }).Release();
    }
    for (const Ref<Game::Traffic::SpecialTrafficController>& special : specialTrafficControllers)
        if (Game::Traffic::SpecialTrafficController* group = special.Get()) group->StartMovement();
}

VehicleInfo* ScenarioController::SetCurrentVehicle() {
    const auto next = std::find_if(scenarioInfos.begin(), scenarioInfos.end(), [](const ScenarioInfo& info) {
        return !info.scenarioHandler || !info.scenarioHandler->IsFinished();
    });
    // With steps 0 and 1 finished and step 2 not, the index becomes 2; with all finished it
    // becomes -1, and the current vehicle is emptied below. It is set before the vehicle, so
    // whoever reacts to the vehicle change already finds the matching step.
    _currentIndex = next == scenarioInfos.end() ? -1 : static_cast<int>(next - scenarioInfos.begin());
    VehicleInfo* previous = _currentVehicle.Get().Get();
    // Off before on: when two steps share a vehicle, the second call turns its physics back on.
    // The other order would leave it off.
    SetPhysicsActive(previous, false);
    _currentVehicle.Set(_currentIndex >= 0 ? next->vehicle : Ref<VehicleInfo>());
    SetPhysicsActive(_currentVehicle.Get().Get(), true);
    return previous;
}

// Needs SetCurrentVehicle first, for the index and the vehicle. Without a current step the handler
// is emptied, and StartScenarioHandler then returns without running its callback.
void ScenarioController::InitializeScenarioHandler() {
    const ScenarioInfo* info = CurrentScenarioInfo();
    _currentHandler = info ? info->scenarioHandler : Ref<BaseScenarioHandler>();
    if (BaseScenarioHandler* handler = _currentHandler.Get()) handler->Initialize(_currentVehicle.Get().Get());
}

void ScenarioController::PrepareScenarioToStart(VehicleInfo* prevVehicleInfo) {
    VehicleInfo* vehicle = _currentVehicle.Get().Get();
    if (!vehicle) return;
    vehicle->InitializeVehicle();
    Game::Vehicle::VehicleVariant* skin = vehicle->CurrentVehicleVariant();
    if (skin) skin->SetDefaultDriver();
    // A step that keeps the vehicle leaves its engine running.
    if (vehicle == prevVehicleInfo) return;
    // Before the first step there is no previous vehicle; the helper accepts null, and only the
    // new engine is started.
    StopEngineSound(prevVehicleInfo);
    if (skin) skin->StartEngineSound();
}

void ScenarioController::StartScenarioHandler(Callback callback) {
    BaseScenarioHandler* handler = _currentHandler.Get();
    if (!handler || IsOver()) return;
    // Only changes count: the state read now is the baseline.
    auto first = std::make_shared<bool>(true);
    // Installed before the delayed StartHandler call below, so that Started arrives as a change
    // and not as the baseline. A handler that has gone reads as None, which the switch ignores.
    _handlerControl = WhenChanged(
        [handler = _currentHandler] { return handler ? handler->State().Get() : ScenarioHandlerState::None; },
        [this, first](ScenarioHandlerState state) {
            if (std::exchange(*first, false)) return;
            switch (state) {
                case ScenarioHandlerState::Started: OnHandlerStarted(); break;
                case ScenarioHandlerState::Finished: OnHandlerFinished(); break;
                case ScenarioHandlerState::Failed: ForceFail(); break;
                case ScenarioHandlerState::None: break;
            }
        });
    After(StartHandlerDelay, [this, callback, handler = _currentHandler] {
        auto go = Bind([this, callback, handler] {
            // A fail during the start mini-scenario ends the level before this step begins.
            if (IsOver() || !handler) return;
            handler->StartHandler();
            if (Game::Input::DashboardController* dashboards = DashboardsOf(_currentVehicle.Get().Get())) {
                dashboards->ShowDashboard(callback);
            } else {
                callback();
            }
        });
        // A start mini-scenario puts the step off by its own running time, at least one more
        // frame; without one the step starts right here.
        const ScenarioInfo* info = CurrentScenarioInfo();
        if (info && info->startController) {
            info->startController->Activate(go);
        } else {
            go();
        }
    }).Release();
}

void ScenarioController::OnHandlerStarted() {
    const ScenarioInfo* current = CurrentScenarioInfo();
    if (!current) return;
    // Objects listed by both steps are left on: if the last step lists A and B and this one B and
    // C, A goes off, B is untouched and C comes on. The state is set last, when the objects are
    // already switched.
    if (const ScenarioInfo* previous = PreviousScenarioInfo(); previous && previous != current) {
        for (const Ref<SceneObject>& object : previous->activeSceneObjects) {
            if (object && !Lists(current->activeSceneObjects, object)) object->SetActive(false);
        }
    }
    SetObjectsActive(current->activeSceneObjects, true);
    _state.Set(ScenarioState::StartHandler);
}

// Needs a current step, as the index is used directly; the watch that leads here is installed only
// for a handler taken from one.
void ScenarioController::OnHandlerFinished() {
    ScenarioInfo& current = scenarioInfos[_currentIndex];
    DropMissing(current.activeSceneObjects);
    DropMissing(current.activeOnFinish);
    DropMissing(current.disableOnFinish);
    SetObjectsActive(current.activeOnFinish, true);
    SetObjectsActive(current.disableOnFinish, false);
    _state.Set(ScenarioState::FinishHandler);
    // Every finished step earns a praise; a level without an announcer just goes on.
    if (auto* announcer = ScreenSystem::AnnouncerController::InstanceIfExist()) announcer->ShowAnnouncer();
    _handlerControl.Cancel();
    // The engine falls silent here only after the last step. Between steps PrepareScenarioToStart
    // decides, by comparing the old and the new vehicle.
    if (AllFinished()) StopEngineSound(_currentVehicle.Get().Get());
    // Takes copies of the handler and the finish mini-scenario, so the later stages do not depend
    // on which step is current by then. A fail in the frame between is caught by the IsOver check.
    NextFrame([this, handler = _currentHandler, finishController = current.finishController] {
        if (!handler || IsOver()) return;
        HideDashboard(_currentVehicle.Get().Get());
        handler->FinishHandler(
            true, Bind([this, finishController] {
                if (IsOver()) return;
                if (!finishController) return TryFinishScenario();
                finishController->Activate(Bind([this] { NextFrame([this] { TryFinishScenario(); }).Release(); }));
            }));
    }).Release();
}

// With two steps, the first finish raises the event and leaves the state alone; the second sets
// FinishScenario, either at once or after the closing mini-scenario. A fail while that one plays
// keeps its Fail state through the second IsOver check.
void ScenarioController::TryFinishScenario() {
    if (IsOver()) return;
    if (!AllFinished()) return _onStartNextScenarioHandler.Raise();
    if (!scenarioFinishController) return _state.Set(ScenarioState::FinishScenario);
    scenarioFinishController->Activate(Bind([this] {
        if (!IsOver()) _state.Set(ScenarioState::FinishScenario);
    }));
}

// Null never matches. Attachment is asked of the current vehicle only: it must contain the given
// one.
bool ScenarioController::IsCurrentVehicle(const VehicleInfo* vehicle) const {
    const VehicleInfo* current = _currentVehicle.Get().Get();
    return vehicle && current && (vehicle == current || current->ContainsVehicle(*vehicle));
}

void ScenarioController::TryForceFail(const VehicleInfo* vehicle) {
    if (IsCurrentVehicle(vehicle)) ForceFail();
}

void ScenarioController::ForceFail() {
    if (IsOver()) return;
    // Set ahead of the clean-up, so that a pending start or finish stage finds the level over and
    // stops, and a second fail does nothing.
    _state.Set(ScenarioState::Fail);
    if (Game::Traffic::TrafficController* traffic = trafficController.Get()) traffic->OnDetectCrash().RemoveAll();
    StopEngineSound(_currentVehicle.Get().Get());
    NextFrame([this, handler = _currentHandler] {
        HideDashboard(_currentVehicle.Get().Get());
        // False marks the failed ending, and the empty callback means that nothing follows it.
        if (handler) handler->FinishHandler(false, {});
    }).Release();
    // Cancelled now, a frame before FinishHandler runs, so state changes made there no longer
    // reach this controller.
    _handlerControl.Cancel();
}

}  // namespace Game::Scenario
