/*
 * Registers three components for scene content and gives the freezing one its behaviour, a body
 * made dynamic at creation and kinematic after the delay.
 */
#include "vehicles/model/vehicle_markers.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"

namespace Game::Vehicle {

void DelayedFreeze::Describe(Fields<DelayedFreeze>& fields) {
    fields.Inherit<Component>();
}

void DelayedFreeze::OnCreate() {
    _vehicleRigidbody = Host().Find<Body>();
    if (Body* body = _vehicleRigidbody.Get()) body->SetKinematic(false);
    // The reference is read again when the delay ends, and a missing body is skipped.
    After(Delay, [this] {
        if (Body* body = _vehicleRigidbody.Get()) body->SetKinematic(true);
    });
}

void UnlockVehicleHandler::Describe(Fields<UnlockVehicleHandler>& fields) {
    fields.Inherit<Component>();
}

void VehiclePathFollower::Describe(Fields<VehiclePathFollower>& fields) {
    fields.Inherit<Component>();
}

}  // namespace Game::Vehicle
