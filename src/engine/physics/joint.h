// A joint from the nearest Body on its object or above it to another body, or to the world. Anchors are in the
// bodies' object frames; the other anchor, when not given, is where the first one stands as the joint starts, so the
// joint holds the bodies as they were placed. Each axis of the anchor frame is locked, limited or free; limits change
// live. Past its break force (N) it breaks for good and tells its object. Code makes one by adding it and calling
// `Join` at once, which sets what designer data would and starts it again (added bare, it holds its body to the
// world where it stands).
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
    /// Sets the joint up from code and starts it again, holding the bodies as they stand now: joined to `connected`
    /// (null: the world) at `anchor` in its object's frame, with the kind, axes, break force, collision flag and mass
    /// scales of `settings` (whose anchors are not used). A joint switched off is switched on again.
    void Join(Body* connected, const Vec3& anchor, const JointSettings& settings);
    JointSettings::Kind Kind() const { return kind; }
    const Vec3& Anchor() const { return anchor; }
    bool CollidesConnected() const { return collideConnected; }
    float MassScale() const { return massScale; }
    float ConnectedMassScale() const { return connectedMassScale; }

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
    float massScale = 1;
    float connectedMassScale = 1;

    JointId _id;
    Body* _body = nullptr;
    Body* _other = nullptr;
    std::optional<Pose> _otherAnchor;  // fixed as the joint starts
    bool _reported = false;
};
