// The kit's tween component: stepping, ends, loops, timed events and easings.
#include <tuple>

#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "foundation/kit/veltweens/easing.h"
#include "foundation/kit/veltweens/veltween.h"
#include "support/game_test.h"

using namespace Veltweens;

namespace {

/// A target that remembers the factors it was given.
class Probe : public Veltween {
public:
    // Inheriting the described fields lets content data set duration, playOnAwake and the others
    // on a Probe by name.
    static void Describe(Fields<Probe>& fields) { fields.Inherit<Veltween>(); }
    // One entry for each update, oldest first, so back() is the factor now shown and the size
    // tells whether an update ran at all.
    std::vector<float> factors;

protected:
    // The factor arrives after the easing or curve was applied, so it can exceed 1.
    void UpdateInternal(float t) override { factors.push_back(t); }
};

// Probes stand in for real tweens, so the base component's stepping, events and easing are checked
// through the factors it hands out. MakeProbe builds them in code and two tests load them from
// content. SetTime reaches exact moments, while Step runs frames of 1/60 s for whatever is
// playing.
class VeltweenTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        // The base registration stays in place; the line after it adds the name that the content
        // in two of the tests uses for this class.
        GameTest::RegisterTypes(types);
        types.AddComponent<Probe>("Probe");
    }
    void SetUp() override { Step(); }

    /// Made on an inactive object, so that its fields are set before its creation hook runs.
    Probe& MakeProbe(float duration, LoopType loop = LoopType::None) {
        SceneObject& object = GetWorld().CreateObject("Probe");
        object.SetActive(false);
        Probe& probe = *object.Add<Probe>();
        probe.duration = duration;
        probe.loopType = loop;
        probe.onSetBeginState.listeners.Add(&probe, [this] { ++begins; });
        probe.onSetEndState.listeners.Add(&probe, [this] { ++ends; });
        // From here on the creation hook sees the duration and loop type set above.
        object.SetActive(true);
        return probe;
    }
    TweenEvent& AddEvent(Probe& probe, const char* name, float time, ExecuteFlag flag) {
        TweenEvent& event = probe.tweenEvents.emplace_back();
        event.eventName = name;
        event.time = time;
        event.executeFlag = flag;
        // The parameter hides the member of the same name, so the member has to be reached through
        // this.
        event.OnExecute.Add(&probe, [this](const std::string& fired) { this->fired.push_back(fired); });
        return event;
    }

    // Both counters add up over all probes of a test, not for each one.
    int begins = 0;
    int ends = 0;
    std::vector<std::string> fired;
};

TEST_F(VeltweenTest, PlayedOnAwakeItStepsAtOnceAndStopsExactlyAtItsEnd) {
    WriteContent("props/blinker", R"(
        return object { name = "Blinker", components = { Probe { duration = 0.5, playOnAwake = true } } })");
    SceneObject& object = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("props/blinker"));
    Probe& probe = *object.Find<Probe>();
    // The object has already taken its first step by now, but its end is some 29 frames away, so
    // no end is missed.
    probe.onSetEndState.listeners.Add(&probe, [this] { ++ends; });
    ASSERT_EQ(probe.factors.size(), 1u) << "the first step is taken at creation";
    // One frame of 1/60 s out of 0.5 s is a factor of about 0.033.
    EXPECT_FLOAT_EQ(probe.factors[0], 1.0f / 60 / 0.5f);
    EXPECT_EQ(probe.CurrentState(), VeltweenState::PlayedForward);

    // The tween needs 30 frames; the 10 extra ones show that it stays at its end and fires once.
    Step(40);
    EXPECT_EQ(probe.CurrentState(), VeltweenState::EndState);
    EXPECT_EQ(probe.CurrentTime(), 0.5f) << "the overshoot of the last frame is dropped";
    EXPECT_EQ(probe.factors.back(), 1);
    EXPECT_EQ(ends, 1);
    // An unchanged count proves that no update ran, which the last factor alone would not show.
    const size_t shown = probe.factors.size();
    probe.PlayForward();
    Step(5);
    EXPECT_EQ(probe.factors.size(), shown) << "a forward request from the end does nothing";
    EXPECT_EQ(ends, 1);

    // Unlike the forward request, a backward one from the end does play. It needs 30 frames to
    // return to 0.
    probe.PlayBackward();
    Step(40);
    EXPECT_EQ(probe.CurrentState(), VeltweenState::BeginState);
    EXPECT_EQ(probe.factors.back(), 0);
}

TEST_F(VeltweenTest, BeginAndEndStatesFireOnceAndJumpOverTimedEvents) {
    Probe& probe = MakeProbe(1);
    // The event may fire in both directions, so its silence below comes from the jumps and not
    // from its flags.
    AddEvent(probe, "middle", 0.5f, ExecuteFlag::Forward | ExecuteFlag::Backward);
    probe.SetEndState();
    probe.SetEndState();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(probe.factors.back(), 1);
    probe.SetBeginState();
    probe.SetBeginState();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(probe.factors.back(), 0);
    EXPECT_TRUE(fired.empty());

    // Pausing and stopping keep the time; playing resumes from it.
    probe.SetTime(0.25f);
    probe.Pause();
    EXPECT_EQ(probe.CurrentState(), VeltweenState::Pause);
    // Stop turns a paused tween's state to None but does not rewind it, so the 3 frames below
    // leave the time at 0.25 s.
    probe.Stop();
    EXPECT_EQ(probe.CurrentState(), VeltweenState::None);
    Step(3);
    EXPECT_EQ(probe.CurrentTime(), 0.25f);
    // The call takes its first step at once: the time has moved by one frame although no frame ran
    // in between.
    probe.PlayForward();
    EXPECT_FLOAT_EQ(probe.CurrentTime(), 0.25f + 1.0f / 60);
}

TEST_F(VeltweenTest, TimedEventsFireInTheDirectionsTheirFlagsAllow) {
    // The rows that start or stop at exactly 0.5 show that both ends of a move count as passed.
    const ExecuteFlag both = ExecuteFlag::Forward | ExecuteFlag::Backward;
    // flag, from, to, fires
    for (const auto& [flag, from, to, fires] : std::vector<std::tuple<ExecuteFlag, float, float, bool>>{
             {ExecuteFlag::Forward, 0.48f, 0.52f, true},
             {ExecuteFlag::Forward, 0.52f, 0.48f, false},
             {ExecuteFlag::Backward, 0.48f, 0.52f, false},
             {ExecuteFlag::Backward, 0.52f, 0.48f, true},
             {both, 0.48f, 0.52f, true},
             {both, 0.52f, 0.48f, true},
             {both, 0.4f, 0.5f, true},
             {both, 0.5f, 0.6f, true},
             {both, 0.1f, 0.3f, false},
         }) {
        // Each row gets a new probe, so no time or event state is left over from the row before.
        Probe& probe = MakeProbe(1);
        AddEvent(probe, "middle", 0.5f, flag);
        probe.SetTime(from);
        // Getting to the starting time may itself fire the event, as a move up to 0.52 passes 0.5.
        // Only the second move is to be counted.
        fired.clear();
        probe.SetTime(to);
        EXPECT_EQ(fired.size(), fires ? 1u : 0u) << static_cast<int>(flag) << " " << from << " to " << to;
    }

    Probe& looped = MakeProbe(1, LoopType::Loop);
    TweenEvent& event = AddEvent(looped, "middle", 0.5f, ExecuteFlag::Forward);
    fired.clear();
    looped.SetTime(0.6f);
    // The move is seen as 0.6 to 1.6, which does not contain 0.5, although the wrapped time passes
    // 0.5 again.
    looped.SetTime(1.6f);
    EXPECT_EQ(fired.size(), 1u) << "events are compared with the time played so far, so only the first pass fires";
    EXPECT_EQ(event.currentLoop, 1);
    EXPECT_NE(looped.TryGetEvent("middle"), nullptr);
    // Event names are matched with their case, and an unknown name gives null.
    EXPECT_EQ(looped.TryGetEvent("Middle"), nullptr);
}

TEST_F(VeltweenTest, LoopsWrapToTheStartAndPingPongsTurnBack) {
    Probe& looped = MakeProbe(1, LoopType::Loop);
    for (const auto& [time, shown] :
         std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {1, 0}, {1.25f, 0.25f}, {3, 0}}) {
        // Times count from the start and not from the last wrap: 1.25 shows 0.25, and 3 shows 0
        // after three whole passes.
        looped.SetTime(time);
        EXPECT_EQ(looped.factors.back(), shown) << time;
        EXPECT_EQ(looped.CurrentState(), VeltweenState::PlayedForward) << "a loop never ends by itself";
    }
    // A loop never ends going forward, but a time below 0 does stop it in the begin state.
    looped.SetTime(-0.1f);
    EXPECT_EQ(looped.CurrentState(), VeltweenState::BeginState);
    looped.SetEndState();
    EXPECT_EQ(looped.factors.back(), 0) << "a loop's end folds back to its start";

    Probe& bouncing = MakeProbe(1, LoopType::PingPong);
    for (const auto& [time, shown] :
         std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {1.25f, 0.75f}, {2.5f, 0.5f}}) {
        // Odd passes run backward: 1.25 shows 2 - 1.25 = 0.75, while 2.5 is in the third pass and
        // shows 0.5. CurrentTime gives this folded time, not the one that was set.
        bouncing.SetTime(time);
        EXPECT_FLOAT_EQ(bouncing.CurrentTime(), shown) << time;
    }
    bouncing.SetEndState();
    EXPECT_EQ(bouncing.factors.back(), 1);
}

TEST_F(VeltweenTest, AnInactiveObjectHoldsItsTweenStill) {
    Probe& probe = MakeProbe(1);
    probe.PlayForward();
    Step(10);
    const float reached = probe.CurrentTime();
    probe.Host().SetActive(false);
    Step(10);
    EXPECT_EQ(probe.CurrentTime(), reached);
    // The tween goes on from where it stood, with no new play call and no catching up for the 10
    // frames it missed.
    probe.Host().SetActive(true);
    Step(10);
    EXPECT_NEAR(probe.CurrentTime(), reached + 10.0f / 60, 1e-4f);

    GetWorld().SetTimeScale(0);
    // Both settings change while the tween plays, and take effect without starting it again.
    probe.ignoreTimeScale = true;
    Step(6);
    // The 10 frames since the object became active and these 6 make 16.
    EXPECT_NEAR(probe.CurrentTime(), reached + 16.0f / 60, 1e-4f) << "unscaled time moves it while the game stands";
}

TEST_F(VeltweenTest, FactorsComeFromTheEasingOrTheCurve) {
    using Easing::EaseIn, Easing::EaseInOut, Easing::EaseOut;
    // method's function, type, s, factor
    for (const auto& [ease, type, s, factor] :
         std::vector<std::tuple<float (*)(float, EasingType), EasingType, float, float>>{
             {EaseOut, EasingType::Quadratic, 0.5f, 0.75f},
             {EaseInOut, EasingType::Cubic, 0.25f, 0.0625f},
             {EaseInOut, EasingType::Cubic, 0.75f, 0.9375f},
             {EaseInOut, EasingType::Quadratic, 0.75f, 0.875f},
             {EaseOut, EasingType::Quartic, 0.5f, 0.9375f},
             {EaseIn, EasingType::Quintic, 0.5f, 0.03125f},
             {EaseOut, EasingType::Quintic, 0.5f, 0.96875f},
             {EaseIn, EasingType::Step, 0.49f, 0},
             {EaseOut, EasingType::Step, 0.5f, 1},
             {EaseIn, EasingType::Linear, 1.5f, 1.5f},
             {EaseIn, EasingType::Sine, 0.5f, 0.29289323f},
             {EaseOut, EasingType::Sine, 0.5f, 0.70710677f},
             {EaseInOut, EasingType::Sine, 0.25f, 0.14644662f},
             {EaseIn, EasingType::Quadratic, 2, 4},
         }) {
        EXPECT_NEAR(ease(s, type), factor, 1e-6f) << static_cast<int>(type) << " at " << s;
    }
    // The cast makes a value that is none of the easing types, which must throw instead of
    // returning some factor.
    EXPECT_THROW(EaseIn(0.5f, static_cast<EasingType>(7)), std::logic_error);
    // The second argument weighs the easing against the plain value: 0.5 goes half of the way from
    // 0.5 to the ease-in's 0.25. A negative weight picks the ease-out, so -1 gives its full 0.75.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 0.5f, EasingType::Quadratic), 0.375f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, -1, EasingType::Quadratic), 0.75f);
    // The first type shapes the lower half and the second the upper one. 0.75 is the middle of the
    // upper half: 0.5 + 0.5 * 0.875 = 0.9375.
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75f, EasingType::Linear, EasingType::Cubic), 0.9375f);

    Probe& probe = MakeProbe(2);
    probe.easingMethod = EasingMethod::EaseOut;
    probe.easingType = EasingType::Quadratic;
    // 1 s out of 2 is 0.5, which the quadratic ease-out turns into 1 - 0.5 * 0.5 = 0.75.
    probe.SetTime(1);
    EXPECT_FLOAT_EQ(probe.factors.back(), 0.75f);
    probe.easingMethod = EasingMethod::Curve;
    probe.SetTime(1.5f);
    EXPECT_FLOAT_EQ(probe.factors.back(), 0.75f) << "a curve without keys is linear";
    probe.currentCurve = Curve::Smooth({{0, 0}, {1, 2}});
    // 1.8 s out of 2 is 0.9, and the curve rises to 2, so the factor is 1.8 and is not clamped.
    probe.SetTime(1.8f);
    EXPECT_FLOAT_EQ(probe.factors.back(), 1.8f);
    // 7 lies beyond the end, so the tween stops in its end state and shows the curve's last value,
    // 2.
    probe.SetRelativeTime(7);
    EXPECT_EQ(probe.CurrentState(), VeltweenState::EndState);
    EXPECT_FLOAT_EQ(probe.factors.back(), 2);
}

TEST_F(VeltweenTest, ATimedEventWiredInDataRunsItsMethodAndIsLogged) {
    // The lamp is a local because it is both a component of the object and the target of the wired
    // call. It is listed first, which makes it probes[0] below.
    WriteContent("props/signal", R"(
        local lamp = Probe { duration = 2 }
        return object { name = "Signal", components = {
            lamp,
            Probe { duration = 1, tweenEvents = { { eventName = "flash", time = 0.5, executeFlag = "Forward",
                                                    currentEvent = { call(lamp, "SetEndState") } } } },
        } })");
    SceneObject& object = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("props/signal"));
    std::vector<Probe*> probes = object.FindAll<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    std::vector<std::string> infos;
    // The tap has to exist before the event fires. It gets the message as a view, so the text is
    // copied into the list.
    Log::Tap tap([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Info) infos.emplace_back(message);
    });
    probes[1]->SetTime(0.6f);
    EXPECT_EQ(probes[0]->CurrentState(), VeltweenState::EndState);
    // The line is matched whole, spaces included, so a change to the log's wording shows up here.
    // Other messages may stand beside it.
    EXPECT_THAT(infos, testing::Contains("Execute Event 1   flash"));
}

}  // namespace
