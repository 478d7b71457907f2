// A world of rigid bodies stepped at a fixed 0.02 s. It knows nothing of scene objects: bodies, colliders and joints
// are named by small handles, and poses are world poses in metres.
//
// A body's pose is that of its own frame (its object), not of its centre of mass. A collider either belongs to a
// body, posed in the body's frame, or is static, posed in the world; it can change owner at any time. Moving a
// collider inside its body leaves the centre of mass where it is; adding or removing one recomputes it (unless it is
// set explicitly) and the inertia, from the solid colliders' volumes at uniform density.
//
// Step() runs the solver once and then finds the events, which the caller delivers. Casts and overlaps see every
// change at once. Angular velocities are in radians per second, angles in degrees.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/content/named_enum.h"
#include "engine/core/math.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/joint_settings.h"
#include "engine/physics/physics_casts.h"
#include "engine/physics/physics_events.h"
#include "engine/physics/physics_handles.h"

NAMED_ENUM(ForceMode,
           Force,          // newtons, over the step
           Acceleration,   // m/s², over the step, whatever the mass
           Impulse,        // N s, at once
           VelocityChange  // m/s, at once, whatever the mass
);

struct ColliderOptions {
    int layer = 0;  // 0 to 31
    bool enabled = true;
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;  // 0 to 1
};

/// Bits of Body freezes: world axes for position, the body's own axes for rotation.
namespace Freeze {
inline constexpr uint32_t PositionX = 1, PositionY = 2, PositionZ = 4;
inline constexpr uint32_t RotationX = 8, RotationY = 16, RotationZ = 32;
inline constexpr uint32_t Position = 7, Rotation = 56;
}  // namespace Freeze

class PhysicsSpace {
public:
    static constexpr float StepSeconds = 0.02f;
    static constexpr int LayerCount = 32;
    /// Below these for 2 s a body falls asleep. A sleeping body wakes at a step only if what was pushed on it since
    /// the last step, with its gravity, would change its velocity by more than these; otherwise the pushes are
    /// dropped. So forces that hold a resting vehicle up do not wake it, and nothing pushed keeps a body awake.
    static constexpr float SleepSpeed = 0.08f;         // m/s
    static constexpr float SleepAngularSpeed = 0.05f;  // rad/s
    /// How deep a collider may sink into what it rests on before it is pushed out, m.
    static constexpr float RestingDepth = 0.0005f;
    /// Bullet takes a break force as an impulse over one step.
    static constexpr float BreakImpulsePerNewton = StepSeconds;

    PhysicsSpace();
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);  // default (0, -9.81, 0) m/s²

    /// Every pair of layers collides until told otherwise. Casts use their own masks.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    /// One fixed step of StepSeconds. The returned events stay valid until the next step.
    const PhysicsEvents& Step();
    const PhysicsEvents& Events() const;

    // Bodies: dynamic, 1 kg, awake, at the given pose.
    BodyId CreateBody(const Pose& pose);
    /// Its colliders stay where they are, as static colliders; its joints are destroyed.
    void DestroyBody(BodyId body);
    bool Exists(BodyId body) const;

    Pose GetPose(BodyId body) const;
    /// At the start of the last step, for drawing between steps.
    Pose PreviousPose(BodyId body) const;
    /// A teleport: no velocity, no push; the interpolation starts here too.
    void SetPose(BodyId body, const Pose& pose);
    /// For a kinematic body: it gets there in the next step, with the velocity that takes, and pushes what is in its
    /// way. Move it every step it moves. For a dynamic body this is SetPose.
    void MoveKinematic(BodyId body, const Pose& pose);

    bool IsKinematic(BodyId body) const;
    void SetKinematic(BodyId body, bool kinematic);
    bool UsesGravity(BodyId body) const;
    void SetUsesGravity(BodyId body, bool uses);
    float Mass(BodyId body) const;
    void SetMass(BodyId body, float kilograms);
    /// In the body's frame.
    Vec3 CenterOfMass(BodyId body) const;
    Vec3 WorldCenterOfMass(BodyId body) const;
    /// Empty: computed from the colliders.
    void SetCenterOfMass(BodyId body, std::optional<Vec3> local);
    /// The principal moments, kg m², about the centre of mass.
    Vec3 Inertia(BodyId body) const;
    /// Each step keeps (1 - 0.02 drag) of the velocity, so a drag of 50 stops a body dead.
    float Drag(BodyId body) const;
    void SetDrag(BodyId body, float drag);  // default 0
    float AngularDrag(BodyId body) const;
    void SetAngularDrag(BodyId body, float drag);  // default 0.05
    uint32_t Freezes(BodyId body) const;
    void SetFreezes(BodyId body, uint32_t freezes);
    bool IsContinuous(BodyId body) const;
    void SetContinuous(BodyId body, bool continuous);
    /// Two kinematic bodies pass through each other unnoticed unless both have this: then they touch as any pair
    /// does, without pushing, and each begin is a collision event (with no impulse) like any other.
    bool HasKinematicContacts(BodyId body) const;
    void SetKinematicContacts(BodyId body, bool contacts);

    bool IsSleeping(BodyId body) const;
    /// Asleep before the last step and after it: it has not moved since the step before.
    bool SleptThroughLastStep(BodyId body) const;
    void WakeUp(BodyId body);

    Vec3 Velocity(BodyId body) const;
    void SetVelocity(BodyId body, const Vec3& velocity);
    Vec3 AngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const Vec3& radiansPerSecond);
    Vec3 PointVelocity(BodyId body, const Vec3& worldPoint) const;
    void AddForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(BodyId body, const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    /// In newton metres for the force modes, N m s for the impulse ones.
    void AddTorque(BodyId body, const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Colliders. Without a body it is static at `pose` in the world; with one, `pose` is in the body's frame.
    ColliderId CreateCollider(const ColliderShape& shape, BodyId body, const Pose& pose,
                              const ColliderOptions& options = {});
    void DestroyCollider(ColliderId collider);
    bool Exists(ColliderId collider) const;

    BodyId Owner(ColliderId collider) const;
    /// Keeps the collider's world pose. An empty body makes it static. Triangle meshes stay static.
    void SetOwner(ColliderId collider, BodyId body);
    /// In the owner's frame, or in the world when static.
    Pose LocalPose(ColliderId collider) const;
    void SetLocalPose(ColliderId collider, const Pose& pose);
    Pose WorldPose(ColliderId collider) const;
    const ColliderShape& Shape(ColliderId collider) const;
    void SetShape(ColliderId collider, const ColliderShape& shape);
    Bounds WorldBounds(ColliderId collider) const;

    int Layer(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    bool IsEnabled(ColliderId collider) const;
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsTrigger(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    /// Two colliders touch with the geometric mean of their frictions and the larger bounce.
    float Friction(ColliderId collider) const;
    void SetFriction(ColliderId collider, float friction);
    float Bounce(ColliderId collider) const;
    void SetBounce(ColliderId collider, float bounce);

    // Casts. Directions need not be normalised.
    CastHit CastRay(const Ray& ray, float maxDistance, const CastFilter& filter = {}) const;
    CastHit CastSphere(const Ray& ray, float radius, float maxDistance, const CastFilter& filter = {}) const;
    /// Every ray at once, nearest hit each, into `hits` (as long as `rays`). Cheaper than one call per ray when the
    /// rays lie close together, as a wheel's do.
    void CastRays(std::span<const RayQuery> rays, std::span<CastHit> hits) const;

    // Joints. Without `other` the first body is held to the world.
    JointId CreateJoint(BodyId body, BodyId other, const JointSettings& settings);
    void DestroyJoint(JointId joint);
    bool Exists(JointId joint) const;
    /// False once it has broken; a broken joint stays until destroyed.
    bool IsIntact(JointId joint) const;
    const JointSettings& Settings(JointId joint) const;
    /// Limits and modes change live; the kind and the bodies do not.
    void SetSettings(JointId joint, const JointSettings& settings);

    /// What Step() costs goes up with these; static scenery counts in neither.
    int ActiveBodyCount() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};
