// A joint from the nearest Body on its object or above it to another body, or to the world. Anchors are in the
// bodies' object frames; the other anchor, when not given, is where the first one stands as the joint starts, so the
// joint holds the bodies as they were placed. Each axis of the anchor frame is locked, limited or free; limits change
// live. Past its break force (N) it breaks for good and tells its object.
#pragma once

#include <optional>

#include "engine/physics/joint_settings.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/component.h"

class Body;

class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    JointId Id() const { return _id; }
    bool IsIntact() const;
    Body* ConnectedBody() const { return connectedBody.Get(); }
    /// Null joins the world. The joint starts again, holding the bodies as they stand now.
    void SetConnectedBody(Body* body);

    /// Axes 0 to 2 are x to z.
    const JointAxis& Linear(int axis) const { return const_cast<Joint*>(this)->LinearAxis(axis); }
    void SetLinear(int axis, const JointAxis& mode);
    const JointAxis& Angular(int axis) const { return const_cast<Joint*>(this)->AngularAxis(axis); }
    void SetAngular(int axis, const JointAxis& mode);
    float BreakForce() const { return breakForce; }
    void SetBreakForce(float newtons);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    JointSettings Settings() const;
    JointAxis& LinearAxis(int axis);
    JointAxis& AngularAxis(int axis);

    JointSettings::Kind kind = JointSettings::Kind::Axes;
    Vec3 anchor{0};
    Quat anchorRotation = NoRotation;
    Ref<Body> connectedBody;
    std::optional<Vec3> connectedAnchor;
    JointAxis linearX, linearY, linearZ;
    JointAxis angularX, angularY, angularZ;
    float breakForce = INFINITY;
    bool collideConnected = false;

    JointId _id;
    Body* _body = nullptr;
    Body* _other = nullptr;
    std::optional<Pose> _otherAnchor;  // fixed as the joint starts
    bool _reported = false;
};
