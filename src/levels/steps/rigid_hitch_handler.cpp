/*
 * Runs a tow-bar step by polling and callbacks: the set-up picks a branch by type, the work goes
 * to the vehicle's modes or to a nested parking step, and their callbacks move the step's state
 * on. When a car is taken, a per-frame test of the two hitch points leads to a short timer, and
 * the timer hands over to the hitch mode. When one is dropped, a watch on the parking step ends
 * this step, and the hitch mode runs during the finish. Initialize has to come before
 * StartHandler, since it finds the modes and makes the parking step that the later calls use.
 */
#include "levels/steps/rigid_hitch_handler.h"

#include <glm/geometric.hpp>

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "levels/scenario/zone_visual.h"
#include "levels/steps/parking_handler.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/tow/rigid_hitch_vehicle_controller.h"

namespace Game::Scenario {

using Draxel::VehiclePhysics::VehicleController;
using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::RigidHitchVehicleController;
using Game::Vehicle::VehicleInfo;

namespace {

// Goes through the vehicle's current skin, so the result belongs to the skin in use at the time of
// the call. No vehicle or no skin gives null.
VehicleController* PhysicsOf(const VehicleInfo* vehicle) {
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    return skin ? skin->GetVehicleController() : nullptr;
}

// The tow vehicle and the car are looked up the same way, through the trailer part of their
// physics. Null means that this end of the bar cannot be measured.
SceneObject* HitchOf(const VehicleInfo* vehicle) {
    const VehicleController* physics = PhysicsOf(vehicle);
    return physics ? physics->trailer.AttachmentPoint() : nullptr;
}

}  // namespace

// None of these fields is required, the car and the templates included, so the code below checks
// the references before it uses them.
void RigidHitchHandler::Describe(Fields<RigidHitchHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Optional("type", &RigidHitchHandler::type);
    fields.Optional("parkingHandlerTemplate", &RigidHitchHandler::parkingHandlerTemplate);
    fields.Optional("visualZoneTemplate", &RigidHitchHandler::visualZoneTemplate);
    fields.Optional("bounds", &RigidHitchHandler::bounds);
    fields.Optional("verticalOffset", &RigidHitchHandler::verticalOffset);
    fields.Optional("arrowPoint", &RigidHitchHandler::arrowPoint);
    fields.Optional("timeToSetInactive", &RigidHitchHandler::timeToSetInactive);
    fields.Optional("trailer", &RigidHitchHandler::trailer);
    fields.Optional("minimalDistance", &RigidHitchHandler::minimalDistance);
    fields.Optional("updateTriggerCount", &RigidHitchHandler::updateTriggerCount);
    fields.Optional("sectorAngle", &RigidHitchHandler::sectorAngle);
    fields.Optional("vehicleAngle", &RigidHitchHandler::vehicleAngle);
}

// The marker is a child of this step and is made for TakeCar alone. After either error _zoneVisual
// stays empty, and the sizing, showing and hiding of the marker are skipped.
void RigidHitchHandler::OnCreate() {
    if (type != RigidHitchType::TakeCar) return;
    if (!visualZoneTemplate) return Log::Error("{} has no marker to show at the car", Host().Path());
    SceneObject& marker = GetWorld().Instantiate(*visualZoneTemplate, &Host());
    marker.SetLocalPose(Vec3(0, verticalOffset, 0), NoRotation);
    marker.SetLocalScale(Vec3(1));
    _zoneVisual = marker.Find<ZoneVisual>();
    if (!_zoneVisual) Log::Error("{} does not hold a ZoneVisual", Host().Path());
}

// The hold is timed from OnStart and not from StartHandler, so the car may be frozen before the
// step itself is started.
void RigidHitchHandler::OnStart() {
    if (type != RigidHitchType::TakeCar) return;
    _setInactiveDisposable = After(timeToSetInactive, [this] {
        if (!_hitchMet) SetTrailerKinematic(true);
    });
}

void RigidHitchHandler::SetTrailerKinematic(bool kinematic) {
    if (Game::Vehicle::VehicleVariant* skin = trailer ? trailer->CurrentVehicleVariant() : nullptr)
        skin->SetFrozen(kinematic);
}

// The base comes first, even for a null vehicle. Type None leaves before the hitch mode is looked
// up, so a step without a job does not also log a missing mode.
void RigidHitchHandler::Initialize(VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    switch (type) {
        case RigidHitchType::TakeCar: InitializeTakeCar(*currentVehicle); break;
        case RigidHitchType::DropCar: InitializeDropCar(*currentVehicle); break;
        case RigidHitchType::None: Log::Error("{} has no tow-bar job (type None)", Host().Path()); return;
    }
    _rigidHitchVehicleController =
        RequireController<RigidHitchVehicleController>(*currentVehicle, "RigidHitchController");
    if (RigidHitchVehicleController* hitch = _rigidHitchVehicleController.Get()) {
        // The coupling target is the car's physics when taking. When dropping it is null, as the
        // trailer field is not used in that mode.
        hitch->SetTargetToCouplingVehicle(type == RigidHitchType::TakeCar ? PhysicsOf(trailer.Get()) : nullptr,
                                          updateTriggerCount);
    }
}

// An error here ends just this part of the set-up: Initialize still looks up the hitch mode, and
// StartHandler and FinishDropCar go on without a parking step.
void RigidHitchHandler::InitializeDropCar(VehicleInfo& currentVehicle) {
    if (!parkingHandlerTemplate) return Log::Error("{} has no parking step to drop the car in", Host().Path());
    SceneObject& copy = GetWorld().Instantiate(*parkingHandlerTemplate, &Host());
    copy.SetLocalPose(Vec3(0), NoRotation);
    _parkingHandler = copy.Find<ParkingHandler>();
    ParkingHandler* parking = _parkingHandler.Get();
    if (!parking) return Log::Error("{} does not hold a ParkingHandler", copy.Path());
    parking->Initialize(&currentVehicle);
    // The watch holds its own Ref to the parking step, so a parking step that is gone reads as not
    // finished. It cancels itself on the first true, so Finished is set from here once.
    _parkingWatch = WhenChanged([parking = _parkingHandler] { return parking && parking->IsFinished(); },
                                [this](bool finished) {
                                    if (!finished) return;
                                    _parkingWatch.Cancel();
                                    State().Set(ScenarioHandlerState::Finished);
                                });
}

void RigidHitchHandler::InitializeTakeCar(VehicleInfo& currentVehicle) {
    _driverVehicleController = RequireController<DriverVehicleController>(currentVehicle, "DriverController");
    if (DriverVehicleController* driver = _driverVehicleController.Get()) _dashboard = CreateDriveDashboard(*driver);
    FitMarker();
}

// Sizes the particles of both marker effects, children included, to the bounds. Dividing by the
// marker's world scale keeps the size right under a scaled parent: a footprint 3 wide and 6 long
// gives 1.5 and 3 at scale 1, but 0.75 and 1.5 at scale 2.
void RigidHitchHandler::FitMarker() {
    ZoneVisual* marker = _zoneVisual.Get();
    if (!marker) return;
    if (!bounds) return Log::Error("{} has no bounds to size its marker by", Host().Path());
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

// DropCar starts the parking step before itself, and starts even when there is none. None returns
// without calling the base.
void RigidHitchHandler::StartHandler() {
    switch (type) {
        case RigidHitchType::TakeCar: return StartTakeCar();
        case RigidHitchType::DropCar:
            if (ParkingHandler* parking = _parkingHandler.Get()) parking->StartHandler();
            return BaseScenarioHandler::StartHandler();
        case RigidHitchType::None: return;
    }
}

// The base start waits for the drive mode's callback, or comes at once without that mode. The
// distance check does not wait for it and begins in this same call.
void RigidHitchHandler::StartTakeCar() {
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
    // The hitch points are looked up afresh on each frame, because a vehicle or its skin may have
    // gone since the last one; such a frame is passed over and the check goes on.
    _checkDistanceDisposable = EveryFrame([this] {
        const SceneObject* towing = HitchOf(vehicle.Get());
        const SceneObject* car = HitchOf(trailer.Get());
        if (!towing || !car) return;
        if (CanTake(towing->GetPose(), car->GetPose())) Take();
    });
}

bool RigidHitchHandler::CanTake(const Pose& towing, const Pose& car) const {
    const Vec3 gap = towing.position - car.position;
    if (glm::dot(gap, gap) > minimalDistance * minimalDistance) return false;
    const Vec3 carAhead = car.rotation * Axes::Forward;
    if (Angle(carAhead, towing.rotation * Axes::Forward) >= vehicleAngle) return false;
    // The gap points from the car to the tow vehicle, so one standing behind the car is refused.
    // With sectorAngle 20, a hitch point 0.4 m ahead and 0.1 m aside is about 14 degrees off and
    // passes; 0.2 m aside is about 27 degrees and fails. A gap shorter than 1e-5 has no usable
    // direction and is replaced by zero.
    const Vec3 toTowing = glm::length(gap) < 1e-5f ? Vec3(0) : gap;
    return Angle(carAhead, toTowing) < sectorAngle;
}

// The frame check is cancelled first: the conditions may still hold on the next frame, and a
// second call would start the delay again.
void RigidHitchHandler::Take() {
    _checkDistanceDisposable.Cancel();
    // A car met before its hold began is never frozen on the bar.
    _setInactiveDisposable.Cancel();
    _hitchMet = true;
    _takeTimer = After(TakeDelay, [this] {
        // The hold may have begun long before the hitch met, so the car is released before the
        // hitch mode takes it. The tow vehicle is stopped here, after the delay, and not when the
        // conditions are met.
        SetTrailerKinematic(false);
        if (vehicle) vehicle->ForceStop(0, 0);
        RigidHitchVehicleController* hitch = _rigidHitchVehicleController.Get();
        if (!hitch) return;
        hitch->Started(Bind([this] { State().Set(ScenarioHandlerState::Finished); }));
    });
}

// The flag is set by the same expression that tests it, so a repeated finish goes straight to the
// base and the modes and the parking step are not finished twice.
void RigidHitchHandler::FinishHandler(bool success, Callback callback) {
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    switch (type) {
        case RigidHitchType::TakeCar: return FinishTakeCar(success, callback);
        case RigidHitchType::DropCar: return FinishDropCar(success, callback);
        case RigidHitchType::None: return BaseScenarioHandler::FinishHandler(success, callback);
    }
}

void RigidHitchHandler::FinishTakeCar(bool success, const Callback& callback) {
    // A fail before the hitch met ends the approach too.
    _checkDistanceDisposable.Cancel();
    if (Game::Input::DashboardController* dashboards = Dashboards()) dashboards->HideDashboard();
    // The drive mode is ended as a success whatever the outcome of the level; the real result goes
    // to the hitch mode below.
    if (DriverVehicleController* driver = _driverVehicleController.Get()) driver->Finished(true, {});
    if (ZoneVisual* marker = _zoneVisual.Get()) marker->Hide();
    RigidHitchVehicleController* hitch = _rigidHitchVehicleController.Get();
    if (!hitch) return BaseScenarioHandler::FinishHandler(success, callback);
    // The base finish, and with it the caller's callback, waits for the hitch mode. The lambda
    // copies the callback, because the reference passed in may not last that long.
    hitch->Finished(success,
                    Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

void RigidHitchHandler::FinishDropCar(bool success, const Callback& callback) {
    // The watch goes first, so that a change in the parking step during its own finish cannot set
    // this step's state.
    _parkingWatch.Cancel();
    ParkingHandler* parking = _parkingHandler.Get();
    if (!parking) return BaseScenarioHandler::FinishHandler(success, callback);
    parking->FinishHandler(success, Bind([this, success, callback] {
                               // The car comes down while the scenario goes on.
                               if (RigidHitchVehicleController* hitch = _rigidHitchVehicleController.Get()) {
                                   Ref<RigidHitchVehicleController> mode = hitch;
                                   // Putting the car down takes a start of the hitch mode followed
                                   // by its finish, chained by callback. The inner lambda holds
                                   // the mode and not this step, and nobody waits for it: the base
                                   // finish below follows at once.
                                   hitch->Started(Bind([mode, success] {
                                       if (RigidHitchVehicleController* live = mode.Get()) live->Finished(success, {});
                                   }));
                               }
                               BaseScenarioHandler::FinishHandler(success, callback);
                           }));
}

}  // namespace Game::Scenario
