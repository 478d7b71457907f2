/*
 * Loads joints with gravity, pushes and kinematic moves, then mostly reads back poses to see
 * whether the anchors stayed together and the limits held. An empty body id joins a body to the
 * world, so otherAnchor is then a world position. The scenes place their bodies so that both
 * anchors of a joint start at the same point; otherwise the joint would begin by pulling them
 * together. Runs that are compared with each other get a space each.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsJoints = PhysicsTest;

// Takes the direction of the rotated right axis in the xy plane, from -180 to 180 degrees. This is
// the hinge angle only while the body turns about z alone: at -30 degrees the axis is (0.87, -0.5,
// 0).
float AngleAboutZ(const Quat& rotation) {
    Vec3 right = rotation * Axes::Right;
    return std::atan2(right.y, right.x) * RadiansToDegrees;
}

TEST_F(PhysicsJoints, AHingeSwingsWithinItsLiveLimits) {
    // A door hanging from the world, free to turn about z between -30 and 30 degrees.
    BodyId door = Box({1, 5, 0}, {2, 0.2f, 0.2f});
    JointSettings hinge;
    hinge.anchor = {{-1, 0, 0}};
    hinge.otherAnchor = {{0, 5, 0}};
    hinge.angular = {JointAxis::Locked(), JointAxis::Locked(), JointAxis::Limited(-30, 30)};
    JointId joint = space.CreateJoint(door, {}, hinge);
    Seconds(2);
    EXPECT_NEAR(AngleAboutZ(space.GetPose(door).rotation), -30, 2);
    EXPECT_NEAR(
        glm::distance(space.GetPose(door).rotation * Vec3(-1, 0, 0) + space.GetPose(door).position, Vec3(0, 5, 0)), 0,
        0.01f);

    hinge.angular[2] = JointAxis::Limited(-60, 60);
    // Changes the joint in place. The door already rests on the old limit, so it has to start
    // falling again for the next check to pass.
    space.SetSettings(joint, hinge);
    Seconds(2);
    EXPECT_NEAR(AngleAboutZ(space.GetPose(door).rotation), -60, 2);

    hinge.angular[2] = JointAxis::Free();
    space.SetSettings(joint, hinge);
    Seconds(3);
    // A free door swings to and fro about -90 degrees, so the check sets a bound instead of one
    // angle.
    EXPECT_LT(AngleAboutZ(space.GetPose(door).rotation), -70);
}

TEST_F(PhysicsJoints, ASliderMovesAlongItsFreeAxisOnly) {
    BodyId carriage = Box({0, 5, 0}, Vec3(0.5f));
    JointSettings slider;
    slider.otherAnchor = {{0, 5, 0}};
    slider.linear = {JointAxis::Limited(-1, 1), JointAxis::Locked(), JointAxis::Locked()};
    space.CreateJoint(carriage, {}, slider);
    // At 20 m/s the carriage meets its 1 m limit within three steps, while the push along z and
    // gravity along y strain the locked axes.
    space.AddForce(carriage, {20, 0, 5}, ForceMode::VelocityChange);
    Seconds(1);
    Vec3 at = space.GetPose(carriage).position;
    EXPECT_NEAR(at.x, 1, 0.02f);
    EXPECT_NEAR(at.y, 5, 0.01f);
    EXPECT_NEAR(at.z, 0, 0.01f);
}

TEST_F(PhysicsJoints, AJointBreaksAboveItsForce) {
    for (float mass : {10.0f, 40.0f}) {
        PhysicsSpace s;
        BodyId load = AddBox(s, {0, 5, 0}, Vec3(0.5f), mass);
        JointSettings rope{JointSettings::Kind::Point};
        rope.otherAnchor = {{0, 5, 0}};
        rope.breakForce = 200;  // N; the loads weigh 98 and 392
        JointId joint = s.CreateJoint(load, {}, rope);
        bool reported = false;
        // Forty steps are 0.8 s, in which a freed load falls about 3.1 m, well below the y = 4
        // tested. The break shows up in the events of a single step, so each step's list is
        // searched.
        for (int i = 0; i < 40; ++i) {
            for (JointId broken : s.Step().brokenJoints) reported |= broken == joint;
        }
        EXPECT_EQ(s.IsIntact(joint), mass < 20);
        EXPECT_EQ(reported, mass > 20);
        EXPECT_EQ(s.GetPose(load).position.y<4, mass> 20);
    }
}

TEST_F(PhysicsJoints, ABodyAsleepOnAJointFollowsTheKinematicBodyItHangsFrom) {
    // A hook hanging from a crane's tip, which code moves: once both have stood still long enough to sleep, the
    // tip's next move must wake the hook, though a joint to a kinematic body joins no island of the solver.
    BodyId tip = Box({0, 6, 0}, Vec3(0.3f));
    space.SetKinematic(tip, true);
    BodyId hook = Box({0, 4, 0}, Vec3(0.4f), 50);
    JointSettings rope{JointSettings::Kind::Point};
    rope.anchor = {{0, 2, 0}};
    space.CreateJoint(hook, tip, rope);
    StepUntilAsleep(space, hook);
    for (int i = 0; i < 50; ++i) {
        // The first pass leaves the tip in place; after that it moves 6 cm a step and ends at x =
        // 2.94. A hook that slept on would stay at x = 0 and fail both checks.
        space.MoveKinematic(tip, {{i * 0.06f, 6, 0}, NoRotation});
        space.Step();
    }
    Seconds(1);
    // It swings under the tip's new place, held at the rope's end.
    const Pose held = space.GetPose(hook);
    EXPECT_NEAR(glm::distance(held.position + held.rotation * Vec3(0, 2, 0), space.GetPose(tip).position), 0, 0.05f);
    EXPECT_GT(held.position.x, 1.5f);
}

TEST_F(PhysicsJoints, APointJointTowsATrailer) {
    BodyId truck = Box({0, 0.6f, 0}, {2, 1, 4}, 8000);
    BodyId trailer = Box({0, 0.6f, -5}, {2, 1, 4}, 6000);
    JointSettings hitch{JointSettings::Kind::Point};
    hitch.anchor = {{0, 0, -2.5f}};
    hitch.otherAnchor = {{0, 0, 2.5f}};
    space.CreateJoint(truck, trailer, hitch);
    // Without ground friction only the hitch draws the trailer along. The truck's 24 kN moves 14 t
    // at about 1.7 m/s², some 7.7 m in 3 s, which carries the trailer from z = -5 past 0.
    space.SetFriction(ground, 0);
    for (int i = 0; i < 150; ++i) {
        space.AddForce(truck, {0, 0, 3}, ForceMode::Acceleration);
        space.Step();
    }
    Vec3 hitchOnTruck = space.GetPose(truck).position + space.GetPose(truck).rotation * Vec3(0, 0, -2.5f);
    Vec3 hitchOnTrailer = space.GetPose(trailer).position + space.GetPose(trailer).rotation * Vec3(0, 0, 2.5f);
    EXPECT_LT(glm::distance(hitchOnTruck, hitchOnTrailer), 0.005f);
    EXPECT_GT(space.GetPose(trailer).position.z, 0);
}

// Two heavy boxes (1800 and 1500 kg) joined through a light link (60 kg), the front one driven round a curve and
// braked: the gap that opens at either end of the link, at its widest, with the link's joints given these mass scales.
float WidestLinkGap(float frontScale, float backScale) {
    PhysicsSpace s;
    s.SetFriction(AddGround(s), 0.3f);
    BodyId front = AddBox(s, {0, 0.6f, 0}, {1.9f, 1, 4.3f}, 1800);
    BodyId link = AddBox(s, {0, 0.6f, -2.6f}, {0.1f, 0.1f, 0.8f}, 60);
    BodyId back = AddBox(s, {0, 0.6f, -4.9f}, {1.8f, 1, 3.8f}, 1500);
    JointSettings hitch;
    hitch.anchor = {{0, 0, -2.2f}};
    hitch.otherAnchor = {{0, 0, 0.4f}};
    hitch.angular = {JointAxis::Limited(-10, 10), JointAxis::Limited(-60, 60), JointAxis::Locked()};
    hitch.massScale = frontScale;
    JointSettings clamp;
    clamp.anchor = {{0, 0, 1.9f}};
    clamp.otherAnchor = {{0, 0, -0.4f}};
    clamp.angular = {JointAxis::Free(), JointAxis::Limited(-20, 20), JointAxis::Locked()};
    clamp.massScale = backScale;
    s.CreateJoint(front, link, hitch);
    s.CreateJoint(back, link, clamp);
    // Distance between the two anchors of one joint, each carried from its body's frame into the
    // world. The points passed in below must match the anchors set above, or a constant offset
    // would be measured as a gap.
    auto gap = [&](BodyId body, const Vec3& at, const Vec3& onLink) {
        Pose a = s.GetPose(body), b = s.GetPose(link);
        return glm::distance(a.position + a.rotation * at, b.position + b.rotation * onLink);
    };
    float widest = 0;
    for (int i = 0; i < 400; ++i) {
        const Pose pose = s.GetPose(front);
        const Vec3 ahead = pose.rotation * Axes::Forward;
        // Pulls for 6 s while turning, then brakes hard.
        if (i < 300) {
            s.AddForce(front, ahead * 9000.0f);
            s.AddTorque(front, {0, 5000, 0});
        } else {
            // The braking force follows the speed: it takes about 4% of it each step, so it fades
            // as the box slows and does not drive it backwards.
            s.AddForce(front, -s.Velocity(front) * 4000.0f);
        }
        s.Step();
        widest = std::max({widest, gap(front, {0, 0, -2.2f}, {0, 0, 0.4f}), gap(back, {0, 0, 1.9f}, {0, 0, -0.4f})});
    }
    return widest;
}

TEST_F(PhysicsJoints, MassScalesHoldALightLinkBetweenHeavyBodies) {
    const float plain = WidestLinkGap(1, 1);
    const float scaled = WidestLinkGap(10, 100);
    EXPECT_LT(scaled, 0.01f);
    EXPECT_LT(scaled, plain * 0.25f);
    JointSettings even;
    EXPECT_EQ(even.SolverPasses(), 0);
    even.massScale = even.connectedMassScale = 10;
    // Equal scales leave the ratio between the two bodies as it was, so they ask for no solver
    // passes, just like the defaults.
    EXPECT_EQ(even.SolverPasses(), 0);
}

TEST_F(PhysicsJoints, ABodyThatGoesTakesItsJoints) {
    BodyId a = Box({0, 5, 0});
    JointId joint = space.CreateJoint(a, {}, {JointSettings::Kind::Point, {}, {{0, 5, 0}}});
    space.DestroyBody(a);
    EXPECT_FALSE(space.Exists(joint));
    // The id is stale by now. The call must pass over it, and the steps after it run the space
    // without the joint.
    space.SetSettings(joint, {});  // harmless
    Steps(2);
}

}  // namespace
