// A rigid body on its object. Every collider on the object and below it belongs to this body, up to the next body
// down. The body's pose is its object's world pose; the object's scale only scales the colliders.
//
// Designer fields are read when the body starts; the setters change them at run time. Masses in kg, drags per
// second (each step keeps 1 - 0.02 drag of the velocity), angular velocities in rad/s.
#pragma once

#include <optional>

#include "engine/physics/physics_space.h"
#include "engine/scene/component.h"

class Physics;

/// Per-axis switches, as designer data gives them: `{ y = true }`.
struct AxisFlags {
    bool x = false;
    bool y = false;
    bool z = false;

    static void Describe(Fields<AxisFlags>& fields);
    bool operator==(const AxisFlags&) const = default;
};

class Body : public Component {
public:
    static void Describe(Fields<Body>& fields);

    BodyId Id() const { return _id; }

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    float Drag() const { return drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float drag);
    bool UsesGravity() const { return useGravity; }
    void SetUsesGravity(bool uses);
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool kinematic);
    bool IsContinuous() const { return continuous; }
    void SetContinuous(bool continuous);
    /// Kinematic bodies that both have this touch each other (see PhysicsSpace::SetKinematicContacts).
    bool HasKinematicContacts() const { return kinematicContacts; }
    void SetKinematicContacts(bool contacts);
    const AxisFlags& FrozenPosition() const { return freezePosition; }
    void SetFrozenPosition(const AxisFlags& frozen);
    const AxisFlags& FrozenRotation() const { return freezeRotation; }
    void SetFrozenRotation(const AxisFlags& frozen);
    /// In the object's frame; empty: from the colliders.
    std::optional<Vec3> CenterOfMass() const { return centerOfMass; }
    void SetCenterOfMass(std::optional<Vec3> local);
    Vec3 WorldCenterOfMass() const;
    Vec3 Inertia() const;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& radiansPerSecond);
    Vec3 PointVelocity(const Vec3& worldPoint) const;
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    /// A kinematic move: the body gets there in the next step, with the velocity that takes, pushing what is in the
    /// way, and its object goes there now, carrying nested bodies as its motion does. Writing the object's pose
    /// instead teleports it with everything below it.
    void MoveTo(const Pose& pose);
    /// Between the last two steps, for drawing.
    Pose InterpolatedPose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHostMoved() override;

private:
    friend class Physics;

    PhysicsSpace* Space() const;
    void ApplyFreezes();

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    bool continuous = false;
    bool kinematicContacts = false;
    AxisFlags freezePosition;
    AxisFlags freezeRotation;
    std::optional<Vec3> centerOfMass;

    BodyId _id;
    Physics* _physics = nullptr;  // the world's, from the first enabling on: a move asks it without a look-up
    Pose _syncedLocal;            // the object's local pose when the space last matched it
    uint64_t _syncedVersion = 0;
    bool _queued = false;
    bool _movedByCode = false;  // since it was last synced
};
