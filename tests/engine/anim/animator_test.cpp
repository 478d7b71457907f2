// The animator on a one-limb figure: clips turn the limb from its built pose, parameters of every kind move the
// state machine, cross-fades and variant blends mix poses, behaviours hear their state, and culling, speed and
// disabling hold the pose.
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/render/components/camera.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace {

/// Counts what its state tells it.
class Counting final : public AnimatorStateBehaviour {
public:
    // Declares no data fields of its own, so the empty `Counting {}` in the controller's text is
    // enough to build one.
    static void Describe(Fields<Counting>& fields) { fields.Inherit<AnimatorStateBehaviour>(); }
    // The counters are static because the loader builds the behaviour from the controller's text
    // and the tests hold no pointer to it. They outlive a single test, so SetUp has to clear them.
    static inline int enters = 0, updates = 0, exits = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++enters; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ++exits; }
};

// A track with one key holds its value for the whole clip, so hold(60) is a constant pose and
// blends against rest are easy to predict. Swing runs 90 degrees and 0.5 up in one second without
// looping. Transitions that name no `from` can fire from any state, and those with duration 0
// leave no fade behind to blur the angle a test measures next.
constexpr const char* Controller = R"(
local function hold(degrees) return AnimationClip { length = 1, tracks = { { bone = "Arm", x = { {0, degrees} } } } } end
local rest, raised = hold(0), hold(60)
return AnimatorController {
  parameters = {
    { name = "Go", kind = "Trigger" }, { name = "Pace", kind = "Float" }, { name = "Mode", kind = "Int" },
    { name = "Held", kind = "Bool" }, { name = "Blend", kind = "Float" },
  },
  states = {
    { name = "Rest", clip = rest },
    { name = "Swing", clip = AnimationClip { length = 1, loop = false, tracks = {
        { bone = "Arm", x = { {0, 0}, {1, 90} }, py = { {0, 0}, {1, 0.5} } } } } },
    { name = "Raised", clip = raised, behaviours = { Counting {} } },
    { name = "Mixed", clips = { rest, raised }, clipParameter = "Blend", clipBlendSpeed = 100 },
    { name = "Fast", clip = rest },
  },
  transitions = {
    { from = "Rest", to = "Swing", conditions = { { parameter = "Go" } }, duration = 0 },
    { from = "Swing", to = "Rest", exitTime = 1, duration = 0 },
    { to = "Raised", conditions = { { parameter = "Held" } }, duration = 0.5 },
    { from = "Raised", to = "Rest", conditions = { { parameter = "Held", mode = "IfNot" } }, duration = 0 },
    { to = "Mixed", conditions = { { parameter = "Mode", mode = "Equals", threshold = 2 } }, duration = 0 },
    { from = "Rest", to = "Fast", conditions = { { parameter = "Pace", mode = "Greater", threshold = 0.5 } },
      duration = 0 },
  },
}
)";

// The arm is built with its own 10 degree turn about z and a height of 1. A clip that replaced the
// built pose instead of adding to it would therefore show up in both the angle and the height.
constexpr const char* Figure = R"(
return object {
  name = "Figure",
  components = { Animator { controller = "anim/controller" } },
  children = { object { name = "Body", children = { object { name = "Arm", position = {0, 1, 0},
                                                             rotation = {0, 0, 10} } } } },
}
)";

class AnimatorTest : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        // The controller's text names Counting, so the type must be known by that name before the
        // figure's content is loaded.
        types.AddRecord<Counting>("Counting");
    }
    void SetUp() override {
        WorldTest::SetUp();
        WriteContent("anim/controller", Controller);
        WriteContent("anim/figure", Figure);
        // Clears what an earlier test in the same process may have counted.
        Counting::enters = Counting::updates = Counting::exits = 0;
    }
    // Must run before ArmAngle or ArmHeight, since both read the _arm it finds.
    Animator& Make() {
        SceneObject& figure = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("anim/figure"));
        _arm = figure.FindChild("Body/Arm");
        return *figure.Find<Animator>();
    }
    /// The arm's turn about x away from its built pose, in degrees.
    float ArmAngle() const {
        // The local rotation is the built turn followed by the clip's, so multiplying by the
        // inverse of the built turn from the left leaves the clip's share alone. At Rest that is
        // no turn, giving 0; halfway through Swing it is 45.
        const Quat turn = glm::inverse(FromEuler(Vec3(0, 0, 10))) * _arm->LocalRotation();
        return ToEuler(turn).x;
    }
    float ArmHeight() const { return _arm->LocalPosition().y; }

    SceneObject* _arm = nullptr;
};

TEST_F(AnimatorTest, AClipTurnsAndShiftsALimbFromItsBuiltPoseAndPlaysFromAnyTime) {
    Animator& animator = Make();
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Rest");
    EXPECT_NEAR(ArmAngle(), 0, 0.01);
    EXPECT_NEAR(ToEuler(_arm->LocalRotation()).z, 10, 0.01) << "the built turn stays under the clip's";

    // The clip lasts one second, so 0.5 is its middle. The step that follows adds a frame: 45 +
    // 1.5 = 46.5 degrees, and 1 + 0.25 + 0.008 in height. The tolerance of 0.5 degrees is less
    // than a frame's 1.5, so being one frame off fails.
    animator.Play("Swing", 0.5f);
    Step();
    EXPECT_NEAR(ArmAngle(), 45 + 90.0f / 60, 0.5);
    EXPECT_NEAR(ArmHeight(), 1.25f + 0.5f / 60, 0.01);
    animator.speed = 0;
    // Half a second at normal speed would carry Swing to its end and its exit back to Rest.
    Step(30);
    EXPECT_NEAR(ArmAngle(), 45 + 90.0f / 60, 0.5) << "speed 0 holds the pose";
}

TEST_F(AnimatorTest, TriggersBooleansIntegersAndFloatsMoveTheStateMachine) {
    Animator& animator = Make();
    Step();
    animator.SetTrigger("Go");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Swing");
    // A trigger can be read like a boolean: true from being set until a transition uses it up.
    EXPECT_FALSE(animator.GetBool("Go")) << "the move spent the trigger";
    // Longer than the one-second clip, so the exit time of 1 has surely been passed.
    StepSeconds(1.1);
    EXPECT_EQ(animator.CurrentStateName(), "Rest") << "left at its exit time";
    EXPECT_NEAR(ArmAngle(), 0, 0.01);

    animator.SetFloat("Pace", 0.4f);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Rest");
    animator.SetFloat("Pace", 0.6f);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Fast");
    // Without this the condition on Pace would still hold, and the figure would leave for Fast as
    // soon as it came back to Rest further down.
    animator.SetFloat("Pace", 0);

    animator.SetBool("Held", true);
    // Ten frames are 0.17 s of a 0.5 s fade. The current state is thus already the one being faded
    // to, and clearing Held below shows that the way out of Raised is open before the fade has
    // ended.
    Step(10);
    EXPECT_EQ(animator.CurrentStateName(), "Raised") << "a lasting condition from any state does not restart it";
    EXPECT_EQ(Counting::enters, 1);
    animator.SetBool("Held", false);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Rest");
    EXPECT_EQ(Counting::exits, 1);
    EXPECT_GE(Counting::updates, 10);

    // One below the threshold, to show that Equals does not fire on just any nonzero value.
    animator.SetInteger("Mode", 1);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Rest");
    animator.SetInteger("Mode", 2);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Mixed");
    EXPECT_EQ(animator.GetInteger("Mode"), 2);
}

TEST_F(AnimatorTest, ATransitionCrossFadesAndAVariantParameterBlendsClips) {
    Animator& animator = Make();
    Step();
    animator.SetBool("Held", true);
    Step();
    EXPECT_TRUE(animator.IsInTransition());
    // About halfway through the 0.5 s fade from 0 to 60 degrees, so near 30. The bounds of 15 and
    // 45 only ask for a real mixture and leave the shape of the fade open.
    StepSeconds(0.25);
    EXPECT_GT(ArmAngle(), 15);
    EXPECT_LT(ArmAngle(), 45);
    StepSeconds(0.3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(ArmAngle(), 60, 0.1);

    animator.SetBool("Held", false);
    animator.SetInteger("Mode", 2);
    animator.SetFloat("Blend", 0.5f);
    // Rest and raised mixed at 0.5 give 30 degrees. The high clipBlendSpeed lets the mix reach the
    // parameter within these few frames.
    Step(3);
    EXPECT_EQ(animator.CurrentStateName(), "Mixed");
    EXPECT_NEAR(ArmAngle(), 30, 0.1);
}

TEST_F(AnimatorTest, ADisabledOrUnseenAnimatorLeavesItsLimbsAlone) {
    Animator& animator = Make();
    animator.Play("Swing");
    Step();
    animator.SetEnabled(false);
    // One frame into Swing, about 1.5 degrees. Had the clock run on through the disabled half
    // second, the arm would stand near 48 after the next step instead of 3.
    const float held = ArmAngle();
    StepSeconds(0.5);
    EXPECT_EQ(ArmAngle(), held);
    animator.SetEnabled(true);
    Step();
    EXPECT_NEAR(ArmAngle(), held + 1.5f, 0.5) << "its clock stood still while it was disabled";

    // A camera looking away: the clock runs, the limbs stay.
    SceneObject& eye = GetWorld().CreateObject("Eye");
    eye.Add<Camera>();
    eye.SetPosition(Vec3(0, 1, -10));
    // The figure stands at the origin and the eye at z = -10, so looking along -z puts the figure
    // behind it.
    eye.SetRotation(LookRotation(Vec3(0, 0, -1)));
    animator.cullingMode = AnimatorCulling::CullUpdateTransforms;
    const float seen = ArmAngle();
    StepSeconds(0.25);
    EXPECT_FALSE(animator.WasVisible());
    EXPECT_EQ(ArmAngle(), seen);
    eye.SetRotation(LookRotation(Vec3(0, 0, 1)));
    Step();
    EXPECT_TRUE(animator.WasVisible());
    // The quarter second out of sight counts along with the one visible frame: 90 * 0.267 = 24
    // degrees further. A clock that stopped while unseen would give only 1.5.
    EXPECT_NEAR(ArmAngle(), seen + 90 * (0.25f + 1.0f / 60), 1);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Animator& animator = Make();
    Step();
    // Has to exist before the two calls whose errors it is to catch.
    LogRecorder log;
    animator.SetTrigger("Jump");
    animator.Play("Dance");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Rest");
    EXPECT_TRUE(log.Has(Log::Level::Error, "no parameter \"Jump\""));
    EXPECT_TRUE(log.Has(Log::Level::Error, "no state \"Dance\""));
}

}  // namespace
