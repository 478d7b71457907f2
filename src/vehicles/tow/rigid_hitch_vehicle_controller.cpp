/*
 * Hitches a waiting target vehicle to the current one, or lets the hitched one go, depending on
 * whether a target is set when `Started` is called. A target moves from `_hitchTargetVehicle` to
 * `_hitchedVehicle` as soon as both vehicles are initialized, and the `RigidHitch` then does the
 * physical work. Once the bar holds the car, it is registered as the trailer and its parking
 * sensors join those of the towing vehicle. Detaching undoes this in the order trailer, sensors,
 * hierarchy, bar.
 */
#include "vehicles/tow/rigid_hitch_vehicle_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/tow/rigid_hitch.h"

namespace Game::Vehicle {

using Draxel::VehiclePhysics::VehicleController;

namespace {

ParkingVehicleController* ParkingOf(const VehicleController* vehicle) {
    return vehicle ? vehicle->Host().Find<ParkingVehicleController>() : nullptr;
}

/// What moves as one with a car: its vehicle's root, or its physics object without one.
SceneObject& RootOf(VehicleController& vehicle) {
    auto* info = vehicle.Host().FindInParents<VehicleInfo>(true);
    return info ? info->Host() : vehicle.Host();
}

}  // namespace

void RigidHitchVehicleController::Describe(Fields<RigidHitchVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Required("currentVehicleController", &RigidHitchVehicleController::currentVehicleController);
    fields.Optional("attachOnPlay", &RigidHitchVehicleController::attachOnPlay);
    fields.Optional("hitchTargetVehicle", &RigidHitchVehicleController::hitchTargetVehicle);
    fields.Optional("finishDelay", &RigidHitchVehicleController::finishDelay);
    fields.Required("rigidHitch", &RigidHitchVehicleController::rigidHitch);
}

// The designer's target takes the same path as one set at run time, but at once, without the
// animation.
void RigidHitchVehicleController::OnStart() {
    if (!attachOnPlay || !hitchTargetVehicle) return;
    _hitchTargetVehicle = hitchTargetVehicle;
    TryAttachTrailer(true, {});
}

// Takes effect at the next `Started`; a null target makes that call a detach.
void RigidHitchVehicleController::SetTargetToCouplingVehicle(VehicleController* target, bool updateTriggerCount) {
    _hitchTargetVehicle = target;
    _updateTriggerCount = updateTriggerCount;
}

// Taking a target clears it, so a first call with a target hitches and the next one, with no new
// target set, lets the car go.
void RigidHitchVehicleController::Started(Callback callback) {
    if (_hitchTargetVehicle) return TryAttachTrailer(false, callback);
    TryDetachTrailer(callback);
}

void RigidHitchVehicleController::Finished(bool, Callback callback) {
    _finishedTimer = After(FinishCallbackDelay, [callback] { callback(); });
}

void RigidHitchVehicleController::TryAttachTrailer(bool immediately, Callback callback) {
    if (_hitchedVehicle) {
        Log::Error("Trailer is already hitched");
        return callback();
    }
    // A new request replaces one that is still waiting, so two polls do not run side by side.
    _tryAttachTrailerDisposable.Cancel();
    // Tried now, so that ready vehicles lose no frame; otherwise it is repeated every frame until
    // both are initialized.
    if (TakeWhenReady(immediately, callback)) return;
    _tryAttachTrailerDisposable = EveryFrame([this, immediately, callback] {
        if (TakeWhenReady(immediately, callback)) _tryAttachTrailerDisposable.Cancel();
    });
}

bool RigidHitchVehicleController::TakeWhenReady(bool immediately, const Callback& callback) {
    VehicleController* towing = currentVehicleController.Get();
    VehicleController* target = _hitchTargetVehicle.Get();
    if (!towing || !target || !towing->Initialized() || !target->Initialized()) return false;
    // Must be set before `Hitch`, which finds the car through this field.
    _hitchedVehicle = target;
    _hitchTargetVehicle = nullptr;
    Hitch(immediately);
    // Counts from the start of the hitching and does not wait for the bar, so `finishDelay` sets
    // when the caller goes on.
    _finishTimer = After(finishDelay, [callback] { callback(); });
    return true;
}

void RigidHitchVehicleController::Hitch(bool immediately) {
    RigidHitch* hitch = rigidHitch.Get();
    VehicleController* towing = currentVehicleController.Get();
    VehicleController* towed = _hitchedVehicle.Get();
    if (!hitch || !towing || !towed) return;
    // Runs when the bar has the car: within this call if immediate, otherwise after the animation,
    // which is why both vehicles are looked up again.
    hitch->TakeVehicle(*towing, *towed, immediately, Bind([this, immediately] {
        VehicleController* towing = currentVehicleController.Get();
        VehicleController* towed = _hitchedVehicle.Get();
        if (!towing || !towed) return;
        towing->trailer.AttachTrailer(*towed, immediately, 0, {}, true);
        ParkingVehicleController* own = ParkingOf(towing);
        ParkingVehicleController* car = ParkingOf(towed);
        if (!own || !car) return;
        // The towing vehicle's own list is extended in place, so parking then covers the car too.
        // With 4 sensors on each, the list grows to 8, and the trigger count follows if
        // `SetTargetToCouplingVehicle` asked for it.
        std::vector<Ref<Collider>>& sensors = own->ParkingColliders();
        for (const Ref<Collider>& sensor : car->ParkingColliders()) sensors.push_back(sensor);
        if (_updateTriggerCount) own->SetTriggerCount(static_cast<int>(sensors.size()));
    }));
}

void RigidHitchVehicleController::TryDetachTrailer(Callback callback) {
    VehicleController* towed = _hitchedVehicle.Get();
    if (!towed) {
        Log::Error("Hitched trailer is not found");
        return callback();
    }
    _tryAttachTrailerDisposable.Cancel();
    VehicleController* towing = currentVehicleController.Get();
    // The trailer link goes before the bar's joints are released by `PutDownVehicle`.
    if (towing && towing->trailer.Trailer()) towing->trailer.DetachTrailer();
    ParkingVehicleController* own = ParkingOf(towing);
    ParkingVehicleController* car = ParkingOf(towed);
    if (own && car) {
        std::vector<Ref<Collider>>& sensors = own->ParkingColliders();
        for (const Ref<Collider>& sensor : car->ParkingColliders()) {
            // Takes out one entry per sensor of the car and skips those not in the list, so the
            // towing vehicle's own sensors stay and the count returns to theirs.
            auto found = std::find(sensors.begin(), sensors.end(), sensor);
            if (found != sensors.end()) sensors.erase(found);
        }
        own->SetTriggerCount(static_cast<int>(sensors.size()));
    }
    // The car's root becomes a sibling of this object, no longer tied to wherever it hung before.
    RootOf(*towed).SetParent(Host().Parent());
    RigidHitch* hitch = rigidHitch.Get();
    if (!hitch) {
        _hitchedVehicle = nullptr;
        return callback();
    }
    // The car counts as hitched until the bar has folded back, so an attach requested in the
    // meantime is refused by `TryAttachTrailer`.
    hitch->PutDownVehicle(Bind([this, callback] {
        _hitchedVehicle = nullptr;
        callback();
    }));
}

}  // namespace Game::Vehicle
