/*
 * Turns a joint's designer fields into a constraint in the physics space and keeps the two in
 * step. The component's methods edit fields, then either refresh the live joint in place or
 * restart it through Disable and Enable. The system's half, at the end, finds the bodies, works
 * out both anchors and creates or destroys the constraint. A refresh keeps the anchors; a restart
 * takes them anew from where the bodies stand.
 */
#include "engine/physics/joint.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

void JointAxis::Describe(Fields<JointAxis>& fields) {
    fields.Optional("mode", &JointAxis::mode);
    fields.Optional("min", &JointAxis::min);
    fields.Optional("max", &JointAxis::max);
}

void Joint::Describe(Fields<Joint>& fields) {
    fields.Inherit<Component>();
    fields.Optional("kind", &Joint::kind);
    fields.Optional("anchor", &Joint::anchor);
    fields.Optional("anchorRotation", &Joint::anchorRotation);
    fields.Optional("connectedBody", &Joint::connectedBody);
    fields.Optional("connectedAnchor", &Joint::connectedAnchor);
    fields.Optional("linearX", &Joint::linearX);
    fields.Optional("linearY", &Joint::linearY);
    fields.Optional("linearZ", &Joint::linearZ);
    fields.Optional("angularX", &Joint::angularX);
    fields.Optional("angularY", &Joint::angularY);
    fields.Optional("angularZ", &Joint::angularZ);
    fields.Optional("breakForce", &Joint::breakForce);
    fields.Optional("collideConnected", &Joint::collideConnected);
    fields.Optional("massScale", &Joint::massScale);
    fields.Optional("connectedMassScale", &Joint::connectedMassScale);
}

void Joint::OnEnable() {
    GetWorld().System<Physics>().Enable(*this);
}

void Joint::OnDisable() {
    GetWorld().System<Physics>().Disable(*this);
}

// Out-of-range axes fall to the nearest end: -1 gives x and 5 gives z.
JointAxis& Joint::LinearAxis(int axis) {
    return axis <= 0 ? linearX : axis == 1 ? linearY : linearZ;
}

JointAxis& Joint::AngularAxis(int axis) {
    return axis <= 0 ? angularX : axis == 1 ? angularY : angularZ;
}

// Leaves both anchors at their defaults, since they depend on where the bodies stand. Enable
// computes them and Refresh copies the live ones.
JointSettings Joint::Settings() const {
    JointSettings settings;
    settings.kind = kind;
    settings.linear = {linearX, linearY, linearZ};
    settings.angular = {angularX, angularY, angularZ};
    settings.breakForce = breakForce;
    settings.collideConnected = collideConnected;
    settings.massScale = massScale;
    settings.connectedMassScale = connectedMassScale;
    return settings;
}

// Having an id is not enough: the space is asked too, because a joint can break while the
// component still holds its id.
bool Joint::IsIntact() const {
    return _id && GetWorld().System<Physics>().Space().IsIntact(_id);
}

void Joint::SetConnectedBody(Body* body) {
    connectedBody = body;
    // While inactive only the reference is stored; the next enabling uses it.
    if (!IsActiveAndEnabled()) return;
    Physics& physics = GetWorld().System<Physics>();
    // Disable must come first, as it clears the fixed other anchor. Enable alone would reuse the
    // one worked out for the previous body.
    physics.Disable(*this);
    physics.Enable(*this);
}

void Joint::Join(Body* connected, const Vec3& at, const JointSettings& settings) {
    kind = settings.kind;
    anchor = at;
    anchorRotation = NoRotation;
    // Clears any designer anchor on the other side, so that Enable derives it from where `at`
    // stands in the world.
    connectedAnchor.reset();
    linearX = settings.linear[0];
    linearY = settings.linear[1];
    linearZ = settings.linear[2];
    angularX = settings.angular[0];
    angularY = settings.angular[1];
    angularZ = settings.angular[2];
    breakForce = settings.breakForce;
    collideConnected = settings.collideConnected;
    massScale = settings.massScale;
    connectedMassScale = settings.connectedMassScale;
    // Set before the joint is switched on, so that a start caused by SetEnabled already sees the
    // new body and axes.
    connectedBody = connected;
    if (!IsEnabled()) return SetEnabled(true);
    SetConnectedBody(connected);
}

void Joint::SetLinear(int axis, const JointAxis& mode) {
    LinearAxis(axis) = mode;
    // Without a live joint the new axis just stays in the field until Enable reads it.
    if (_id) GetWorld().System<Physics>().Refresh(*this);
}

void Joint::SetAngular(int axis, const JointAxis& mode) {
    AngularAxis(axis) = mode;
    if (_id) GetWorld().System<Physics>().Refresh(*this);
}

void Joint::SetBreakForce(float newtons) {
    breakForce = newtons;
    if (_id) GetWorld().System<Physics>().Refresh(*this);
}

// ---- the system's side

void Physics::Enable(Joint& joint) {
    // Listed before any check, so a joint that cannot start yet is still known to the system. The
    // search keeps a repeated Enable from listing it twice.
    if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) _joints.push_back(&joint);
    Body* body = NearestBody(joint.Host());
    // An empty reference that was never set means the world; one whose body has gone, nothing until it is back.
    bool toWorld = joint.connectedBody.GetHandle().generation == 0;
    Body* other = joint.connectedBody.Get();
    // No joint is made without a body of its own, to that same body, or to another body that is
    // not in the space.
    if (!body || body == other || (!toWorld && (!other || !other->_id))) return;

    JointSettings settings = joint.Settings();
    SceneObject& host = joint.Host();
    // The anchor goes through world space so that the object's scale is worked into it, as body
    // poses carry none. With the body at x = 10, scale 2, unrotated, and an anchor at x = 1, the
    // world anchor is x = 12 and the body-frame one x = 2.
    Pose world{host.TransformPoint(joint.anchor), host.Rotation() * joint.anchorRotation};
    Pose bodyPose = body->Host().GetPose();
    settings.anchor = {glm::inverse(bodyPose.rotation) * (world.position - bodyPose.position),
                       glm::inverse(bodyPose.rotation) * world.rotation};
    // Computed once per start: if Enable runs again without a Disable between, the first placement
    // is kept even though the bodies may have moved.
    if (!joint._otherAnchor) {
        if (other) {
            Pose otherPose = other->Host().GetPose();
            // A given connected anchor is in the other object's frame. Without one, both sides
            // share the same world point, so the joint starts with no gap.
            Vec3 at = joint.connectedAnchor ? other->Host().TransformPoint(*joint.connectedAnchor) : world.position;
            joint._otherAnchor = Pose{glm::inverse(otherPose.rotation) * (at - otherPose.position),
                                      glm::inverse(otherPose.rotation) * world.rotation};
        } else {
            // With no other body, the connected anchor is read as a world position.
            joint._otherAnchor = Pose{joint.connectedAnchor.value_or(world.position), world.rotation};
        }
    }
    settings.otherAnchor = *joint._otherAnchor;
    joint._body = body;
    joint._other = other;
    joint._reported = false;
    joint._id = _space.CreateJoint(body->_id, other ? other->_id : BodyId{}, settings);
}

void Physics::Disable(Joint& joint) {
    _space.DestroyJoint(joint._id);
    joint._id = {};
    // Lets the next start take the other anchor from the bodies' new placement.
    joint._otherAnchor.reset();
    std::erase(_joints, &joint);
}

// Needs a live joint; the setters check `_id` before calling.
void Physics::Refresh(Joint& joint) {
    JointSettings settings = joint.Settings();
    const JointSettings& current = _space.Settings(joint._id);
    // Settings() carries default anchors, so the live ones are copied over. Otherwise changing a
    // limit would move the joint to the bodies' origins.
    settings.anchor = current.anchor;
    settings.otherAnchor = current.otherAnchor;
    _space.SetSettings(joint._id, settings);
}
