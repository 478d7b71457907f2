/*
 * Moves a clamp on a stretching beam out to a car, draws the car in behind the hitch and holds it
 * there with two physics joints. `TakeVehicle` and `PutDownVehicle` are the ways in: the animated
 * paths are chains in which the end of one tween starts the next, and taking ends in
 * `CreateConnection`, which sets both joints before the bar goes dynamic. From then on `OnFrame`
 * shifts the front joint's pitch window towards `GroundPitch`. Putting down goes the other way:
 * bar kinematic, clamp back under the hitch, joints off, then the fold to the marker that
 * `OnCreate` left at the clamp's first pose.
 */
#include "vehicles/tow/rigid_hitch.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

using Draxel::VehiclePhysics::VehicleController;

namespace {

constexpr float FrontYawLimit = 60;  // degrees either way the bar swings behind the towing vehicle
constexpr float FrontMassScale = 10;
constexpr float BackMassScale = 100;
/// m of the ground ray: any ground the clamp can ride over, and short enough that the ray crosses few of the level's
/// bounds (an endless one would cross them all, every frame).
constexpr float GroundRayLength = 50;

// Serves both ends of the tow: on the towed car it is where the clamp grips, on the towing vehicle
// it is where the front joint is anchored.
SceneObject* GripPoint(const VehicleController& vehicle) {
    return vehicle.trailer.AttachmentPoint();
}

/// Facing along `direction`, kept upright about `up`; the current rotation when the direction is too short.
Quat Facing(const Vec3& direction, const Vec3& up, const Quat& otherwise) {
    // The test is on the squared length, so 1e-10 means a direction shorter than 0.00001 m, which
    // happens when the clamp already stands at its goal.
    return glm::dot(direction, direction) < 1e-10f ? otherwise : LookRotation(direction, up);
}

/// The front joint's limit about x for a pitch window whose low end is `low`: the joint measures the towing vehicle's
/// turn against the bar, the reverse of the bar's pitch, which raises the clamp as it grows.
JointAxis PitchWindow(float low, float width) {
    // For a low end of 10 and a width of 20 the bar may pitch from 10 to 30 degrees, which the
    // joint sees as -30 to -10.
    return JointAxis::Limited(-(low + width), -low);
}

// Undoes `PitchWindow`: the window's upper limit is the negated low end, so -30 to -10 gives back
// 10.
float LowPitch(const JointAxis& window) {
    return -window.max;
}

void SetKinematic(Body* body, bool kinematic) {
    if (body) body->SetKinematic(kinematic);
}

}  // namespace

void RigidHitch::Describe(Fields<RigidHitch>& fields) {
    fields.Inherit<Component>();
    fields.Required("dynamicPart", &RigidHitch::dynamicPart);
    fields.Required("staticPart", &RigidHitch::staticPart);
    fields.Optional("beamLength", &RigidHitch::beamLength);
    fields.Optional("liftHeight", &RigidHitch::liftHeight);
    fields.Optional("raycastLayers", &RigidHitch::raycastLayers);
    fields.Optional("angleChangeSpeed", &RigidHitch::angleChangeSpeed);
    fields.Optional("defaultAngles", &RigidHitch::defaultAngles);
    fields.Optional("openDuration", &RigidHitch::openDuration);
    fields.Optional("pushDuration", &RigidHitch::pushDuration);
    fields.Optional("adjustmentDuration", &RigidHitch::adjustmentDuration);
    fields.Optional("liftDuration", &RigidHitch::liftDuration);
}

// The marker must copy the clamp's pose before anything moves it, because `PutDownVehicle` folds
// back to that pose. It is created under the hitch, so the rest pose travels with the vehicle.
void RigidHitch::OnCreate() {
    _body = Host().Find<Body>();
    SetBarKinematic(true);
    _groundMask = LayerMaskOf(GetWorld(), raycastLayers);
    if (SceneObject* clamp = staticPart.Get()) {
        SceneObject& marker = GetWorld().CreateObject("StaticPartStartPosition", &Host());
        marker.SetPosition(clamp->Position());
        marker.SetRotation(clamp->Rotation());
        _startMarker = &marker;
        for (Component* component : clamp->Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component)) _staticPartColliders.emplace_back(collider);
        }
        // The beam reaches the clamp wherever the designer folded it.
        PlaceStaticPart(clamp->Position());
    }
    SetStaticPartCollision(false);
}

bool RigidHitch::IsTowing() const {
    const Joint* joint = _frontJoint.Get();
    // The joint outlives a tow, as `ReleaseJoints` merely disables it, so its existence alone says
    // nothing; the enabled flag tells a running tow from a past one.
    return joint && joint->IsEnabled();
}

void RigidHitch::SetBarKinematic(bool kinematic) {
    SetKinematic(_body.Get(), kinematic);
}

void RigidHitch::SetStaticPartCollision(bool enabled) {
    for (const Ref<Collider>& collider : _staticPartColliders) {
        if (Collider* live = collider.Get()) live->SetEnabled(enabled);
    }
}

// Taking and putting down both start here, so that a chain still under way does not go on driving
// the clamp against the new one.
void RigidHitch::StopMotions() {
    _turn.Kill();
    _move.Kill();
}

void RigidHitch::TakeVehicle(VehicleController& towing, VehicleController& towed, bool immediately, Callback callback) {
    // Set ahead of the animation, since the later steps and `GroundPitch` reach the towing vehicle
    // through this field.
    _towing = &towing;
    StopMotions();
    if (immediately) {
        TakeImmediately(towed);
        // The bar takes the car where it stands: nothing is drawn in to `beamLength`, and the
        // callback runs before this call returns.
        CreateConnection(towing, towed);
        callback();
        return;
    }
    SceneObject* clamp = staticPart.Get();
    SceneObject* grip = GripPoint(towed);
    if (!clamp || !grip) {
        Log::Error("{} cannot reach {}: the bar or the car's attachment point is missing", Host().Path(),
                   towed.Host().Name());
        return callback();
    }
    SetBarKinematic(true);
    // The steps below run on later frames, when the car may be gone, so they hold a ref and look
    // up car, clamp and grip point afresh.
    Ref<VehicleController> car = &towed;
    // Open: the clamp turns square to the hitch.
    RotateStaticPart(Host().Rotation(), openDuration, [this, car, callback] {
        SceneObject* clamp = staticPart.Get();
        SceneObject* grip = car ? GripPoint(*car) : nullptr;
        if (!clamp || !grip) return;
        // Push: out to the car's grip point, facing back along the way it came.
        const Vec3 start = clamp->Position(), end = grip->Position();
        // This turn runs beside the push, and the next step waits for the push alone. With the
        // default durations the whole chain takes 1 + 1 + 0.3 + 1 = 3.3 s, the turn using the
        // first 0.3 s of the push.
        RotateStaticPart(Facing(start - end, clamp->Up(), clamp->Rotation()), adjustmentDuration, {});
        MoveStaticPart(start, end, pushDuration, [this, car, callback] {
            SceneObject* grip = car ? GripPoint(*car) : nullptr;
            if (!grip) return;
            // Grip: square on the car's point.
            RotateStaticPart(grip->Rotation(), adjustmentDuration, [this, car, callback] {
                SceneObject* clamp = staticPart.Get();
                VehicleController* towed = car.Get();
                VehicleController* towing = _towing.Get();
                if (!clamp || !towed || !towing) return;
                // Lift: the car hangs under the clamp, which draws it in to the bar's length.
                SetKinematic(towed->VehicleRigidbody(), true);
                Ref<SceneObject> parent = towed->Host().Parent();
                towed->Host().SetParent(clamp);
                const Vec3 start = clamp->Position();
                // With the default 0.8 the clamp ends 0.8 m straight behind the hitch. The point
                // is worked out once, as the lift starts.
                const Vec3 end = Host().Position() - Host().Forward() * beamLength;
                // Dropping the part along the clamp's up axis leaves a turn about that axis only,
                // so the clamp swings to face ahead without tipping the car that hangs from it.
                const Vec3 ahead = ProjectOnPlane(Host().Forward(), clamp->Up());
                RotateStaticPart(Facing(ahead, clamp->Up(), clamp->Rotation()), liftDuration, {});
                MoveStaticPart(start, end, liftDuration, [this, car, parent, callback] {
                    VehicleController* towed = car.Get();
                    VehicleController* towing = _towing.Get();
                    if (!towed || !towing) return;
                    // Hierarchy first, then the body, then the joints: the car has to be free of
                    // the clamp and dynamic again before it is joined to the bar.
                    towed->Host().SetParent(parent.Get());
                    SetKinematic(towed->VehicleRigidbody(), false);
                    CreateConnection(*towing, *towed);
                    callback();
                });
            });
        });
    });
}

void RigidHitch::TakeImmediately(VehicleController& towed) {
    SceneObject* clamp = staticPart.Get();
    SceneObject* grip = GripPoint(towed);
    if (!clamp || !grip) return;
    clamp->SetRotation(grip->Rotation());
    PlaceStaticPart(grip->Position());
    SetStaticPartCollision(true);
}

// Moves the clamp and refits the beam in one step, so the two stay joined whichever tween is
// running. The beam's z scale is set to the distance itself: a clamp 1.6 m away gives a z scale of
// 1.6, with x and y kept.
void RigidHitch::PlaceStaticPart(const Vec3& at) {
    if (SceneObject* clamp = staticPart.Get()) clamp->SetPosition(at);
    SceneObject* beam = dynamicPart.Get();
    if (!beam) return;
    const Vec3 reach = at - Host().Position();
    const float length = glm::length(reach);
    const Vec3 scale = beam->LocalScale();
    beam->SetLocalScale({scale.x, scale.y, length});
    // Below this length there is no direction to divide out, so the beam keeps its last rotation.
    if (length > 1e-5f) beam->SetRotation(LookRotation(reach / length, Host().Up()));
}

// Start and end are fixed world points, while the beam is measured from the hitch's position at
// every step.
void RigidHitch::MoveStaticPart(const Vec3& start, const Vec3& end, float duration, std::function<void()> done) {
    _move = Tween(this, 0.0f, 1.0f, duration,
                  [this, start, end](float t) { PlaceStaticPart(start + (end - start) * Clamp01(t)); })
                .SetEase(Ease::Linear)
                .OnComplete(std::move(done));
}

// Starts from the rotation the clamp has, read through the getter, so callers pass only the goal.
// An empty `done` is not attached.
void RigidHitch::RotateStaticPart(const Quat& rotation, float duration, std::function<void()> done) {
    auto turn = Tween(
                    this,
                    [this] {
                        SceneObject* clamp = staticPart.Get();
                        return clamp ? clamp->Rotation() : NoRotation;
                    },
                    [this](const Quat& now) {
                        if (SceneObject* clamp = staticPart.Get()) clamp->SetRotation(now);
                    },
                    rotation, duration)
                    .SetEase(Ease::Linear);
    if (done) turn.OnComplete(std::move(done));
    _turn = turn;
}

void RigidHitch::CreateConnection(VehicleController& towing, VehicleController& towed) {
    // While towed, the clamp rides with the car, and `PutDownVehicle` takes it back under the
    // hitch.
    if (SceneObject* clamp = staticPart.Get()) clamp->SetParent(&towed.Host());
    CreateFrontJoint(towing);
    CreateBackJoint(towed);
    // Comes last, so that the bar is already held at both ends when physics starts to move it.
    SetBarKinematic(false);
}

void RigidHitch::CreateFrontJoint(VehicleController& towing) {
    SceneObject* point = GripPoint(towing);
    Body* bar = _body.Get();
    if (!point || !bar) return;
    SceneObject& host = towing.Host();
    Joint* joint = host.Find<Joint>();
    // A joint already on the vehicle is set up anew, so repeated tows do not pile up joints;
    // `CreateBackJoint` does the same on the car.
    if (!joint) joint = host.Add<Joint>();
    JointSettings settings;
    // Pitch starts in the default window, which `FollowGround` then shifts; yaw lets the bar swing
    // in bends, and roll is locked to the vehicle.
    settings.angular = {PitchWindow(defaultAngles.min, defaultAngles.max - defaultAngles.min),
                        JointAxis::Limited(-FrontYawLimit, FrontYawLimit), JointAxis::Locked()};
    settings.collideConnected = true;
    settings.massScale = FrontMassScale;
    joint->Join(bar, host.InverseTransformPoint(point->Position()), settings);
    _frontJoint = joint;
}

void RigidHitch::CreateBackJoint(VehicleController& towed) {
    SceneObject* clamp = staticPart.Get();
    Body* bar = _body.Get();
    if (!clamp || !bar) return;
    SceneObject& host = towed.Host();
    Joint* joint = host.Find<Joint>();
    if (!joint) joint = host.Add<Joint>();
    JointSettings settings;
    // The car may pitch freely under the clamp as the road changes, but yaw and roll are fixed to
    // the bar, so the steering bend happens at the front joint alone.
    settings.angular = {JointAxis::Free(), JointAxis::Locked(), JointAxis::Locked()};
    settings.collideConnected = true;
    settings.massScale = BackMassScale;
    joint->Join(bar, host.InverseTransformPoint(clamp->Position()), settings);
    _backJoint = joint;
}

void RigidHitch::ReleaseJoints() {
    // Switched off, they hold nothing; the next tow sets them up again.
    for (const Ref<Joint>& joint : {_frontJoint, _backJoint}) {
        if (Joint* live = joint.Get()) live->SetEnabled(false);
    }
}

// The bar turns kinematic before the joints let go, so it does not drop, and the clamp leaves the
// car before the lowering, so moving it does not move the car.
void RigidHitch::PutDownVehicle(Callback callback) {
    StopMotions();
    SetBarKinematic(true);
    SceneObject* clamp = staticPart.Get();
    if (clamp) clamp->SetParent(&Host());
    ReleaseJoints();
    _towing = nullptr;
    if (!clamp) return callback();
    const Vec3 lifted = clamp->Position();
    // Lower, then fold back to the marker and square up.
    MoveStaticPart(lifted, lifted - Axes::Up * liftHeight, liftDuration, [this, callback] {
        SetStaticPartCollision(false);
        SceneObject* clamp = staticPart.Get();
        SceneObject* marker = _startMarker.Get();
        if (!clamp || !marker) return callback();
        const Vec3 start = clamp->Position(), end = marker->Position();
        RotateStaticPart(Facing(end - start, clamp->Up(), clamp->Rotation()), adjustmentDuration, {});
        MoveStaticPart(start, end, pushDuration, [this, callback] {
            // The tow leaves the hitch turned, so its local rotation goes back to none first. The
            // marker sits under the hitch and turns along, which is why its rotation is read only
            // after this tween has ended.
            _turn = Tween(
                        this, [this] { return Host().LocalRotation(); },
                        [this](const Quat& now) { Host().SetLocalRotation(now); }, NoRotation, adjustmentDuration)
                        .SetEase(Ease::Linear)
                        .OnComplete([this, callback] {
                            SceneObject* marker = _startMarker.Get();
                            if (!marker) return callback();
                            RotateStaticPart(marker->Rotation(), openDuration, [callback] { callback(); });
                        });
        });
    });
}

float RigidHitch::LowPitchLimit() const {
    const Joint* joint = _frontJoint.Get();
    return joint ? LowPitch(joint->Angular(0)) : defaultAngles.min;
}

float RigidHitch::GroundPitch() const {
    const SceneObject* clamp = staticPart.Get();
    const VehicleController* towing = _towing.Get();
    // Without a clamp, a towing vehicle or ground within the ray, the window heads back to its
    // default.
    if (!clamp || !towing) return defaultAngles.min;
    const Vec3 down = -clamp->Up();
    Physics::Hit hit = GetWorld().System<Physics>().CastRay({clamp->Position(), down}, GroundRayLength,
                                                            {.layers = _groundMask, .hitTriggers = false});
    if (!hit) return defaultAngles.min;
    const SceneObject& vehicle = towing->Host();
    // From the hitch to where the clamp should ride, `liftHeight` above the hit. Ground 0.35 m
    // below the hitch with a lift of 0.25 puts that point 0.1 m below it.
    Vec3 reach = hit.point + clamp->Up() * liftHeight - Host().Position();
    const Vec3 right = vehicle.Right();
    // Removes the sideways swing of the bar, so that a bend is not taken for pitch; a zero right
    // vector gives no plane to project on.
    if (glm::dot(right, right) >= std::numeric_limits<float>::min()) reach = ProjectOnPlane(reach, right);
    const float pitch = Angle(-reach, vehicle.Forward());
    // `Angle` has no sign, so the side comes from the vehicle's up axis. A point 0.8 m behind and
    // 0.1 m below gives about -7.1 degrees.
    return glm::dot(reach, vehicle.Up()) < 0 ? -pitch : pitch;
}

void RigidHitch::FollowGround(float seconds) {
    if (!IsTowing()) return;
    Joint* joint = _frontJoint.Get();
    const float target = GroundPitch();
    // The step is limited so that a kerb does not jerk the car: at 30 degrees a second, a frame of
    // 0.02 s moves the window by at most 0.6 degrees. Its width stays that of `defaultAngles`.
    const float low = MoveTowards(LowPitch(joint->Angular(0)), target, angleChangeSpeed * seconds);
    const JointAxis window = PitchWindow(low, defaultAngles.max - defaultAngles.min);
    if (window != joint->Angular(0)) joint->SetAngular(0, window);
}

void RigidHitch::OnFrame() {
    FollowGround(GetWorld().Time().deltaTime);
}

}  // namespace Game::Vehicle
