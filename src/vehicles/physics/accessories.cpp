// The optional pieces a vehicle template may carry: centre-of-mass offset, downforce and parking at a distance.
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "vehicles/physics/center_of_mass.h"
#include "vehicles/physics/deactivate_vehicle_at_distance.h"
#include "vehicles/physics/downforce.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"

namespace Draxel::VehiclePhysics {

void CenterOfMass::Describe(Fields<CenterOfMass>& fields) {
    fields.Inherit<Component>();
    fields.Optional("centerOfMassOffset", &CenterOfMass::centerOfMassOffset);
}

void CenterOfMass::OnStart() {
    _rb = Host().Find<Body>();
    if (Body* body = _rb.Get()) {
        // Remembers the centre without any offset: the one set on the body if there is one,
        // otherwise the one the physics space reports.
        _centerOfMass = body->CenterOfMass().value_or(GetWorld().System<Physics>().Space().CenterOfMass(body->Id()));
    }
}

void CenterOfMass::OnFrame() {
    Body* body = _rb.Get();
    if (!body) return;
    const Vec3 change = centerOfMassOffset - _prevOffset;
    // The limit is on the squared length, so changes shorter than 0.00001 are ignored. They aren't
    // written to _prevOffset, so a slow drift still adds up until it is applied.
    if (glm::dot(change, change) < 1e-10f) return;
    // The offset is added to the remembered centre, not to the current one, so changes don't pile
    // up: from a height of 0.5, offsets of 0.1 and then 0.3 end at 0.8.
    body->SetCenterOfMass(_centerOfMass + centerOfMassOffset);
    _prevOffset = centerOfMassOffset;
}

void Downforce::DownforcePoint::Describe(Fields<DownforcePoint>& fields) {
    fields.Optional("position", &DownforcePoint::position);
    fields.Optional("maxForce", &DownforcePoint::maxForce);
}

void Downforce::Describe(Fields<Downforce>& fields) {
    fields.Inherit<Component>();
    fields.Optional("downforcePoints", &Downforce::downforcePoints);
    fields.Optional("maxDownforceSpeed", &Downforce::maxDownforceSpeed);
}

void Downforce::OnStart() {
    _vc = Host().Find<VehicleController>();
}

void Downforce::OnFrame() {
    VehicleController* vc = _vc.Get();
    Body* body = vc ? vc->VehicleRigidbody() : nullptr;
    if (!body) return;
    const float share = std::abs(vc->ForwardVelocity()) / maxDownforceSpeed;
    // The force grows with the square of the speed: at 15 with maxDownforceSpeed 30 the share is
    // 0.5, and a point with maxForce 1000 pushes with 250. The absolute value above makes
    // reversing count the same.
    const float k = share * share;
    // Down is the vehicle's own, so on a slope the force presses it against the slope and not
    // straight towards the ground.
    const Vec3 down = -Host().Up();
    for (const DownforcePoint& point : downforcePoints) {
        body->AddForceAtPoint(down * k * point.maxForce, Host().TransformPoint(point.position));
    }
}

void DeactivateVehicleAtDistance::Describe(Fields<DeactivateVehicleAtDistance>& fields) {
    fields.Inherit<Component>();
    fields.Optional("distance", &DeactivateVehicleAtDistance::distance);
    fields.Optional("player", &DeactivateVehicleAtDistance::player);
}

void DeactivateVehicleAtDistance::OnStart() {
    _vc = Host().Find<VehicleController>();
    // Cleared first, so that another start doesn't list the wheels twice.
    _wcs.clear();
    for (WheelController* wheel : Host().FindAllInChildren<WheelController>(true)) _wcs.emplace_back(wheel);
    _rb = Host().Find<Body>();
}

void DeactivateVehicleAtDistance::OnFrame() {
    // The first frames are left alone: the scene is still settling.
    if (GetWorld().Time().frame < 30) return;
    SceneObject* target = player.Get();
    // A distance of 0 turns the feature off. With no active player nothing changes either way, so
    // a vehicle that is already parked stays parked.
    if (!target || !target->IsActive() || distance == 0) return;
    const bool far = glm::distance(Host().Position(), target->Position()) > distance;
    VehicleController* vc = _vc.Get();
    Body* body = _rb.Get();
    if (far) {
        if (vc) vc->SetEnabled(false);
        for (const Ref<WheelController>& wheel : _wcs) {
            if (WheelController* live = wheel.Get()) live->SetEnabled(false);
        }
        if (body) {
            // Continuous mode goes off before the body turns kinematic; the way back below runs in
            // the reverse order.
            body->SetContinuous(false);
            body->SetKinematic(true);
        }
        return;
    }
    if (vc && !vc->IsEnabled()) vc->SetEnabled(true);
    for (const Ref<WheelController>& wheel : _wcs) {
        // Runs on each near frame, so a wheel that other code disabled comes back on while the
        // player is near.
        if (WheelController* live = wheel.Get()) live->SetEnabled(true);
    }
    // The kinematic state marks a parked body, so a body that is already moving freely keeps its
    // continuous setting untouched.
    if (body && body->IsKinematic()) {
        body->SetKinematic(false);
        body->SetContinuous(true);
    }
}

}  // namespace Draxel::VehiclePhysics
