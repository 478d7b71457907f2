/*
 * Turns the parking sensors into triggers ahead of the work, enables them on start and disables
 * them on finish, calling back before either call returns. Each step walks the list as it stands
 * at that moment.
 */
#include "vehicles/modes/parking_vehicle_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "vehicles/model/parking_bounds.h"

namespace Game::Vehicle {

void ParkingVehicleController::Describe(Fields<ParkingVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Optional("parkingColliders", &ParkingVehicleController::parkingColliders);
    fields.Optional("triggerCount", &ParkingVehicleController::triggerCount);
    fields.Optional("parkingBounds", &ParkingVehicleController::parkingBounds);
}

void ParkingVehicleController::PreInitialize(VehicleVariant&) {
    // Covers the sensors listed now; one appended later is switched on and off with the others but
    // isn't made a trigger here.
    for (const Ref<Collider>& sensor : parkingColliders) {
        if (Collider* collider = sensor.Get()) collider->SetTrigger(true);
    }
}

void ParkingVehicleController::Started(Callback callback) {
    ChangeEnableParkingTriggers(true);
    callback();
}

void ParkingVehicleController::Finished(bool, Callback callback) {
    ChangeEnableParkingTriggers(false);
    callback();
}

void ParkingVehicleController::ChangeEnableParkingTriggers(bool enabled) {
    for (const Ref<Collider>& sensor : parkingColliders) {
        // Empty references are skipped. A sensor taken off the list beforehand keeps the state it
        // had.
        if (Collider* collider = sensor.Get()) collider->SetEnabled(enabled);
    }
}

}  // namespace Game::Vehicle
