// How a vehicle add-on hears its skin's command buttons: it follows the skin's current dashboard, and every drive
// dashboard published there gets the add-on's handler on its button-down event once, however often it is published.
// Handlers on an earlier dashboard stay; that dashboard goes when its step ends.
#pragma once

#include <functional>
#include <string>

#include "engine/reactive/subscription.h"

class Component;

namespace Game::Input {
class DriveVehicleDashboard;
}

namespace Game::Vehicle {

class VehicleVariant;

/// Tied to `owner`'s lifetime; nothing without a skin or a dashboard controller on it. `published` runs for every
/// drive dashboard published, after the handler is in place.
Subscription FollowDriveDashboards(Component& owner, VehicleVariant* skin,
                                   std::function<void(const std::string&)> onButtonDown,
                                   std::function<void(Game::Input::DriveVehicleDashboard&)> published = {});

}  // namespace Game::Vehicle
