/*
 * Keeps a body's designer fields and passes changes on to the physics space while the body is in
 * it. Enabling and disabling go through the world's physics system, and `_id` tells whether there
 * is a simulated body to talk to. Setters write the field first, so a value set while out of the
 * space waits for the next start. Velocities, forces and sleep have no field here: out of the
 * space, writes are dropped and reads give a neutral value.
 */
#include "engine/physics/body.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"

// These strings are the keys designer data uses, so renaming one breaks the data that has it.
void AxisFlags::Describe(Fields<AxisFlags>& fields) {
    fields.Optional("x", &AxisFlags::x);
    fields.Optional("y", &AxisFlags::y);
    fields.Optional("z", &AxisFlags::z);
}

void Body::Describe(Fields<Body>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mass", &Body::mass);
    fields.Optional("drag", &Body::drag);
    fields.Optional("angularDrag", &Body::angularDrag);
    fields.Optional("useGravity", &Body::useGravity);
    fields.Optional("kinematic", &Body::kinematic);
    fields.Optional("continuous", &Body::continuous);
    fields.Optional("kinematicContacts", &Body::kinematicContacts);
    fields.Optional("freezePosition", &Body::freezePosition);
    fields.Optional("freezeRotation", &Body::freezeRotation);
    fields.Optional("centerOfMass", &Body::centerOfMass);
    fields.Method("WakeUp", &Body::WakeUp);
}

// Null while the body has no id. The other methods take this as their test for being simulated, so
// `_physics` is only followed here once an id exists.
PhysicsSpace* Body::Space() const {
    return _id ? &_physics->Space() : nullptr;
}

void Body::OnEnable() {
    GetWorld().System<Physics>().Enable(*this);
}

void Body::OnDisable() {
    GetWorld().System<Physics>().Disable(*this);
}

// Only queues the body; the new pose is not given to the space here. `_physics` must already be
// set, which holds from the first enabling on.
void Body::OnHostMoved() {
    _physics->Queue(*this);
}

// Builds the whole mask from both fields, so changing the position freezes keeps the rotation
// ones. With position y and rotation x frozen, the mask is PositionY | RotationX.
void Body::ApplyFreezes() {
    if (PhysicsSpace* space = Space()) {
        uint32_t bits = (freezePosition.x ? Freeze::PositionX : 0) | (freezePosition.y ? Freeze::PositionY : 0) |
                        (freezePosition.z ? Freeze::PositionZ : 0) | (freezeRotation.x ? Freeze::RotationX : 0) |
                        (freezeRotation.y ? Freeze::RotationY : 0) | (freezeRotation.z ? Freeze::RotationZ : 0);
        space->SetFreezes(_id, bits);
    }
}

void Body::SetMass(float kilograms) {
    mass = kilograms;
    if (PhysicsSpace* space = Space()) space->SetMass(_id, kilograms);
}

void Body::SetDrag(float value) {
    drag = value;
    if (PhysicsSpace* space = Space()) space->SetDrag(_id, value);
}

void Body::SetAngularDrag(float value) {
    angularDrag = value;
    if (PhysicsSpace* space = Space()) space->SetAngularDrag(_id, value);
}

void Body::SetUsesGravity(bool uses) {
    useGravity = uses;
    if (PhysicsSpace* space = Space()) space->SetUsesGravity(_id, uses);
}

void Body::SetKinematic(bool value) {
    kinematic = value;
    if (PhysicsSpace* space = Space()) space->SetKinematic(_id, value);
}

void Body::SetContinuous(bool value) {
    continuous = value;
    if (PhysicsSpace* space = Space()) space->SetContinuous(_id, value);
}

void Body::SetKinematicContacts(bool value) {
    kinematicContacts = value;
    if (PhysicsSpace* space = Space()) space->SetKinematicContacts(_id, value);
}

void Body::SetFrozenPosition(const AxisFlags& frozen) {
    freezePosition = frozen;
    ApplyFreezes();
}

void Body::SetFrozenRotation(const AxisFlags& frozen) {
    freezeRotation = frozen;
    ApplyFreezes();
}

// The optional is handed on as it is, so an empty one reaches the space and undoes an earlier
// explicit centre.
void Body::SetCenterOfMass(std::optional<Vec3> local) {
    centerOfMass = local;
    if (PhysicsSpace* space = Space()) space->SetCenterOfMass(_id, local);
}

// Out of the space this is the object's position, even when `centerOfMass` is set.
Vec3 Body::WorldCenterOfMass() const {
    PhysicsSpace* space = Space();
    return space ? space->WorldCenterOfMass(_id) : Host().Position();
}

// Zero out of the space, so check before dividing by it.
Vec3 Body::Inertia() const {
    PhysicsSpace* space = Space();
    return space ? space->Inertia(_id) : Vec3(0);
}

Vec3 Body::Velocity() const {
    PhysicsSpace* space = Space();
    return space ? space->Velocity(_id) : Vec3(0);
}

void Body::SetVelocity(const Vec3& velocity) {
    if (PhysicsSpace* space = Space()) space->SetVelocity(_id, velocity);
}

Vec3 Body::AngularVelocity() const {
    PhysicsSpace* space = Space();
    return space ? space->AngularVelocity(_id) : Vec3(0);
}

void Body::SetAngularVelocity(const Vec3& radiansPerSecond) {
    if (PhysicsSpace* space = Space()) space->SetAngularVelocity(_id, radiansPerSecond);
}

Vec3 Body::PointVelocity(const Vec3& worldPoint) const {
    PhysicsSpace* space = Space();
    return space ? space->PointVelocity(_id, worldPoint) : Vec3(0);
}

// A force given while out of the space is lost, not kept for later.
void Body::AddForce(const Vec3& force, ForceMode mode) {
    if (PhysicsSpace* space = Space()) space->AddForce(_id, force, mode);
}

void Body::AddForceAtPoint(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (PhysicsSpace* space = Space()) space->AddForceAtPoint(_id, force, worldPoint, mode);
}

void Body::AddTorque(const Vec3& torque, ForceMode mode) {
    if (PhysicsSpace* space = Space()) space->AddTorque(_id, torque, mode);
}

// False also when the body is not in the space, so false alone does not mean it is being
// simulated.
bool Body::IsSleeping() const {
    PhysicsSpace* space = Space();
    return space && space->IsSleeping(_id);
}

void Body::WakeUp() {
    if (PhysicsSpace* space = Space()) space->WakeUp(_id);
}

void Body::MoveTo(const Pose& pose) {
    SceneObject& host = Host();
    PhysicsSpace* space = Space();
    // With no simulated body, this is a plain move of the object.
    if (!space) return host.SetPose(pose.position, pose.rotation);
    // A dynamic body is placed at the pose directly; only a kinematic one is moved through the
    // step.
    kinematic ? space->MoveKinematic(_id, pose) : space->SetPose(_id, pose);
    _physics->Carry([&] { host.SetPose(pose.position, pose.rotation); });
    // Read after the object has moved, so that the record matches the new pose and version. Taken
    // earlier, it would describe the old pose and this move would look like one the space has yet
    // to receive.
    _syncedLocal = {host.LocalPosition(), host.LocalRotation()};
    _syncedVersion = host.PoseVersion();
}

// With `stepBlend` 0.25 and a body that went from x = 0 to x = 1 in the last step, this gives x =
// 0.25. The object itself is not moved. Out of the space it is the object's current pose.
Pose Body::InterpolatedPose() const {
    PhysicsSpace* space = Space();
    if (!space) return Host().GetPose();
    float blend = GetWorld().Time().stepBlend;
    Pose from = space->PreviousPose(_id);
    Pose to = space->GetPose(_id);
    return {Lerp(from.position, to.position, blend), Slerp(from.rotation, to.rotation, blend)};
}
