#include "vehicles/vehicle_types.h"

void RegisterVehicleTypes(TypeRegistry&) {}
