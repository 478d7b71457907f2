// A two-limb figure handed from its animator to its bodies and back: animated, the physics has nothing of it; loose,
// it falls on from where it walked with its joint holding the leg to the hips; taken back, the animator blends from
// where it lies to its clip.
#include "engine/anim/limb_bodies.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace {

// The hips get a zero turn, so any change in their height comes from the physics or from a blend.
// The leg swings 60 degrees in half a second and back, ending where it began so that the loop has
// no jump.
constexpr const char* Controller = R"(
return AnimatorController {
  states = { { name = "Walk", clip = AnimationClip { length = 1, tracks = {
    { bone = "Hips", y = { { 0, 0 } } },
    { bone = "Leg", x = { { 0, -30 }, { 0.5, 30 }, { 1, -30 } } },
  } } } },
}
)";

// The local `hips` is used twice, as the component of Hips and as the joint's connectedBody, so
// the joint refers to the very body the hips carry. The anchor lies 0.25 above the leg's centre,
// the top of its 0.5 high box. The joint's limits of 60 degrees either way are wider than the
// walk's 30.
constexpr const char* Figure = R"(
local hips = Body { mass = 30, kinematic = true }
return object {
  name = "Figure",
  components = { Animator { controller = "anim/walk" } },
  children = { object { name = "Hips", position = { 0, 1, 0 },
    components = { hips, BoxCollider { size = { 0.4, 0.3, 0.3 } } },
    children = { object { name = "Leg", position = { 0, -0.45, 0 }, components = {
      Body { mass = 10, kinematic = true }, BoxCollider { size = { 0.15, 0.5, 0.15 } },
      Joint { connectedBody = hips, anchor = { 0, 0.25, 0 },
              angularX = { mode = "Limited", min = -60, max = 60 } },
    } } },
  } },
}
)";

class LimbBodiesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        WriteContent("anim/walk", Controller);
        WriteContent("anim/figure", Figure);
        SceneObject& ground = GetWorld().CreateObject("Ground");
        // The box is 1 high and centred at -0.5, so the ground's surface lies at y = 0.
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>()->SetSize({40, 1, 40});
        SceneObject& figure = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("anim/figure"));
        animator = figure.Find<Animator>();
        hips = figure.FindChild("Hips");
        leg = figure.FindChild("Hips/Leg");
        // Both lists keep the order hips, leg, so an index means the same limb in each and
        // bodies[0] is the hips.
        for (SceneObject* limb : {hips, leg}) {
            bodies.push_back(limb->Find<Body>());
            colliders.push_back(limb->Find<Collider>());
        }
        // A blend time of 0 hands the limbs over at once, so each test starts with a fully
        // animated figure.
        LimbBodies::GiveToAnimator(animator, bodies, colliders, 0);
    }
    float LegSwing() const { return ToEuler(leg->LocalRotation()).x; }

    Animator* animator = nullptr;
    SceneObject* hips = nullptr;
    SceneObject* leg = nullptr;
    std::vector<Ref<Body>> bodies;
    std::vector<Ref<Collider>> colliders;
};

TEST_F(LimbBodiesTest, AnAnimatedFigureHasNoBodiesInTheWorldAndSwingsItsLeg) {
    // Around 0.1 s the leg is near -18 degrees and around 0.5 s near 30. The 20 asked for below is
    // well under that difference and leaves room for a smoothed curve.
    StepSeconds(0.1);
    const float early = LegSwing();
    StepSeconds(0.4);
    EXPECT_GT(std::abs(LegSwing() - early), 20) << "the animator has the leg";
    for (const Ref<Body>& body : bodies) {
        EXPECT_FALSE(body->IsEnabled());
        EXPECT_TRUE(body->IsKinematic());
    }
    for (const Ref<Collider>& collider : colliders) EXPECT_FALSE(collider->IsEnabled());
    // The joint has to rest along with the bodies it ties together.
    EXPECT_FALSE(leg->Find<Joint>()->IsEnabled());
    EXPECT_NEAR(hips->Position().y, 1, 1e-4);
}

TEST_F(LimbBodiesTest, LooseLimbsFallOnWithTheFiguresMotionHeldTogetherByTheirJoints) {
    StepSeconds(0.3);
    // The velocity stands for the figure's walk along x, since the animation itself does not move
    // the hips.
    LimbBodies::GiveToPhysics(animator, bodies, colliders, {2, 0, 0});
    EXPECT_FALSE(animator->IsEnabled());
    StepSeconds(1.5);
    EXPECT_GT(hips->Position().x, 0.5f) << "it went on the way it walked";
    EXPECT_LT(hips->Position().y, 0.45f) << "and came down on the ground";
    EXPECT_GT(hips->Position().y, 0.0f);
    // Their centres are 0.45 apart as built; the rest is slack for the solver and for the leg's
    // turn at the moment of letting go.
    EXPECT_LT(glm::length(leg->Position() - hips->Position()), 0.6f) << "the joint holds the leg on";
}

TEST_F(LimbBodiesTest, TakenBackTheAnimatorBlendsFromWhereTheLimbsLieToItsClip) {
    LimbBodies::GiveToPhysics(animator, bodies, colliders, {0, 0, 0});
    StepSeconds(1.5);
    const Vec3 lying = hips->LocalPosition();
    // Stops the test here if the figure did not fall, because a blend that starts from the
    // standing height would prove nothing.
    ASSERT_LT(lying.y, 0.5f);
    LimbBodies::GiveToAnimator(animator, bodies, colliders, 1);
    // The bodies go out of the physics when the blend begins, not when it ends, so only the
    // animator moves the limbs meanwhile.
    EXPECT_FALSE(bodies[0]->IsEnabled());
    Step();
    EXPECT_NEAR(hips->LocalPosition().y, lying.y, 0.05f) << "no jump back to the standing pose";
    // About half of the one-second blend, so the hips must be clearly off the ground but not yet
    // up. The 0.6 s after it carry the total past one second, where the clip's pose holds alone.
    StepSeconds(0.5);
    EXPECT_GT(hips->LocalPosition().y, lying.y + 0.1f);
    EXPECT_LT(hips->LocalPosition().y, 0.95f);
    StepSeconds(0.6);
    EXPECT_NEAR(hips->LocalPosition().y, 1, 1e-3) << "standing again";
}

}  // namespace
