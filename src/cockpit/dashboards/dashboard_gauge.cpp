#include "cockpit/dashboards/dashboard_gauge.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Input {

namespace {
constexpr float KilometresPerHourPerMetrePerSecond = 3.6f;
}

void DashboardGauge::Describe(Fields<DashboardGauge>& fields) {
    fields.Inherit<Component>();
    fields.Required("needle", &DashboardGauge::needle);
    fields.Optional("reading", &DashboardGauge::reading);
    fields.Optional("fullScale", &DashboardGauge::fullScale);
    fields.Optional("zeroAngle", &DashboardGauge::zeroAngle);
    fields.Optional("fullAngle", &DashboardGauge::fullAngle);
    fields.Optional("smoothTime", &DashboardGauge::smoothTime);
}

void DashboardGauge::Follow(Draxel::VehiclePhysics::VehicleController* vehicle) {
    _vehicle = vehicle;
}

void DashboardGauge::OnStart() {
    _angle = zeroAngle;
    Turn();
}

float DashboardGauge::Read() const {
    const Draxel::VehiclePhysics::VehicleController* vehicle = _vehicle.Get();
    if (!vehicle) return 0;
    switch (reading) {
        case Reading::Speed: return vehicle->Speed() * KilometresPerHourPerMetrePerSecond;
        case Reading::EngineRevs: return vehicle->engine.PitchFactor();
    }
    return 0;
}

void DashboardGauge::OnFrame() {
    const float share = fullScale > 0 ? Clamp01(Read() / fullScale) : 0;
    const float target = Lerp(zeroAngle, fullAngle, share);
    _angle = SmoothDamp(_angle, target, _velocity, smoothTime, GetWorld().Time().deltaTime);
    // The damping may overshoot a little; the needle stops at the dial's ends.
    _angle = Clamp(_angle, std::min(zeroAngle, fullAngle), std::max(zeroAngle, fullAngle));
    Turn();
}

void DashboardGauge::Turn() {
    // A turn about z is clockwise as the driver, facing the dash, sees it; the dial's angles go the other way.
    if (SceneObject* hand = needle.Get()) hand->SetLocalRotation(AngleAxis(-_angle, Axes::Forward));
}

}  // namespace Game::Input
