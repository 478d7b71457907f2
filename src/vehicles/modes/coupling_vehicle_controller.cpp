/*
 * Couples a trailer to the vehicle, at once or as soon as both physics are ready, and lets it go
 * later. A step sets the target and then calls `Started`, which couples it; coupling clears the
 * target, so a further `Started` without a new one uncouples. Waiting is a frame subscription that
 * repeats `AttachWhenReady` until that reports the wait is over. The coupling records the link,
 * the sensor list and the trailer, and uncoupling works from these records.
 */
#include "vehicles/modes/coupling_vehicle_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "vehicles/machinery/trailer_handler.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

namespace {

using Draxel::VehiclePhysics::VehicleController;

// Follows the current skin, so the result changes with a skin change.
VehicleController* PhysicsOf(const VehicleInfo* vehicle) {
    VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    return skin ? skin->GetVehicleController() : nullptr;
}

ParkingVehicleController* ParkingOf(VehicleVariant& skin) {
    ParkingVehicleController* parking = nullptr;
    skin.TryGetController(parking);
    return parking;
}

}  // namespace

void CouplingVehicleController::Describe(Fields<CouplingVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Optional("currentVehicleInfo", &CouplingVehicleController::currentVehicleInfo);
    fields.Optional("attachOnPlay", &CouplingVehicleController::attachOnPlay);
    fields.Optional("targetVehicleInfo", &CouplingVehicleController::targetVehicleInfo);
    fields.Optional("speedToAttach", &CouplingVehicleController::speedToAttach);
}

void CouplingVehicleController::OnStart() {
    if (!attachOnPlay || !targetVehicleInfo) return;
    // Copied because coupling clears the runtime target, while the reference set in the content
    // stays.
    _targetVehicleInfo = targetVehicleInfo;
    TryAttachTrailer(true, {});
}

void CouplingVehicleController::SetTargetToCouplingVehicle(VehicleInfo* target, bool updateTriggerCount) {
    _targetVehicleInfo = target;
    _updateTriggerCount = updateTriggerCount;
}

void CouplingVehicleController::Started(Callback callback) {
    if (VehicleInfo* target = _targetVehicleInfo.Get()) {
        // Held as a reference because the pull-in can last many frames and the trailer may be gone
        // by its end; the step's callback runs either way.
        Ref<VehicleInfo> trailer = target;
        TryAttachTrailer(false, Bind([trailer, callback] {
                             if (VehicleInfo* coupled = trailer.Get()) {
                                 if (auto* effects = coupled->Host().FindInChildren<TrailerHandler>(true))
                                     effects->ShowCoupling();
                             }
                             callback();
                         }));
        return;
    }
    TryDetachTrailer(true);
    // Detaching leaves this reference set, so the effects of the trailer just released can still
    // be shown.
    if (TrailerHandler* effects = _trailerHandler.Get()) effects->ShowUnCoupling();
    callback();
}

// The outcome of the step plays no part: the coupling is left as it is and the callback comes
// after the fixed delay.
void CouplingVehicleController::Finished(bool, Callback callback) {
    After(FinishDelay, [callback] { callback(); });
}

void CouplingVehicleController::TryAttachTrailer(bool immediately, Callback callback) {
    if (_coupledVehicle || !_targetVehicleInfo) return;
    // Drops a wait left over from an earlier call, so that an old callback is not served as well.
    _tryAttachTrailerDisposable.Cancel();
    // The first try comes before any subscription, so vehicles that are ready couple within this
    // call.
    if (AttachWhenReady(immediately, callback)) return;
    _tryAttachTrailerDisposable = EveryFrame([this, immediately, callback] {
        if (AttachWhenReady(immediately, callback)) _tryAttachTrailerDisposable.Cancel();
    });
}

// Returns whether the waiting is over, not whether a trailer was coupled. Both physics are looked
// up afresh at each try, so a skin change during the wait is followed.
bool CouplingVehicleController::AttachWhenReady(bool immediately, const Callback& callback) {
    VehicleInfo* tower = currentVehicleInfo.Get();
    VehicleInfo* target = _targetVehicleInfo.Get();
    // A target that is gone ends the wait.
    if (!tower || !target) return true;
    VehicleController* towing = PhysicsOf(tower);
    VehicleController* towed = PhysicsOf(target);
    if (!towing || !towed || !towing->Initialized() || !towed->Initialized()) return false;

    target->Host().SetParent(&tower->Host());
    towing->trailer.AttachTrailer(*towed, immediately, speedToAttach, callback, false);
    // Kept because a later skin change makes `PhysicsOf` return another skin's link.
    _towingLink = towing;
    MergeParkingSensors(*tower->CurrentVehicleVariant(), *target->CurrentVehicleVariant());
    _coupledVehicle = target;
    _targetVehicleInfo = nullptr;
    _trailerHandler = target->Host().FindInChildren<TrailerHandler>(true);
    return true;
}

void CouplingVehicleController::MergeParkingSensors(VehicleVariant& tower, VehicleVariant& trailer) {
    // Stays null when either skin has no parking mode, which tells the uncoupling to leave the
    // sensor lists alone.
    _mergedInto = nullptr;
    ParkingVehicleController* towing = ParkingOf(tower);
    ParkingVehicleController* towed = ParkingOf(trailer);
    if (!towing || !towed) return;
    std::vector<Ref<Collider>>& sensors = towing->ParkingColliders();
    for (const Ref<Collider>& sensor : towed->ParkingColliders()) sensors.push_back(sensor);
    // Counts the merged list: 4 sensors of the towing skin and 2 of the trailer give 6.
    if (_updateTriggerCount) towing->SetTriggerCount(static_cast<int>(sensors.size()));
    _mergedInto = towing;
}

void CouplingVehicleController::TryDetachTrailer(bool changeTriggerCount) {
    VehicleInfo* trailer = _coupledVehicle.Get();
    if (!trailer) return;
    _tryAttachTrailerDisposable.Cancel();
    // The link that holds the trailer, which after a skin change is no longer the current skin's.
    if (VehicleController* link = _towingLink.Get(); link && link->trailer.Trailer()) link->trailer.DetachTrailer();
    VehicleVariant* trailerSkin = trailer->CurrentVehicleVariant();
    ParkingVehicleController* towed = trailerSkin ? ParkingOf(*trailerSkin) : nullptr;
    if (ParkingVehicleController* towing = _mergedInto.Get(); towing && towed) {
        std::vector<Ref<Collider>>& sensors = towing->ParkingColliders();
        // Takes out one entry per trailer sensor and skips those not found, so 6 merged sensors
        // less the trailer's 2 leave 4. The trailer's own list is not changed.
        for (const Ref<Collider>& sensor : towed->ParkingColliders()) {
            auto found = std::find(sensors.begin(), sensors.end(), sensor);
            if (found != sensors.end()) sensors.erase(found);
        }
        if (changeTriggerCount) towing->SetTriggerCount(static_cast<int>(sensors.size()));
    }
    // Puts the trailer beside this component's object instead of under it, so it no longer moves
    // along as a child.
    trailer->Host().SetParent(Host().Parent());
    _coupledVehicle = nullptr;
    _towingLink = nullptr;
    _mergedInto = nullptr;
}

}  // namespace Game::Vehicle
