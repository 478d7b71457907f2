/*
 * Watches collisions, trigger entries, wheel contact and body speed, and passes each failing
 * situation to TryForceFail, which hands the vehicle to the current level. FallDetector and
 * MovingFailDetector keep state between steps or frames and stop watching once their work is done;
 * the other two decide from a single contact.
 */
#include "levels/scenario/fail_detectors.h"

#include <glm/geometric.hpp>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "foundation/services/playing_level.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel.h"

namespace Game::FailSystem {

using Game::Vehicle::VehicleInfo;

VehicleInfo* VehicleOf(const Collider* collider) {
    return collider ? collider->Host().FindInParents<VehicleInfo>(true) : nullptr;
}

bool TryForceFail(const VehicleInfo* vehicle) {
    Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    if (!level) return false;
    level->FailBecauseOf(vehicle);
    return true;
}

void FailCollider::Describe(Fields<FailCollider>& fields) {
    fields.Inherit<Component>();
}

void FailCollider::OnCollisionBegin(const Collision& collision) {
    if (VehicleInfo* vehicle = VehicleOf(collision.other.Get())) TryForceFail(vehicle);
}

void FailTrigger::Describe(Fields<FailTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("delay", &FailTrigger::delay);
}

void FailTrigger::OnTriggerEnter(const TriggerContact& contact) {
    VehicleInfo* vehicle = VehicleOf(contact.other.Get());
    if (!vehicle) return;
    // Each vehicle collider that enters starts a delay of its own, and no handle is kept to cancel
    // it. The Ref is tested when the delay ends because the vehicle may be gone by then.
    After(delay, [target = Ref<VehicleInfo>(vehicle)] {
        if (target) TryForceFail(target.Get());
    }).Release();
}

void FallDetector::Describe(Fields<FallDetector>& fields) {
    fields.Inherit<Component>();
    fields.Required("vehicleInfo", &FallDetector::vehicleInfo);
    fields.Required("vehicleController", &FallDetector::vehicleController);
}

void FallDetector::OnPhysicsStep() {
    Draxel::VehiclePhysics::VehicleController* vehicle = vehicleController.Get();
    if (!vehicle) return;
    const Vec3 gravity = GetWorld().System<Physics>().Gravity();
    // Without gravity there is no down to measure from, so the tilt counts as 0 and nothing is
    // overturned.
    const float tilt = glm::length(gravity) > 0 ? Angle(vehicle->Host().Up(), -gravity) : 0;
    const auto& wheels = vehicle->Wheels();
    int grounded = 0;
    for (const auto& wheel : wheels) grounded += wheel.IsGrounded();
    // Doubling the count avoids rounding half of an odd number: of 5 wheels, 2 on the ground still
    // qualify (4 <= 5) and 3 do not (6 > 5).
    if (tilt > MinAngle && grounded * 2 <= static_cast<int>(wheels.size())) {
        _timeSinceFlip += FrameTime::FixedDeltaTime;
        if (_timeSinceFlip > Timeout) _flippedOver = true;
    } else {
        _timeSinceFlip = 0;
    }
    // Without a current level the flip waits for the next step that finds one.
    if (_flippedOver && TryForceFail(vehicleInfo.Get())) SetEnabled(false);
}

void MovingFailDetector::Describe(Fields<MovingFailDetector>& fields) {
    fields.Inherit<Component>();
}

void MovingFailDetector::OnCreate() {
    _rigidbody = Host().FindInParents<Body>(true);
    _velocityDisposable = EveryFrame([this] {
        const float speed = _rigidbody ? glm::length(_rigidbody->Velocity()) : 0;
        // The frame that first sees motion returns early, so arming waits for the next one.
        // _isMoving is never reset: the first slow frame after it disarms the hazard and cancels
        // this callback for good.
        if (!_isMoving) {
            _isMoving = speed > MinVelocity;
            return;
        }
        _isDetecting = speed > MinVelocity;
        if (!_isDetecting) _velocityDisposable.Cancel();
    });
}

void MovingFailDetector::OnCollisionBegin(const Collision& collision) {
    if (!_isDetecting) return;
    VehicleInfo* vehicle = VehicleOf(collision.other.Get());
    const Body* body = collision.otherBody.Get();
    if (!vehicle || !body) return;
    // The threshold grows with the mass of the vehicle's body: 2000 kg needs at least 600 N s, a
    // change of speed of 0.3 m/s.
    if (glm::length(collision.impulse) >= MinImpulsePerMass * body->Mass()) TryForceFail(vehicle);
}

}  // namespace Game::FailSystem
