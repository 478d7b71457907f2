/*
 * Tracks a shrinking list of burning fires and ends the step when it runs empty. OnCreate lights
 * the fires and fills the list, Initialize hands them to the truck's fire controller and moves its
 * follow point, and StartHandler begins listening for completions. Each completion takes its fire
 * off the list, and the last one starts the finish timer. FinishHandler undoes the listeners,
 * timer and follow point before it winds the controller down.
 */
#include "levels/steps/fire_handler.h"

#include <algorithm>
#include <utility>

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/fire/fire_controller.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Scenario {

using Game::Fire::FireController;
using Game::Fire::FirePlace;

void FireHandler::Describe(Fields<FireHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Optional("followPoint", &FireHandler::followPoint);
    fields.Optional("firePlaces", &FireHandler::firePlaces);
}

void FireHandler::OnCreate() {
    // Empty refs go first, because the loop below dereferences each entry. A fire with a zero or
    // negative duration is logged but still lit and counted.
    std::erase_if(firePlaces, [](const Ref<FirePlace>& fire) { return !fire; });
    if (firePlaces.empty()) Log::Error("{} has no fires to put out; it can never finish", Host().Path());
    for (const Ref<FirePlace>& fire : firePlaces) {
        if (fire->putOutDuration <= 0)
            Log::Error("{} goes out at its first water: its putOutDuration is {}", fire->Host().Path(),
                       fire->putOutDuration);
        fire->Switch(true);
        _activeFirePlaces.push_back(fire);
    }
}

// Climbs to the topmost parent and replaces the list with what it finds below. _activeFirePlaces
// is filled in OnCreate, so a call after that does not change which fires the step waits for.
void FireHandler::CollectFirePlaces() {
    SceneObject* level = &Host();
    while (level->Parent()) level = level->Parent();
    firePlaces.clear();
    for (FirePlace* fire : level->FindAllInChildren<FirePlace>(true)) firePlaces.emplace_back(fire);
}

void FireHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    FireController* controller = RequireController<FireController>(*currentVehicle, "FireController");
    if (!controller) return;
    _fireController = controller;
    if (!firePlaces.empty()) controller->Initialize(firePlaces);
    Game::Input::DashboardController* dashboards = Dashboards();
    _joystickDashboard = dashboards ? dashboards->CreateDashboard<Game::Input::JoystickDashboard>() : nullptr;
    if (Game::Input::JoystickDashboard* dashboard = _joystickDashboard.Get()) dashboard->Initialize(controller);
    if (Game::Vehicle::VehicleVariant* skin = currentVehicle->CurrentVehicleVariant()) {
        // The old point is kept together with a flag, since the old point may itself be null and
        // could not show on its own that a replacement took place.
        _initialFollowPoint = skin->FollowPoint();
        skin->SetFollowPoint(followPoint ? followPoint.Get() : &Host());
        _followPointReplaced = true;
    }
}

// Without a fire controller nothing starts. Otherwise the listeners are in place before the
// controller starts, so a fire put out right away is still noticed.
void FireHandler::StartHandler() {
    FireController* controller = _fireController.Get();
    if (!controller) return;
    for (const Ref<FirePlace>& fire : _activeFirePlaces) {
        if (!fire) continue;
        fire->SwitchColliders(true);
        _completeListeners.push_back(fire->OnComplete.Add(this, [this](FirePlace& out) { FirePlace_OnComplete(out); }));
    }
    controller->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
}

// With three fires the list goes 3, 2, 1, 0 and only the third completion starts the timer. A fire
// listed twice loses both entries at once. A report from a fire no longer listed leaves the size
// unchanged and is ignored, as is one that arrives during the finish.
void FireHandler::FirePlace_OnComplete(FirePlace& fire) {
    fire.OnComplete.RemoveListenersOf(this);
    const auto before = _activeFirePlaces.size();
    std::erase_if(_activeFirePlaces, [&fire](const Ref<FirePlace>& burning) { return burning.Get() == &fire; });
    if (_activeFirePlaces.size() == before || !_activeFirePlaces.empty() || _finishing) return;
    _finishTimer = After(FinishDelay, [this] { State().Set(ScenarioHandlerState::Finished); });
}

void FireHandler::StopListening() {
    for (Subscription& listener : _completeListeners) listener.Cancel();
    _completeListeners.clear();
}

// The flag is cleared as it is read, so the point is restored at most once. The variant is looked
// up anew and may differ from the one Initialize changed.
void FireHandler::RestoreFollowPoint() {
    if (!std::exchange(_followPointReplaced, false)) return;
    const Game::Vehicle::VehicleInfo* truck = vehicle.Get();
    if (Game::Vehicle::VehicleVariant* skin = truck ? truck->CurrentVehicleVariant() : nullptr)
        skin->SetFollowPoint(_initialFollowPoint.Get());
}

void FireHandler::FinishHandler(bool success, Callback callback) {
    // A second finish (a fail while the gun winds down) or one before the start has nothing more to wind down.
    FireController* controller = _fireController.Get();
    // The exchange comes first in the condition so that the flag is set even without a controller.
    // In that case Initialize returned before touching the follow point, so there is none to
    // restore.
    if (std::exchange(_finishing, true) || !controller) return BaseScenarioHandler::FinishHandler(success, callback);
    StopListening();
    // A fail within the half second after the last fire must not be followed by a Finished state
    // from the timer.
    _finishTimer.Cancel();
    RestoreFollowPoint();
    // The dashboard may be gone already: a forced fail hides and removes it first.
    if (Game::Input::JoystickDashboard* dashboard = _joystickDashboard.Get()) dashboard->Finish();
    controller->Finished(success,
                         Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
