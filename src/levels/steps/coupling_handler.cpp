/*
 * Runs the approach to a parked trailer as a chain of callbacks. OnCreate builds the marker,
 * Initialize looks up the two vehicle modes and sizes the marker, and StartHandler shows it and
 * starts a distance check on each frame. The check calls Couple, which ends the drive and, after a
 * delay, starts the coupling mode, whose callback sets the step's state to Finished. The
 * controllers, marker and trailer are held as refs that may be empty, so they are tested before
 * use.
 */
#include "levels/steps/coupling_handler.h"

#include <glm/geometric.hpp>

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "levels/scenario/zone_visual.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::CouplingVehicleController;
using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::VehicleInfo;

namespace {

// Walks from the vehicle to its current variant, its physics and its trailer attachment point, and
// gives null as soon as one link is missing. Callers can therefore pass an empty ref's pointer
// directly.
SceneObject* HitchOf(const VehicleInfo* vehicle) {
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    const Draxel::VehiclePhysics::VehicleController* physics = skin ? skin->GetVehicleController() : nullptr;
    return physics ? physics->trailer.AttachmentPoint() : nullptr;
}

}  // namespace

void CouplingHandler::Describe(Fields<CouplingHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("visualZoneTemplate", &CouplingHandler::visualZoneTemplate);
    fields.Required("bounds", &CouplingHandler::bounds);
    fields.Optional("verticalOffset", &CouplingHandler::verticalOffset);
    fields.Optional("arrowPoint", &CouplingHandler::arrowPoint);
    fields.Optional("timeToSetInactive", &CouplingHandler::timeToSetInactive);
    fields.Required("trailer", &CouplingHandler::trailer);
    fields.Optional("updateTriggerCount", &CouplingHandler::updateTriggerCount);
}

// The marker is a child of the step's object, so its offset and scale are relative to that object.
// The template is dereferenced untested, which relies on the field being declared Required.
void CouplingHandler::OnCreate() {
    SceneObject& marker = GetWorld().Instantiate(*visualZoneTemplate, &Host());
    marker.SetLocalPose(Vec3(0, verticalOffset, 0), NoRotation);
    marker.SetLocalScale(Vec3(1));
    _zoneVisual = marker.Find<ZoneVisual>();
    if (!_zoneVisual) Log::Error("{} does not hold a ZoneVisual", Host().Path());
}

// Couple both cancels this timer and sets _hitchMet, so a hold that falls due after the meeting
// leaves the trailer dynamic.
void CouplingHandler::OnStart() {
    _setInactiveDisposable = After(timeToSetInactive, [this] {
        if (!_hitchMet) SetTrailerKinematic(true);
    });
}

void CouplingHandler::SetTrailerKinematic(bool kinematic) {
    if (Game::Vehicle::VehicleVariant* skin = trailer ? trailer->CurrentVehicleVariant() : nullptr)
        skin->SetFrozen(kinematic);
}

// Without a vehicle the controller refs stay empty and the marker keeps its template size.
// FitMarker needs the ZoneVisual that OnCreate found, so creation has to come first.
void CouplingHandler::Initialize(VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    _couplingVehicleController = RequireController<CouplingVehicleController>(*currentVehicle, "CouplingController");
    if (CouplingVehicleController* coupling = _couplingVehicleController.Get()) {
        coupling->SetTargetToCouplingVehicle(trailer.Get(), updateTriggerCount);
    }
    _driverVehicleController = RequireController<DriverVehicleController>(*currentVehicle, "DriverController");
    if (DriverVehicleController* driver = _driverVehicleController.Get()) _dashboard = CreateDriveDashboard(*driver);
    FitMarker();
}

void CouplingHandler::FitMarker() {
    ZoneVisual* marker = _zoneVisual.Get();
    if (!marker || !bounds) return;
    const Vec3 scale = marker->Host().LossyScale();
    for (ParticleSystem* effect : {marker->MainEffect(), marker->CompleteEffect()}) {
        if (!effect) continue;
        for (ParticleSystem* system : effect->Host().FindAllInChildren<ParticleSystem>(true)) {
            // Half the footprint, in absolute terms; flat particles take the length along z, standing ones along y.
            system->startSize.x = bounds->Width() / scale.x * 0.5f;
            if (system->flatOnGround) {
                system->startSize.z = bounds->Length() / scale.z * 0.5f;
            } else {
                system->startSize.y = bounds->Length() / scale.y * 0.5f;
            }
        }
    }
}

void CouplingHandler::TurnMarkerWithTrailer() {
    ZoneVisual* marker = _zoneVisual.Get();
    const Game::Vehicle::VehicleVariant* skin = trailer ? trailer->CurrentVehicleVariant() : nullptr;
    if (!marker || !skin) return;
    // The footprint is the trailer's, so the pulse lies along the trailer however the level stands it.
    const Vec3 ahead = ProjectOnPlane(skin->Host().Rotation() * Axes::Forward, Axes::Up);
    // A trailer pointing almost straight up or down leaves no usable heading on the ground plane.
    // Below a length of 0.001 (1e-6 squared) the marker keeps its rotation, since a direction
    // can't be built from a near-zero vector.
    if (glm::dot(ahead, ahead) < 1e-6f) return;
    marker->Host().SetRotation(LookRotation(ahead));
}

// The marker is turned before it is shown, so it appears already aligned. With a driver controller
// the base start waits for that mode's callback; without one it runs at once.
void CouplingHandler::StartHandler() {
    TurnMarkerWithTrailer();
    if (ZoneVisual* marker = _zoneVisual.Get()) marker->Show(arrowPoint.Get());
    if (DriverVehicleController* driver = _driverVehicleController.Get()) {
        driver->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
    } else {
        BaseScenarioHandler::StartHandler();
    }
    if (!HitchOf(vehicle.Get()) || !HitchOf(trailer.Get())) {
        Log::Error("Truck or trailer AttachPoint is NULL");
        return;
    }
    // Both hitches are looked up again on each frame, so one that disappears during the approach
    // only skips that frame.
    _checkDistanceDisposable = EveryFrame([this] {
        const SceneObject* truckHitch = HitchOf(vehicle.Get());
        const SceneObject* trailerHitch = HitchOf(trailer.Get());
        if (!truckHitch || !trailerHitch) return;
        const Vec3 gap = truckHitch->Position() - trailerHitch->Position();
        // Squared lengths are compared, which saves a square root. A gap of (0.6, 0, 0.7) gives
        // 0.36 + 0.49 = 0.85 and couples; (0.8, 0, 0.7) gives 1.13 and does not.
        if (glm::dot(gap, gap) <= MinDistance * MinDistance) Couple();
    });
}

void CouplingHandler::Couple() {
    // Stopping the check first keeps the following frames, still within range, from coupling a
    // second time.
    _checkDistanceDisposable.Cancel();
    _setInactiveDisposable.Cancel();
    _hitchMet = true;
    if (Game::Input::DashboardController* dashboards = Dashboards()) dashboards->HideDashboard();
    if (DriverVehicleController* driver = _driverVehicleController.Get()) driver->Finished(true, {});
    if (ZoneVisual* marker = _zoneVisual.Get()) marker->Hide();
    After(AttachDelay, [this] {
        // The trailer has to be dynamic again before the coupling mode starts and attaches it.
        SetTrailerKinematic(false);
        CouplingVehicleController* coupling = _couplingVehicleController.Get();
        if (!coupling) return;
        coupling->Started(Bind([this] { State().Set(ScenarioHandlerState::Finished); }));
    }).Release();
}

// With a coupling controller the base finish, and with it the caller's callback, waits until that
// mode reports its end. The callback is captured by value because it is used after this method has
// returned.
void CouplingHandler::FinishHandler(bool success, Callback callback) {
    // A fail before the hitch met ends the approach too.
    _checkDistanceDisposable.Cancel();
    CouplingVehicleController* coupling = _couplingVehicleController.Get();
    if (!coupling) return BaseScenarioHandler::FinishHandler(success, callback);
    coupling->Finished(success,
                       Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
