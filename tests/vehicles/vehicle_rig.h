// Test vehicles built in code to the working values of the vehicle physics: a car, a truck and a trailer for the
// truck, each a skin object with its body, hull, wheels, physics, driver tuning, driver mode and a collision tracker
// that writes down the damage it hands on. They stand on the layer "Vehicle", which the shipped global settings
// keep wheel rays off.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/physics/collision_tracker.h"

class SceneObject;
class World;

namespace Draxel::VehiclePhysics {
class VehicleController;
class WheelController;
}  // namespace Draxel::VehiclePhysics

namespace Game::Vehicle {
class DriverVehicleController;
}

struct VehicleTuning {
    const char* name;
    float mass;                         // kg
    Vec3 hull;                          // m, the body's box, which also gives its inertia
    float hullBottom;                   // m above the ground at rest
    float comHeight;                    // m
    float track;                        // m between the wheels of an axle
    float wheelbase;                    // m between the axles
    float tireRadius;                   // m
    float mountHeight;                  // m of the wheel mounts above the ground at rest
    float springLength;                 // m
    float springForce;                  // N
    float bump, rebound;                // damper, per unit of the default curve
    float antiRollFront, antiRollRear;  // N/m
    float power;                        // kW
    float brakeTorque;                  // N·m
    float forwardSpeed, backwardSpeed;  // m/s
    float steerLow, steerHigh;          // degrees
};

extern const VehicleTuning CarTuning;
extern const VehicleTuning TruckTuning;

/// Damage handed on, in order.
class DamageLog final : public Draxel::VehiclePhysics::CollisionTracker {
public:
    static void Describe(Fields<DamageLog>& fields);
    std::vector<Game::Vehicle::DamageData> damages;
    void TryApplyDamage(const Game::Vehicle::DamageData& damage) override { damages.push_back(damage); }
};

struct Rig {
    SceneObject* object = nullptr;
    Draxel::VehiclePhysics::VehicleController* controller = nullptr;
    Game::Vehicle::DriverVehicleController* driver = nullptr;
    DamageLog* damage = nullptr;
    std::vector<Draxel::VehiclePhysics::WheelController*> wheels;

    Vec3 Position() const;
    float Speed() const;
    /// Degrees about the forward axis.
    float Roll() const;
    float Heading() const;
};

/// A vehicle standing with its body origin at `at`, turned by `yaw` degrees; started and driven by its driver mode.
/// Under a parent it is a skin: placed in the parent's frame, and created when the parent is.
Rig BuildVehicle(World& world, const VehicleTuning& tuning, const Vec3& at, float yaw = 0,
                 SceneObject* parent = nullptr);
/// The truck's 6 t drawbar trailer on its stand, its hitch at the truck's hitch height.
Rig BuildTrailer(World& world, const Vec3& at, float yaw = 0, SceneObject* parent = nullptr);
/// A static box whose top face passes through `top`, tilted by `pitch` degrees about x (positive: uphill along +z).
SceneObject& BuildGround(World& world, const Vec3& top = Vec3(0), float pitch = 0, float size = 200);
/// A static wall box centred at `at`.
SceneObject& BuildBox(World& world, const char* name, const Vec3& at, const Vec3& size);
/// The world position of a vehicle's attachment point.
Vec3 HitchOf(const Rig& rig);
