/*
 * Registers the two abstract mode classes, which add no fields of their own for derived modes to
 * inherit.
 */
#include "vehicles/modes/base_vehicle_controller.h"

#include "engine/content/fields.h"

void BaseVehicleController::Describe(Fields<BaseVehicleController>& fields) {
    fields.Inherit<Component>();
}

void BaseInputVehicleController::Describe(Fields<BaseInputVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
}
