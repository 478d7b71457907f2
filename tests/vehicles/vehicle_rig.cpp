/*
 * Builds drivable vehicles, trailers, ground and walls from plain numbers for the vehicle tests.
 * Frame makes what a vehicle and a trailer share, from body to wheels and damage log, and leaves
 * the root inactive. BuildVehicle and BuildTrailer then add their own parts and activate the root
 * last, so that components wake with their references and values set. The returned Rig holds plain
 * pointers to objects that the world created, and its measuring methods read their live state.
 */
#include "vehicle_rig.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/world.h"
#include "vehicles/modes/driver.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/trailer_stand.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"

using namespace Draxel::VehiclePhysics;
using Game::Vehicle::Driver;
using Game::Vehicle::DriverVehicleController;

// The values follow the field order of VehicleTuning, not the rows: the last six are brake torque
// 1500, speeds 10 and 5, and steering angles 35 and 20, after power 20. A field inserted in the
// struct shifts all that follow. Four springs give at most 4 * 9200 = 36800 N against a weight of
// about 14700 N.
const VehicleTuning CarTuning{"Car", 1500,  {1.8f, 1.1f, 4.2f},
                              0.3f,  0.5f,  1.6f,
                              2.6f,  0.35f, 0.54f,
                              0.35f, 9200,  500,
                              600,   5500,  4400,
                              20,    1500,  10,
                              5,     35,    20};
const VehicleTuning TruckTuning{"Truck", 8000,  {2.4f, 2.2f, 6.4f},
                                0.5f,    0.8f,  2.0f,
                                3.8f,    0.5f,  0.78f,
                                0.5f,    49000, 2600,
                                3200,    31000, 25000,
                                110,     10000, 8,
                                4,       38,    24};

namespace {

// Truck and trailer both place their attachment points at this height, so that they meet level
// when coupled.
constexpr float TruckHitchHeight = 0.9f;  // m
constexpr float TruckHitchBehind = 0.5f;  // m behind the hull

// Fills one wheel from the tuning. The width and friction preset are the same for all vehicles.
void DescribeWheel(WheelController& wheel, const VehicleTuning& tuning, SceneObject& visual) {
    wheel.wheel.tireRadius = tuning.tireRadius;
    wheel.wheel.width = 0.25f;
    wheel.wheel.visual = &visual;
    wheel.spring.maxLength = tuning.springLength;
    wheel.spring.maxForce = tuning.springForce;
    wheel.damper.unitBumpForce = tuning.bump;
    wheel.damper.unitReboundForce = tuning.rebound;
    wheel.activeFrictionPresetEnum = FrictionPreset::FrictionPresetEnum::Generic;
}

/// Body, hull, axles and wheels under an inactive root; the caller adds the rest and activates it.
Rig Frame(World& world, const VehicleTuning& tuning, const Vec3& at, float yaw, const std::vector<float>& axleAt,
          SceneObject* parent) {
    Rig rig;
    SceneObject& root = world.CreateObject(tuning.name, parent);
    // Must come before any component is added, or they would wake half configured.
    root.SetActive(false);
    root.SetLayer(world.LayerIndex("Vehicle"));
    // The pose is local, so under a parent the position and yaw count in the parent's frame.
    root.SetLocalPose(at, AngleAxis(yaw, Axes::Up));
    rig.object = &root;

    Body* body = root.Add<Body>();
    body->SetMass(tuning.mass);
    body->SetCenterOfMass(Vec3(0, tuning.comHeight, 0));
    auto* hull = root.Add<BoxCollider>();
    hull->SetSize(tuning.hull);
    // The box is centred half its height above its underside: for the car 0.3 + 1.1 / 2 = 0.85 m.
    hull->SetCenter({0, tuning.hullBottom + tuning.hull.y / 2, 0});

    rig.controller = root.Add<VehicleController>();
    VehicleController& vc = *rig.controller;
    vc.brakes.maxTorque = tuning.brakeTorque;
    vc.engine.power = tuning.power;
    vc.steering.lowSpeedAngle = tuning.steerLow;
    vc.steering.highSpeedAngle = tuning.steerHigh;
    // The first entry of axleAt is the front axle. Wheels are added left then right, so rig.wheels
    // runs front left, front right, rear left, rear right.
    for (size_t a = 0; a < axleAt.size(); ++a) {
        Axle axle;
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& mount = world.CreateObject(fmt::format("Wheel{}{}", a, side < 0 ? 'L' : 'R'), &root);
            mount.SetLayer(root.Layer());
            // Half the track to each side: the car's wheels stand at x = -0.8 and 0.8.
            mount.SetLocalPosition({side * tuning.track / 2, tuning.mountHeight, axleAt[a]});
            SceneObject& visual = world.CreateObject("Visual", &mount);
            auto* wheel = mount.Add<WheelController>();
            DescribeWheel(*wheel, tuning, visual);
            (side < 0 ? axle.leftWheel : axle.rightWheel).wheelController = wheel;
            rig.wheels.push_back(wheel);
        }
        const bool front = a == 0;
        axle.geometry.steerCoefficient = front ? 1.0f : 0.0f;
        axle.geometry.antiRollBarForce = front ? tuning.antiRollFront : tuning.antiRollRear;
        // The list takes a copy, so both wheels and the geometry must be set by now.
        vc.axles.push_back(axle);
    }
    rig.damage = root.Add<DamageLog>();
    rig.damage->vehicleController = &vc;
    rig.damage->detectorColliders = {hull};
    return rig;
}

}  // namespace

// Passes on the base tracker's fields; the recorded damages are not described as a field.
void DamageLog::Describe(Fields<DamageLog>& fields) {
    fields.Inherit<CollisionTracker>();
}

Vec3 Rig::Position() const {
    return object->Position();
}

float Rig::Speed() const {
    // The length of the whole velocity, so it is never negative and includes falling and
    // reversing.
    return glm::length(object->Find<Body>()->Velocity());
}

float Rig::Roll() const {
    // The height of the unit right axis is the sine of the roll: 0.5 gives 30 degrees. The clamp
    // keeps a rounding error just above 1 from giving NaN. The result stays within -90 to 90, so a
    // vehicle flat on its roof reads 0.
    return std::asin(Clamp(object->Right().y, -1, 1)) * RadiansToDegrees;
}

float Rig::Heading() const {
    const Vec3 forward = object->Forward();
    // With x before z, 0 points along +z and 90 along +x; the result jumps between 180 and -180
    // when facing -z.
    return std::atan2(forward.x, forward.z) * RadiansToDegrees;
}

Rig BuildVehicle(World& world, const VehicleTuning& tuning, const Vec3& at, float yaw, SceneObject* parent) {
    Rig rig = Frame(world, tuning, at, yaw, {tuning.wheelbase / 2, -tuning.wheelbase / 2}, parent);
    SceneObject& root = *rig.object;
    VehicleController& vc = *rig.controller;
    auto& point = world.CreateObject("Hitch", &root);
    // Measured from the body origin: the truck's hitch lies at z = -3.2 - 0.5 = -3.7.
    point.SetLocalPosition({0, TruckHitchHeight, -tuning.hull.z / 2 - TruckHitchBehind});
    vc.trailer.attachmentPoint = &point;

    auto* driver = root.Add<Driver>();
    driver->engine.maxForwardSpeed = tuning.forwardSpeed;
    driver->engine.maxBackwardSpeed = tuning.backwardSpeed;
    // Rises from 0.3 to 1 in a straight line, whose slope is the 0.7 given at both keys.
    driver->engine.accelerationCurve = Curve({{0, 0.3f, 0.7f, 0.7f}, {1, 1, 0.7f, 0.7f}});
    driver->engine.accelerationDuration = 1.5f;
    driver->engine.steeringToSpeedCurve = Curve::Constant(1);
    rig.driver = root.Add<DriverVehicleController>();
    rig.driver->vehicleController = &vc;

    root.SetActive(true);
    // The driver mode gets its tuning before it is started, and both come after activation.
    rig.driver->Initialize(driver);
    rig.driver->Started({});
    return rig;
}

Rig BuildTrailer(World& world, const Vec3& at, float yaw, SceneObject* parent) {
    // Two axles close together just behind the centre of mass; the drawbar carries a little of the load.
    VehicleTuning tuning = TruckTuning;
    tuning.name = "Trailer";
    tuning.mass = 6000;
    tuning.hull = {2.4f, 2.0f, 6.0f};
    tuning.hullBottom = 0.8f;
    tuning.comHeight = 1.2f;
    tuning.mountHeight = 0.74f;
    tuning.springForce = 25000;
    tuning.bump = 1400;
    tuning.rebound = 1700;
    tuning.antiRollFront = tuning.antiRollRear = 0;
    tuning.brakeTorque = 5000;
    Rig rig = Frame(world, tuning, at, yaw, {-0.3f, -1.5f}, parent);
    SceneObject& root = *rig.object;
    VehicleController& vc = *rig.controller;
    vc.trailer.isTrailer = true;
    // Frame lets the first axle steer fully; a trailer's wheels must all stay straight.
    for (Axle& axle : vc.axles) axle.geometry.steerCoefficient = 0;

    auto& point = world.CreateObject("Drawbar", &root);
    // One metre ahead of the hull's front at z = 3. Coupled in line, the truck's origin is 3.7 +
    // 4.0 = 7.7 m ahead of the trailer's.
    point.SetLocalPosition({0, TruckHitchHeight, 4.0f});
    vc.trailer.attachmentPoint = &point;
    auto& leg = world.CreateObject("Stand", &root);
    leg.SetLayer(root.Layer());
    // Centred at half its height, the leg reaches from the origin's level up to the hitch height.
    leg.SetLocalPosition({0, TruckHitchHeight / 2, 3.6f});
    auto* legCollider = leg.Add<BoxCollider>();
    legCollider->SetSize({0.3f, TruckHitchHeight, 0.3f});
    auto* stand = root.Add<TrailerStand>();
    stand->colliders = {legCollider};
    vc.trailer.trailerStand = stand;

    root.SetActive(true);
    // No driver mode is added, so rig.driver stays null for a trailer.
    return rig;
}

SceneObject& BuildGround(World& world, const Vec3& top, float pitch, float size) {
    SceneObject& ground = world.CreateObject("Ground");
    const Quat tilt = AngleAxis(-pitch, Axes::Right);
    // The box is 1 m thick, so its centre lies half a metre under the top face. The offset is
    // tilted too, or a sloping face would miss the given point.
    ground.SetPose(top - tilt * Vec3(0, 0.5f, 0), tilt);
    ground.Add<BoxCollider>()->SetSize({size, 1, size});
    return ground;
}

SceneObject& BuildBox(World& world, const char* name, const Vec3& at, const Vec3& size) {
    SceneObject& box = world.CreateObject(name);
    box.SetPosition(at);
    box.Add<BoxCollider>()->SetSize(size);
    return box;
}

Vec3 HitchOf(const Rig& rig) {
    // Both builders set an attachment point, at the rear of a vehicle and on the drawbar of a
    // trailer.
    return rig.controller->trailer.AttachmentPoint()->Position();
}
