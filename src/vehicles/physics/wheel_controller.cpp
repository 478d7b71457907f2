/*
 * Simulates a wheel as a chain of stages that hand results on through the wheel, spring, damper
 * and hit members. Setup resolves the body, the side and the rim, then lays out the scan rays from
 * the tyre radius. Step casts from last step's pose, sets the spring length from the hit, poses
 * the objects, turns body speed into friction and pushes the body through the physics space.
 * Spring length, hit state and spin carry over between steps, so the order of the stages matters.
 * While the body sleeps those stages are skipped and only the visual lift moves.
 */
#include "vehicles/physics/wheel_controller.h"

#include <memory>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/frame_time.h"
#include "vehicles/model/physical_object.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

namespace {

constexpr float Dt = FrameTime::FixedDeltaTime;
constexpr float RadiansToDegreesExact = 57.29578f;
/// The rim collider follows the wheel only once it is this far off, so that a wheel at rest never moves it (a
/// moving collider wakes its body).
constexpr float RimTolerance = 0.01f;   // m
constexpr float RimSteerTolerance = 1;  // degrees
/// The rim sits well inside the tyre: it touches only what the tyre has already squashed against, and never the
/// road the tyre rolls on, which would cost a contact every step.
constexpr float RimShare = 0.7f;
/// Below this ground speed a braked wheel holds like static friction. Scaled by speed as it is above, a brake lets a
/// steady pull through at the speed where the two balance: about 0.15 m/s on a 10 degree slope, for good.
constexpr float HoldSpeed = 0.3f;  // m/s
/// The share of the force that would stop the wheel's mass in one step that a holding wheel applies each step. Less
/// than all: the body pitching on its springs moves the tyre more easily than its mass alone would, and a full share
/// would overshoot and push the vehicle back.
constexpr float HoldStopShare = 0.7f;
/// The share of that stopping force a holding wheel adds each step to the push it has learnt to stand against, beyond
/// the slope's: a coupled trailer's pull, a stand's leg.
constexpr float HoldLearning = 0.1f;

// One bit per layer, so layers 3 and 5 give 8 + 32 = 40. An empty list gives 0, which for the
// visual offset mask turns LiftVisual off.
uint32_t MaskOf(World& world, const std::vector<std::string>& layers) {
    uint32_t mask = 0;
    for (const std::string& layer : layers) mask |= 1u << world.LayerIndex(layer);
    return mask;
}

/// A tyre as a convex ring about the x axis.
std::shared_ptr<const ColliderShape::Mesh> TyreHull(float radius, float width) {
    constexpr int Segments = 12;
    auto mesh = std::make_shared<ColliderShape::Mesh>();
    // Points stand 30 degrees apart, two per angle, one on each side face: 24 vertices in all.
    for (int i = 0; i < Segments; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Segments;
        for (float x : {-width / 2, width / 2}) {
            mesh->vertices.emplace_back(x, radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    return mesh;
}

}  // namespace

void WheelController::Wheel::Describe(Fields<Wheel>& fields) {
    fields.Optional("rimOffset", &Wheel::rimOffset);
    fields.Optional("tireRadius", &Wheel::tireRadius);
    fields.Optional("width", &Wheel::width);
    fields.Optional("visual", &Wheel::visual);
    fields.Optional("nonRotating", &Wheel::nonRotating);
}

void WheelController::Spring::Describe(Fields<Spring>& fields) {
    fields.Optional("maxLength", &Spring::maxLength);
    fields.Optional("forceCurve", &Spring::forceCurve);
    fields.Optional("maxForce", &Spring::maxForce);
}

void WheelController::Damper::Describe(Fields<Damper>& fields) {
    fields.Optional("dampingCurve", &Damper::dampingCurve);
    fields.Optional("unitBumpForce", &Damper::unitBumpForce);
    fields.Optional("unitReboundForce", &Damper::unitReboundForce);
}

void WheelController::Describe(Fields<WheelController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("wheel", &WheelController::wheel);
    fields.Optional("spring", &WheelController::spring);
    fields.Optional("damper", &WheelController::damper);
    fields.Optional("parent", &WheelController::parent);
    fields.Optional("useRimCollider", &WheelController::useRimCollider);
    fields.Optional("vehicleSide", &WheelController::vehicleSide);
    fields.Optional("activeFrictionPreset", &WheelController::activeFrictionPresetEnum);
    fields.Optional("forwardScanResolution", &WheelController::forwardScanResolution);
    fields.Optional("debug", &WheelController::debug);
}

void WheelController::SetBrakeTorque(float torque) {
    if (torque < 0) {
        Log::Warning("Brake torque must be positive and so was set to 0.");
        torque = 0;
    }
    wheel.brakeTorque = torque;
}

void WheelController::SetTireRadius(float radius) {
    wheel.tireRadius = radius;
    // Ray offsets, angles and curvature all derive from the radius, so they are laid out again;
    // this also clears the stored scan hits.
    BuildScanParameters();
}

WheelController::Side WheelController::DetermineSide(const Vec3& point, const SceneObject& reference) {
    // Judged in the reference's own frame, so the vehicle's heading does not matter. A point
    // exactly on the centre line counts as right.
    return reference.InverseTransformPoint(point).x < 0 ? Side::Left : Side::Right;
}

float WheelController::SideSign() const {
    // Center gives 0, and so does an Auto that could not be resolved; the rim offset then drops
    // out wherever it is multiplied by this sign.
    return vehicleSide == Side::Left ? -1.0f : vehicleSide == Side::Right ? 1.0f : 0.0f;
}

// ---- setup

void WheelController::OnCreate() {
    _physics = &GetWorld().System<Physics>();
    const WheelData& data = GlobalVehicleSettings::Instance().GetWheelData();
    _applyForceToOthers = data.applyForceToOthers;
    _forceToOthers = data.forceToOthers;
    _forceModeToOthers = data.forceModeToOthers;
    _visualOffsetIncreaseSpeed = data.visualOffsetIncreaseSpeed;
    _visualOffsetDecreaseSpeed = data.visualOffsetDecreaseSpeed;
    _visualOffsetMask = MaskOf(GetWorld(), data.visualOffsetLayer);
    _currentVisualOffset = _targetVisualOffset = 0;
    // Everything but the ignored layers. IgnoreRaycast is among them because MakeRim puts the rim
    // there, and the wheel's own rays must not land on it.
    _rayMask = ~(MaskOf(GetWorld(), data.scanIgnoreLayers) | 1u << GetWorld().LayerIndex("IgnoreRaycast"));

    // Comes before MakeRim and the body lookup: the first needs the side resolved to place the
    // rim, the second needs the parent found.
    Initialize();
    if (SceneObject* visual = wheel.visual.Get()) {
        wheel.worldPosition = visual->Position();
        wheel.up = visual->Up();
        wheel.forward = visual->Forward();
        wheel.right = visual->Right();
        if (SceneObject* nonRotating = wheel.nonRotating.Get()) {
            // Kept in the mount's frame, so UpdatePose can turn it by the steer angle and the
            // mount's rotation each step.
            wheel.nonRotatingPostionOffset =
                Host().InverseTransformDirection(nonRotating->Position() - visual->Position());
        }
    }
    MakeRim();
    BuildScanParameters();

    SceneObject* body = parent.Get();
    _parentRigidbody = body ? body->Find<Body>() : nullptr;
    spring.length = 0.5f * spring.maxLength;
    // Equal to the starting length, so that the first step measures spring velocity from half
    // travel and not from 0.
    spring.prevLength = spring.length;
}

void WheelController::Initialize() {
    if (!parent) {
        for (SceneObject* above = Host().Parent(); above; above = above->Parent()) {
            if (above->Find<Body>()) {
                parent = above;
                break;
            }
        }
    }
    if (spring.forceCurve.keys.empty()) spring.forceCurve = Curve::Linear();
    // At 0.5 m/s this line reads 2, which the default unit forces turn into 1600 N on bump or 2000
    // N on rebound.
    if (damper.dampingCurve.keys.empty()) damper.dampingCurve = Curve({{0, 0, 4, 4}, {100, 400, 4, 4}});
    _activeFrictionPreset = &FrictionPreset::Get(activeFrictionPresetEnum);
    // Needs the parent found above. Without one the side stays Auto and SideSign returns 0.
    if (vehicleSide == Side::Auto && parent) vehicleSide = DetermineSide(Host().Position(), *parent);
    _transformUp = Host().Up();
    _transformForward = Host().Forward();
    _transformRight = Host().Right();
    wheel.up = _transformUp;
    wheel.forward = _transformForward;
    wheel.right = _transformRight;
}

void WheelController::MakeRim() {
    // Gathered into a list before the loop starts moving their objects under the rim.
    std::vector<Collider*> found = Host().FindAllInChildren<Collider>(true);
    SceneObject& rim = GetWorld().CreateObject("RimCollider", &Host());
    rim.SetLayer(GetWorld().LayerIndex("IgnoreRaycast"));
    rim.SetLocalPosition({wheel.rimOffset * SideSign(), 0, 0});
    for (Collider* collider : found) {
        SceneObject& holder = collider->Host();
        // A collider on the mount itself stays where it is: the rim is the mount's child, so the
        // mount cannot go under it.
        if (&holder == &Host()) continue;
        holder.SetParent(&rim);
        holder.SetLocalRotation(NoRotation);
    }
    if (useRimCollider && wheel.visual) {
        // The hull has no friction of its own, which leaves grip to UpdateFriction. With a 0.4 m
        // tyre its radius is 0.28 m.
        auto* hull = rim.Add<MeshCollider>();
        hull->SetMesh(TyreHull(RimShare * wheel.tireRadius, wheel.width));
        hull->SetFriction(0);
        hull->SetBounce(0.3f);
    }
    wheel.rim = &rim;
}

// Spreads the rays evenly from 0.6 r behind the axle to 0.6 r ahead. For r = 0.4 and three rays
// the offsets are -0.24, 0 and 0.24 m.
void WheelController::BuildScanParameters() {
    const float r = wheel.tireRadius;
    const int n = std::max(1, forwardScanResolution);
    _boundsY = -0.6f * r;
    _boundsW = 0.6f * r + 1e-6f;
    // The interval count n - 1 would be 0 for one ray, hence the separate case.
    _stepY = n == 1 ? 1 : 1.2f * r / static_cast<float>(n - 1);
    // Exactly one ray per buffer slot: stepping a float up to the bound can make one too many or too few.
    _wheelHits.assign(n, WheelHit{});
    for (int i = 0; i < n; ++i) {
        WheelHit& hit = _wheelHits[i];
        const float y = _boundsY + _stepY * static_cast<float>(i);
        // The small term avoids dividing by a zero radius, and the clamp keeps asin within its
        // domain.
        hit.angleForward = std::asin(Clamp(y / (r + 1e-6f), -1, 1));
        // Height of the tread arc below the axle at this ray: 0.4 m in the middle, 0.32 m at an
        // offset of 0.24 m.
        hit.curvatureOffset = r * std::cos(hit.angleForward);
        hit.offset = {0, y};
    }
    CreateBuffers();
}

// Called again by CastScanRays when the sizes differ, as they do after OnDisable has emptied both
// buffers.
void WheelController::CreateBuffers() {
    _rays.assign(_wheelHits.size(), RayQuery{});
    _rayHits.assign(_wheelHits.size(), CastHit{});
}

void WheelController::ReleaseBuffers() {
    _rays = {};
    _rayHits = {};
}

void WheelController::OnDisable() {
    ReleaseBuffers();
}

void WheelController::OnDestroy() {
    ReleaseBuffers();
}

// ---- the step

void WheelController::SetSteppedBy(VehicleController* vehicle) {
    _steppedBy = vehicle;
}

void WheelController::OnPhysicsStep() {
    const VehicleController* vehicle = _steppedBy.Get();
    // A wheel whose vehicle is active has its step run by that vehicle; stepping here too would
    // apply the forces twice.
    if (!vehicle || !vehicle->IsActiveAndEnabled()) Step();
}

void WheelController::Step() {
    // Asleep, a wheel only lets its visual lift catch up; once it has, there is nothing left to do.
    if (_settledAsleep && _space->IsSleeping(_bodyId)) return;
    // Saved before DetectGround overwrites it; UpdateFriction compares the two to catch the step
    // in which the wheel leaves the ground.
    _prevHasHit = _hasHit;
    const SceneObject& mount = Host();
    _transformPosition = mount.Position();
    _transformRotation = mount.Rotation();
    _transformForward = _transformRotation * Axes::Forward;
    _transformRight = _transformRotation * Axes::Right;
    _transformUp = _transformRotation * Axes::Up;

    // Through the handle: a body's own methods look the physics up on every call.
    Body* body = _parentRigidbody.Get();
    _bodyId = body ? body->Id() : BodyId{};
    _space = &_physics->Space();
    if (!_space->IsSleeping(_bodyId)) {
        // Each stage reads what earlier ones wrote: suspension needs the hit, the pose needs the
        // spring length and steered axes, friction needs the tyre load set with the pose, and the
        // forces need them all. DetectGround itself works from the spring length and axes of the
        // previous step.
        DetectGround();
        UpdateSuspension();
        UpdateDirections();
        UpdatePose();
        UpdateFriction();
        ApplyForces();
    }
    // Targets are 0 or negative, and negative means lifted. The increase speed therefore lowers
    // the visual wheel, say from -0.1 back to 0, and the decrease speed raises it.
    const float rate =
        _targetVisualOffset > _currentVisualOffset ? _visualOffsetIncreaseSpeed : _visualOffsetDecreaseSpeed;
    _currentVisualOffset = MoveTowards(_currentVisualOffset, _targetVisualOffset, rate * Dt);
    // A lift still on its way keeps the wheel from counting as settled, even with the body asleep.
    _settledAsleep = _space->IsSleeping(_bodyId) && _currentVisualOffset == _targetVisualOffset;
}

void WheelController::DetectGround() {
    const float r = wheel.tireRadius;
    _wheelDown = -wheel.up;
    // Covers the radius above the axle, the radius below it, the travel the spring has left, and
    // 0.1 r to spare.
    _rayLength = (spring.maxLength - spring.length) + 2.1f * r;
    // One radius above the wheel centre, shifted out by the rim offset. Starting this high still
    // finds ground that has already pushed into the tyre.
    const Vec3 start =
        _transformPosition - _transformUp * spring.length + wheel.up * r - wheel.inside * wheel.rimOffset;
    _minDistRayIndex = -1;
    _hasHit = false;
    _singleRay ? CastSingleRay(start) : CastScanRays(start);
    if (_hasHit) {
        // On level ground, right (1, 0, 0) and normal (0, 1, 0) give forward (0, 0, 1); the
        // quarter turn about the normal then gives sideways (1, 0, 0).
        _wheelHit.forwardDir = Normalized(glm::cross(wheel.right, _wheelHit.Normal()));
        _wheelHit.sidewaysDir = AngleAxis(90, _wheelHit.Normal()) * _wheelHit.forwardDir;
    }
}

void WheelController::CastSingleRay(const Vec3& start) {
    const float r = wheel.tireRadius;
    // The buffers may be empty after OnDisable. Otherwise they keep the scan's size, and only the
    // first slot is used here.
    _rays.resize(std::max<size_t>(_rays.size(), 1));
    _rayHits.resize(_rays.size());
    _rays[0] = {{start, _wheelDown}, _rayLength + r, {_rayMask, true, _bodyId}};
    _physics->CastRays({_rays.data(), 1}, {_rayHits.data(), 1});
    const CastHit& hit = _rayHits[0];
    if (!hit) return;
    // Gap under the tyre. With r = 0.4 a hit at 0.85 m leaves 0.05 m, accepted only if the spring
    // can still extend that far. A negative gap means the ground presses into the tyre and passes
    // as well.
    const float d = hit.distance - 2 * r;
    if (d > spring.maxLength - spring.length) return;
    _hasHit = true;
    _singleWheelHit.raycastHit = hit;
    _singleWheelHit.distanceFromTire = d;
    _singleWheelHit.groundPoint = hit.point;
    // Raised to axle height, because UpdateSuspension measures the spring to this point;
    // groundPoint keeps the real contact.
    _singleWheelHit.raycastHit.point += wheel.up * r;
    _singleWheelHit.curvatureOffset = r;
    _singleWheelHit.offset = Vec2(0);
    _singleWheelHit.angleForward = 0;
    _wheelHit = _singleWheelHit;
}

void WheelController::CastScanRays(const Vec3& start) {
    const float r = wheel.tireRadius;
    if (_rays.size() != _wheelHits.size()) CreateBuffers();
    const CastFilter filter{_rayMask, true, _bodyId};
    for (size_t i = 0; i < _wheelHits.size(); ++i) {
        const WheelHit& hit = _wheelHits[i];
        const Vec3 origin = start + wheel.forward * hit.offset.y + wheel.right * hit.offset.x;
        // Outer rays start from the same height but have less tread below them, so they are cast
        // shorter by the same amount.
        _rays[i] = {{origin, _wheelDown}, _rayLength + hit.curvatureOffset, filter};
    }
    _physics->CastRays(_rays, _rayHits);

    float minDistance = INFINITY;
    for (size_t i = 0; i < _wheelHits.size(); ++i) {
        WheelHit& hit = _wheelHits[i];
        hit.valid = false;
        const CastHit& cast = _rayHits[i];
        // Drops misses and hits at distance 0. Written as a negated comparison, it drops a NaN
        // distance too.
        if (!cast || !(cast.distance > 0)) continue;
        // Gap between the ground and the tread arc at this ray. On flat ground just touching a 0.4
        // m tyre, the middle ray gives 0.8 - 0.4 - 0.4 = 0 and one with curvature 0.32 gives 0.08.
        const float d = cast.distance - hit.curvatureOffset - r;
        if (d > spring.maxLength - spring.length) continue;
        hit.valid = true;
        hit.raycastHit = cast;
        hit.distanceFromTire = d;
        if (d < minDistance) {
            minDistance = d;
            _minDistRayIndex = static_cast<int>(i);
        }
    }
    if (_minDistRayIndex < 0) return;

    // The nearest ray dominates through the fifth power.
    float weightSum = 0;
    Vec3 pointSum(0), normalSum(0);
    Vec2 offsetSum(0);
    float angleSum = 0, curvatureSum = 0;
    for (WheelHit& hit : _wheelHits) {
        if (!hit.valid) continue;
        // For gaps of 0 and 0.08 under a 0.4 m tyre the closeness is 0.4 and 0.32, so the outer
        // ray weighs 0.8^5, about a third of the middle one. A gap of a full radius or more weighs
        // nothing.
        const float closeness = std::max(r - hit.distanceFromTire, 0.0f);
        const float squared = closeness * closeness;
        hit.weight = squared * squared * closeness;
        weightSum += hit.weight;
        pointSum += hit.weight * hit.raycastHit.point;
        normalSum += hit.weight * hit.raycastHit.normal;
        offsetSum += hit.weight * hit.offset;
        angleSum += hit.weight * hit.angleForward;
        curvatureSum += hit.weight * hit.curvatureOffset;
    }
    // Fields that are not averaged, such as the gap, come from the nearest ray. If all weights are
    // 0 its own point and normal stand, which also avoids dividing by 0.
    _wheelHit = _wheelHits[_minDistRayIndex];
    if (weightSum > 0) {
        _wheelHit.raycastHit.point = pointSum / weightSum;
        _wheelHit.offset = offsetSum / weightSum;
        _wheelHit.angleForward = angleSum / weightSum;
        _wheelHit.raycastHit.normal = Normalized(normalSum / weightSum);
        _wheelHit.curvatureOffset = curvatureSum / weightSum;
    }
    // Lifts the averaged contact to axle height for the suspension; the next line goes back down
    // by the same amount to keep the true ground point.
    _wheelHit.raycastHit.point += wheel.up * _wheelHit.curvatureOffset;
    _wheelHit.groundPoint = _wheelHit.raycastHit.point - wheel.up * _wheelHit.curvatureOffset;
    _hasHit = true;
}

void WheelController::UpdateSuspension() {
    const float r = wheel.tireRadius;
    const float side = SideSign();
    spring.prevOverflow = spring.overflow;
    spring.overflow = 0;
    // A dot product of 0.1 is about 84 degrees from the suspension axis. Steeper surfaces count as
    // walls: the spring extends as if in the air, and ApplyForces applies the same limit.
    if (_hasHit && glm::dot(_wheelHit.Normal(), _transformUp) > 0.1f) {
        const Vec3& point = _wheelHit.raycastHit.point;
        // Brings the point back onto the mount's axis by undoing the rim offset and, for a scan,
        // the averaged ray offset. Otherwise a contact ahead of the axle would alter the measured
        // length on a tilted mount.
        spring.targetPoint = _singleRay ? point - wheel.right * wheel.rimOffset * side
                                        : point + wheel.up * 0.03f * r - wheel.forward * _wheelHit.offset.y -
                                              wheel.right * _wheelHit.offset.x - wheel.right * wheel.rimOffset * side;
        // Measured down the mount's y axis: a target 0.2 m below gives 0.2. One 0.02 m above gives
        // -0.02, which becomes an overflow of 0.02 and a length of 0.
        spring.length = -Host().InverseTransformPoint(spring.targetPoint).y;
        if (spring.length < 0) {
            spring.overflow = -spring.length;
            spring.length = 0;
        } else if (spring.length > spring.maxLength) {
            // Ground beyond full extension is no contact after all, so friction and forces treat
            // the wheel as airborne this step.
            _hasHit = false;
            spring.length = spring.maxLength;
        }
    } else {
        // Eases out by a share of the remaining travel each step, so that losing the ground does
        // not make the length jump.
        spring.length = Lerp(spring.length, spring.maxLength, 8 * Dt);
    }

    spring.velocity = (spring.length - spring.prevLength) / Dt;
    spring.compressionPercent = spring.maxLength > 0 ? (spring.maxLength - spring.length) / spring.maxLength : 0;
    // A 0.3 m spring at 0.225 m is compressed by 25 percent; with a linear curve and 22000 N that
    // gives 5500 N.
    spring.force = spring.maxForce * spring.forceCurve.Evaluate(spring.compressionPercent);

    if (spring.overflow > 0) {
        spring.overflowVelocity = (spring.overflow - spring.prevOverflow) / Dt;
        const float gravity = _physics->Gravity().y;
        // Gravity's y is negative, and the factor -0.2 turns the push upwards. For 1500 kg,
        // gravity -9.81 and a steady 0.02 m overflow it is 1500 × 9.81 × 0.4 × 0.2, about 1177 N,
        // on top of the spring force. The damper keeps its last force meanwhile.
        spring.bottomOutForce = _space->Mass(_bodyId) * gravity *
                                (20 * spring.overflow + spring.overflowVelocity + spring.velocity) * -0.2f;
        _space->AddForceAtPoint(_bodyId, _transformUp * spring.bottomOutForce, _transformPosition);
    } else {
        const float share = damper.dampingCurve.Evaluate(std::abs(spring.velocity));
        // Positive while the spring shortens, adding to the load, and negative while it extends,
        // taking from it.
        damper.force =
            spring.length <= spring.prevLength ? damper.unitBumpForce * share : -damper.unitReboundForce * share;
    }
    // Stored last, since the velocity and the choice between bump and rebound both need the old
    // length.
    spring.prevLength = spring.length;
}

void WheelController::UpdateDirections() {
    _totalRotation = AngleAxis(wheel.steerAngle, _transformUp);
    wheel.up = _totalRotation * _transformUp;
    wheel.forward = _totalRotation * _transformForward;
    wheel.right = _totalRotation * _transformRight;
    // Points towards the vehicle's centre line on either side, so subtracting it times the rim
    // offset moves outwards. For a centre wheel it is a zero vector.
    wheel.inside = wheel.right * -SideSign();
}

void WheelController::UpdatePose() {
    wheel.worldPosition = _transformPosition - _transformUp * spring.length - wheel.inside * wheel.rimOffset;
    // Held at 0 or above because a tyre cannot pull on the ground: 1500 N of spring with -2000 N
    // of rebound leaves no load.
    wheel.tireLoad = std::max(spring.force + damper.force, 0.0f);
    // The wrap keeps the angle from growing and losing precision. The spin used is last step's, as
    // UpdateFriction runs later.
    wheel.rotationAngle = std::fmod(wheel.rotationAngle, 360.0f) + wheel.angularVelocity * RadiansToDegreesExact * Dt;
    wheel.worldRotation = _transformRotation * FromEuler({wheel.rotationAngle, wheel.steerAngle, 0});
    const Quat steered = _transformRotation * FromEuler({0, wheel.steerAngle, 0});

    if (SceneObject* visual = wheel.visual.Get())
        visual->SetPose(wheel.worldPosition - _transformUp * _currentVisualOffset, wheel.worldRotation);
    if (SceneObject* nonRotating = wheel.nonRotating.Get()) {
        const Vec3 offset =
            _transformRotation * (AngleAxis(wheel.steerAngle, Axes::Up) * wheel.nonRotatingPostionOffset);
        nonRotating->SetPose(wheel.worldPosition + offset, steered);
    }
    if (useRimCollider) PlaceRim();
}

void WheelController::PlaceRim() {
    SceneObject* rim = wheel.rim.Get();
    if (!rim) return;
    // In the mount's frame, from the spring alone, so that it stays bit for bit the same while the wheel rests.
    const Vec3 inside = AngleAxis(wheel.steerAngle, Axes::Up) * (Axes::Right * -SideSign());
    const Vec3 local = Vec3(0, -spring.length, 0) - inside * wheel.rimOffset;
    // Negated so that the NaN both stored values start with counts as moved, which forces the
    // first placement.
    const bool moved = !(glm::length(local - _rimPlaced) <= RimTolerance);
    const bool steered = !(std::abs(wheel.steerAngle - _rimSteerPlaced) <= RimSteerTolerance);
    if (!moved && !steered) return;
    // Recorded only when the rim is really placed, so small drifts add up: with 3 mm a step, the
    // fourth step passes the 10 mm tolerance.
    _rimPlaced = local;
    _rimSteerPlaced = wheel.steerAngle;
    rim->SetLocalPose(local, FromEuler({0, wheel.steerAngle, 0}));
}

void WheelController::UpdateFriction() {
    const float r = wheel.tireRadius;
    // Taken before the speed is overwritten; the brake term below blends it in at low speed.
    _prevForwardSpeed = _fFriction.speed;
    const Vec3 velocity = _space->PointVelocity(_bodyId, _wheelHit.raycastHit.point);
    const float speed = glm::length(velocity);
    _fFriction.speed = _hasHit ? glm::dot(velocity, _wheelHit.forwardDir) : 0;
    _sFriction.speed = _hasHit ? glm::dot(velocity, _wheelHit.sidewaysDir) : 0;
    const Curve& grip = _activeFrictionPreset->GetCurve();

    _sFriction.slip = 0;
    _sFriction.force = 0;
    if (_hasHit) {
        if (_fFriction.speed != 0) {
            // At a standstill the divisor is 3, and the floor fades out by 3 m/s, so a slow
            // sideways creep does not read as a large slip angle. A purely sideways 0.1 m/s gives
            // atan(0.1 / 2.9), about 2 degrees, or a slip of 0.025.
            const float rolling = std::max(std::abs(wheel.angularVelocity * r), 3 - std::min(speed, 3.0f));
            _sFriction.slip = std::atan(_sFriction.speed / rolling) * RadiansToDegreesExact / 80;
        }
        _sFriction.force = Sign(_sFriction.slip) * grip.Evaluate(std::abs(_sFriction.slip)) * wheel.tireLoad;
    }

    wheel.freeRollingAngularVelocity = _fFriction.speed / r;
    _motorForce = wheel.motorTorque / r;
    _brakeForce = std::abs(wheel.brakeTorque / r);

    _fFriction.slip = 0;
    if (_hasHit) {
        // The floor of 0.22 m/s avoids dividing by 0 near rest. At 10 m/s, a 0.4 m tyre turning at
        // 30 rad/s slips by (12 - 10) / 10 = 0.2.
        const float divisor = std::abs(_fFriction.speed) < 0.22f ? 0.22f : std::abs(_fFriction.speed);
        _fFriction.slip = (r * wheel.angularVelocity - _fFriction.speed) / divisor;
    }
    // Grip is read at a slip of at least 0.05, so the limit for a freely rolling wheel does not
    // come from the very start of the curve.
    _maxPutDownForce = grip.Evaluate(std::max(std::abs(_fFriction.slip), 0.05f)) * wheel.tireLoad * 1.3f;

    float& residual = wheel.residualAngularVelocity;
    // Leftover spin may only run the way the motor drives; with no motor force, negative spin is
    // dropped.
    residual = _motorForce < 0 ? std::min(residual, 0.0f) : std::max(residual, 0.0f);
    // In the air the ground speed is set to 0, and free rolling with it. On the step of take-off
    // the last rolling spin moves into the residual, so the wheel does not stop dead.
    if (_prevHasHit && !_hasHit) residual = _prevFreeRollingAngularVelocity;
    // Spin kept from the air ends when the tyre touches down; left alone, a stopped vehicle's wheels spin on.
    if (_hasHit) residual = 0;
    wheel.angularVelocity = wheel.freeRollingAngularVelocity + residual;
    residual = Sign(residual) * std::min(std::abs(residual), 200.0f);

    if (_hasHit && _brakeForce > 0 && _brakeForce < _maxPutDownForce && std::abs(_motorForce) < _brakeForce)
        wheel.angularVelocity = wheel.freeRollingAngularVelocity;

    _fFriction.force = 0;
    const bool holding = _hasHit && _brakeForce > std::abs(_motorForce) && std::abs(_fFriction.speed) < HoldSpeed;
    if (holding) {
        // Hold returns the pull to resist, so it is subtracted from the motor's force. The tyre's
        // grip then limits the result, however strong the brake.
        _fFriction.force = Clamp(_motorForce - Hold(_wheelHit.forwardDir, _fFriction.speed, _learntHold, _brakeForce),
                                 -_maxPutDownForce, _maxPutDownForce);
    } else if (_hasHit) {
        // Below 1 m/s the brake scales with speed, so it fades out instead of flipping direction
        // around rest: 2000 N at a steady 0.5 m/s gives 1000 N. The blend with the previous speed
        // damps jitter.
        const float speedTerm = speed < 1 ? Lerp(_fFriction.speed, _prevForwardSpeed, 2 * Dt) : _fFriction.speed;
        _fFriction.force =
            Clamp(_motorForce - _brakeForce * std::min(std::abs(speedTerm), 1.0f) * Sign(_fFriction.speed),
                  -_maxPutDownForce, _maxPutDownForce);
    }
    // Forgotten on release, so that the next stop does not begin with a push learnt somewhere
    // else.
    if (!holding) _learntHold = 0;
    // Standing on its brakes, the tyre grips sideways too: its slip curve alone lets a slope across it through.
    const bool standing = holding && std::abs(_sFriction.speed) < HoldSpeed;
    // Replaces the slip force. No sign change is needed, because ApplyForces subtracts the
    // sideways force.
    if (standing) _sFriction.force = Hold(_wheelHit.sidewaysDir, _sFriction.speed, _learntSideHold, _maxPutDownForce);
    if (!standing) _learntSideHold = 0;
    _prevFreeRollingAngularVelocity = wheel.freeRollingAngularVelocity;
}

float WheelController::Hold(const Vec3& direction, float speed, float& learnt, float limit) {
    // Against the slope's pull on the mass it holds, what it has learnt beyond that, and part of what stops that mass
    // in one step; never more than the brake or the tyre gives.
    const Vec3 gravity = _physics->Gravity();
    const float g = glm::length(gravity);
    // Without a held mass from the vehicle, the load over gravity stands in; with no gravity
    // either, the mass is 0 and only an already learnt push remains.
    const float mass = _heldMass > 0 ? _heldMass : g > 0 ? wheel.tireLoad / g : 0;
    // For 400 kg facing along a 10 degree slope at 9.81 m/s² this is about 681 N.
    const float pull = mass * glm::dot(gravity, direction);
    const float stopping = mass * speed / Dt;
    // Clamped so that a pull beyond the limit cannot build up a push that would linger afterwards.
    // With a step of 0.02 s, 400 kg creeping at 0.01 m/s has a stopping force of 200 N: 20 N is
    // learnt and 140 N applied at once.
    learnt = Clamp(learnt + HoldLearning * stopping, -limit, limit);
    return Clamp(pull + learnt + HoldStopShare * stopping, -limit, limit);
}

void WheelController::ApplyForces() {
    // Cleared before the early returns, so the visual wheel settles back once the ground or the
    // obstacle is gone.
    _targetVisualOffset = 0;
    if (!_hasHit) return;
    const Vec3 normal = _wheelHit.Normal();
    const Vec3 alternateForwardNormal = Normalized(wheel.worldPosition - _wheelHit.groundPoint);
    if (glm::dot(normal, _transformUp) <= 0.1f) return;
    const float force = std::max(spring.force + damper.force, 0.0f);

    float slope = 0;
    if (std::abs(_fFriction.speed) < 8) {
        const Vec3 projectedNormal = Normalized(ProjectOnPlane(normal, wheel.right));
        const Vec3 projectedAltNormal = Normalized(ProjectOnPlane(alternateForwardNormal, wheel.right));
        // Zero where the ground normal points straight at the wheel centre. If they differ by 20
        // degrees, 5000 N gives 5000 × (1 - 0.94), about 300 N, pushing backwards for a contact
        // ahead of the axle and forwards for one behind.
        slope = force * (1 - std::abs(glm::dot(projectedNormal, projectedAltNormal))) *
                (_wheelHit.angleForward >= 0 ? -1.0f : 1.0f);
    }
    // The sideways force carries the sign of the slide, so subtracting it opposes the motion.
    const Vec3 total = normal * force + wheel.forward * slope - _wheelHit.sidewaysDir * _sFriction.force +
                       _wheelHit.forwardDir * _fFriction.force;
    // A quarter of the way from the ground to the spring's target, 0.1 m up if that is 0.4 m
    // higher. This shortens the lever with which grip tips a body whose mass sits above it.
    const Vec3 forcePoint = (3.0f * _wheelHit.groundPoint + spring.targetPoint) / 4.0f;
    _space->AddForceAtPoint(_bodyId, total, forcePoint);
    LiftVisual(forcePoint);
}

void WheelController::LiftVisual(const Vec3& forcePoint) {
    if (_visualOffsetMask == 0) return;
    const float r = wheel.tireRadius;
    // Looks one radius down from the wheel centre, so it finds only what reaches into the tyre.
    const Physics::Hit hit = _physics->CastRay({wheel.worldPosition, _wheelDown}, r, {_visualOffsetMask, true, {}});
    if (!hit || hit.collider->IsTrigger()) return;
    // A hit at 0.35 m under a 0.4 m tyre gives -0.05, which UpdatePose turns into a 0.05 m lift.
    // The limit is 0.3 r, here 0.12 m.
    _targetVisualOffset = Clamp(hit.distance - r, -0.3f * r, 0);
    // An obstacle without a body still lifts the visual wheel but is not pushed.
    if (!_applyForceToOthers || !hit.body) return;
    auto* prop = hit.body->Host().Find<Game::Vehicle::PhysicalObject>();
    if (!prop) return;
    Vec3 away = hit.body->Host().Position() - wheel.worldPosition;
    // Flattened so the prop is pushed aside along the horizontal and not up or into the ground.
    away.y = 0;
    prop->ForceByWheel(Normalized(away) * _forceToOthers, forcePoint, _forceModeToOthers, *this);
}

}  // namespace Draxel::VehiclePhysics
