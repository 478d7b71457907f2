// How a step finds the work modes it needs on its vehicle's current skin: a missing one is a designer's error, logged
// as the vehicle's name followed by " does not contain " and the mode's name.
#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Scenario {

template <class T>
T* RequireController(const Game::Vehicle::VehicleInfo& vehicle, std::string_view name) {
    T* controller = nullptr;
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    if (!skin || !skin->TryGetController(controller)) Log::Error("{} does not contain {}", vehicle.Host().Name(), name);
    return controller;
}

}  // namespace Game::Scenario
