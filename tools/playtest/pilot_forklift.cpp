// What the pilot knows of the forklift: it holds a fork button with a finger of its own while it watches the fork
// carriage on the mast, and it reads the colour of the footprint under a carried pallet. Both are what a player
// sees; nothing here asks the forklift or its step anything.
#include <fmt/core.h>

#include <cmath>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/projector.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "game_session.h"
#include "pilot.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

/// The wheel's finger is the pilot's first; this one holds a button beside it.
constexpr int WheelFinger = 1;
constexpr int ButtonFinger = 3;
/// The fork counts as standing still once it has moved less than this in a frame, m.
constexpr float ForkStill = 0.0005f;
/// Held this long with the fork standing still, the button has done what it will, s of game time.
constexpr double StillSeconds = 0.5;

}  // namespace

std::optional<float> Pilot::ForkHeight(const Game::Vehicle::VehicleInfo& vehicle) {
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    const SceneObject* carriage = skin ? skin->Host().FindChild("ForkCarriage") : nullptr;
    if (!carriage) return std::nullopt;
    return carriage->LocalPosition().y;
}

bool Pilot::FootprintShowsGreen(const Game::Vehicle::VehicleInfo& vehicle) {
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    if (!skin) return false;
    for (const Projector* projector : skin->Host().FindAllInChildren<Projector>()) {
        const Material* material = projector->IsActiveAndEnabled() ? projector->GetMaterial() : nullptr;
        const MaterialValue* value = material ? material->Properties().Find("color") : nullptr;
        const Color* color = value ? std::get_if<Color>(value) : nullptr;
        if (color && color->g > 0.6f && color->r < 0.5f) return true;
    }
    return false;
}

void Pilot::ReleaseCommand() {
    if (_holdingButton) _session.TouchUp(ButtonFinger, _buttonAt);
    _holdingButton = false;
}

void Pilot::HoldCommand(const RouteLeg& leg, Game::Input::DriveVehicleDashboard& dashboard,
                        const Game::Vehicle::VehicleInfo& vehicle) {
    if (_holding) _session.TouchUp(WheelFinger, _fingerAt);
    _holding = false;
    const std::optional<float> height = ForkHeight(vehicle);
    const double now = _session.GetWorld().Time().time;
    if (!_holdingButton) {
        const Camera* camera =
            dashboard.DriverSteering() ? dashboard.DriverSteering()->steeringDashboardCamera.Get() : nullptr;
        for (const auto& button : dashboard.Buttons()) {
            if (!button || button->Command() != leg.command || !camera) continue;
            _buttonAt = Vec2(camera->WorldToScreenPoint(button->Host().Position()));
            _session.TouchDown(ButtonFinger, _buttonAt);
            _holdingButton = true;
            _forkFrom = _forkWas = height.value_or(0);
            _forkStillSince = now;
            return;
        }
        _trouble = fmt::format("the dashboard has no \"{}\" button", leg.command);
        return NextLeg();
    }
    if (!height) {
        _trouble = "the vehicle has no fork carriage to watch";
        ReleaseCommand();
        return NextLeg();
    }
    if (std::abs(*height - _forkWas) > ForkStill) _forkStillSince = now;
    _forkWas = *height;
    const bool risen = leg.rise > 0 && std::abs(*height - _forkFrom) >= leg.rise;
    if (risen || now - _forkStillSince >= StillSeconds) {
        ReleaseCommand();
        NextLeg();
    }
}
