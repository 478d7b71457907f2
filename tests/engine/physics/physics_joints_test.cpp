#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsJoints = PhysicsTest;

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
    space.SetSettings(joint, hinge);
    Seconds(2);
    EXPECT_NEAR(AngleAboutZ(space.GetPose(door).rotation), -60, 2);

    hinge.angular[2] = JointAxis::Free();
    space.SetSettings(joint, hinge);
    Seconds(3);
    EXPECT_LT(AngleAboutZ(space.GetPose(door).rotation), -70);
}

TEST_F(PhysicsJoints, ASliderMovesAlongItsFreeAxisOnly) {
    BodyId carriage = Box({0, 5, 0}, Vec3(0.5f));
    JointSettings slider;
    slider.otherAnchor = {{0, 5, 0}};
    slider.linear = {JointAxis::Limited(-1, 1), JointAxis::Locked(), JointAxis::Locked()};
    space.CreateJoint(carriage, {}, slider);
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

TEST_F(PhysicsJoints, ABodyThatGoesTakesItsJoints) {
    BodyId a = Box({0, 5, 0});
    JointId joint = space.CreateJoint(a, {}, {JointSettings::Kind::Point, {}, {{0, 5, 0}}});
    space.DestroyBody(a);
    EXPECT_FALSE(space.Exists(joint));
    space.SetSettings(joint, {});  // harmless
    Steps(2);
}

}  // namespace
