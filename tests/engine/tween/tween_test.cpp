// Tweens stepped by fixed frames of 1/60 s: values, endings and their callbacks, loops, clocks, and killing.
#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

/// Owns tweens and holds the values they move.
class Holder : public Component {
public:
    static void Describe(Fields<Holder>& fields) { fields.Inherit<Component>(); }
    float value = 0;
};

/// What a tween's callbacks have heard.
struct Heard {
    // Updates, completions and kills are counted apart, because a tween may end with or without
    // completing, and silently when its owner is destroyed.
    int updates = 0;
    int completes = 0;
    int kills = 0;
};

class TweenTest : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        // The base class registers its own types first; Holder is added to them so that MakeHolder
        // can attach it to an object.
        WorldTest::RegisterTypes(types);
        types.AddComponent<Holder>("Holder");
    }
    Holder& MakeHolder(std::string name = "holder") { return *GetWorld().CreateObject(std::move(name)).Add<Holder>(); }
    TweenSystem& Tweens() { return GetWorld().System<TweenSystem>(); }

    /// A linear tween of the holder's value from 0 to 10 that reports to `heard`.
    TweenBuilder Watched(Holder& holder, Heard& heard, float seconds = 1) {
        // The linear ease replaces the default so that the value follows time directly: over one
        // second, 15 frames give 2.5 and 30 give 5. The callbacks refer to the holder and to heard
        // rather than copying them.
        return Tween(&holder, 0.0f, 10.0f, seconds, [&holder](float value) { holder.value = value; })
            .SetEase(Ease::Linear)
            .OnUpdate([&heard] { ++heard.updates; })
            .OnComplete([&heard] { ++heard.completes; })
            .OnKill([&heard] { ++heard.kills; });
    }
};

TEST_F(TweenTest, ATweenEasesToItsEndOnTimeAndLandsExactly) {
    Holder& linear = MakeHolder();
    Holder& eased = MakeHolder();
    Heard heard;
    const TweenHandle handle = Watched(linear, heard);
    // No ease is set here. OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, hence the 7.5 expected
    // after 30 frames.
    Tween(&eased, 0.0f, 10.0f, 1, [&eased](float value) { eased.value = value; });
    Step(30);
    EXPECT_NEAR(linear.value, 5, 1e-4);
    EXPECT_NEAR(eased.value, 7.5, 1e-4) << "OutQuad by default";
    EXPECT_EQ(heard.updates, 30);
    EXPECT_TRUE(handle.IsPlaying());
    Step(30);
    // The end is compared exactly, unlike the halfway values: the last update must give the target
    // itself, not a sum of frame times that comes close to it.
    EXPECT_EQ(linear.value, 10);
    EXPECT_EQ(eased.value, 10);
    EXPECT_EQ(heard.completes, 1);
    // The kill callback marks the end of a tween in general, so it also runs after a normal
    // completion.
    EXPECT_EQ(heard.kills, 1);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, VectorsRotationsAndColoursMoveThroughPointersGettersAndSetters) {
    Holder& owner = MakeHolder();
    Vec2 position{0, 0};
    Vec3 scale{1, 1, 1};
    Quat rotation = NoRotation;
    Color color = Colors::Black;
    // Here the start value is read through the pointer and in the next tween through a getter,
    // while the last two are given their start outright.
    Tween(&owner, &position, Vec2(4, -2), 1).SetEase(Ease::Linear);
    Tween(
        &owner, [&] { return scale; }, [&](const Vec3& now) { scale = now; }, Vec3(3), 1)
        .SetEase(Ease::Linear);
    Tween(&owner, NoRotation, AngleAxis(90, Axes::Up), 1, [&](const Quat& now) {
        rotation = now;
    }).SetEase(Ease::Linear);
    Tween(&owner, Colors::Black, Colors::White.WithAlpha(0), 1, [&](const Color& now) {
        color = now;
    }).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(position.x, 2, 1e-4);
    EXPECT_NEAR(position.y, -1, 1e-4);
    EXPECT_NEAR(scale.z, 2, 1e-4);
    // Halfway through a quarter turn about one axis is 45 degrees about the same axis. The angle
    // between rotations is compared, since single components of a quaternion say little.
    EXPECT_NEAR(Angle(rotation, AngleAxis(45, Axes::Up)), 0, 0.01);
    EXPECT_NEAR(color.g, 0.5, 1e-4);
    // Alpha falls from 1 to 0 while green rises from 0 to 1, so a tween that left alpha out would
    // show here.
    EXPECT_NEAR(color.a, 0.5, 1e-4);
    Step(30);
    EXPECT_EQ(position, Vec2(4, -2));
    EXPECT_EQ(scale, Vec3(3));
    EXPECT_EQ(rotation, AngleAxis(90, Axes::Up));
    EXPECT_EQ(color, Colors::White.WithAlpha(0));
}

TEST_F(TweenTest, TheKillCallbackRunsOnceOnKillAndOnCompletionButNeverForADestroyedOwner) {
    struct Ending {
        // Each row ends a tween at a quarter of its way, where the value is 2.5, and says what its
        // callbacks should have heard by then.
        const char* name;
        std::function<void(Holder&, TweenHandle)> end;
        int completes;
        int kills;
        float value;
    };
    const Ending endings[] = {
        {"killed", [](Holder&, TweenHandle tween) { tween.Kill(); }, 0, 1, 2.5f},
        {"killed completing", [](Holder&, TweenHandle tween) { tween.Kill(true); }, 1, 1, 10},
        {"completed", [this](Holder&, TweenHandle) { Step(60); }, 1, 1, 10},
        {"owner destroyed", [this](Holder& owner, TweenHandle) { GetWorld().Destroy(&owner.Host()); }, 0, 0, 2.5f},
    };
    for (const Ending& ending : endings) {
        Holder& owner = MakeHolder(ending.name);
        Heard heard;
        const TweenHandle tween = Watched(owner, heard);
        Step(15);
        ending.end(owner, tween);
        // Read before the further kills and frames below, so it shows what the ending alone did to
        // the value.
        EXPECT_EQ(owner.value, ending.value) << ending.name;
        // The tween is over by now, so neither these kills nor the frames between them may raise a
        // count.
        tween.Kill(true);
        Step(60);
        tween.Kill();
        EXPECT_EQ(heard.completes, ending.completes) << ending.name;
        EXPECT_EQ(heard.kills, ending.kills) << ending.name;
        EXPECT_FALSE(tween.IsPlaying()) << ending.name;
    }
}

TEST_F(TweenTest, ATweenEndsSilentlyTheMomentItsOwnerIsDestroyed) {
    Holder& owner = MakeHolder();
    // A local rather than a field of the owner, so it can still be examined once the owner is
    // gone.
    float moved = 0;
    Heard heard;
    Tween(&owner, &moved, 10, 1).OnUpdate([&] { ++heard.updates; }).OnKill([&] { ++heard.kills; });
    Step(10);
    const float before = moved;
    const int updates = heard.updates;
    GetWorld().Destroy(&owner.Host());
    // Checked before another frame runs: the tween stops counting as soon as its owner is
    // destroyed, not at the next update.
    EXPECT_EQ(Tweens().Count(), 0) << "destruction marks at once";
    Step(10);
    EXPECT_EQ(moved, before);
    EXPECT_EQ(heard.updates, updates);
    EXPECT_EQ(heard.kills, 0);
}

TEST_F(TweenTest, AZeroLengthTweenCompletesAtTheNextUpdate) {
    Holder& owner = MakeHolder();
    Heard heard;
    // Building a tween of no length neither moves the value nor calls back. Both wait for the
    // update, so callers can still attach callbacks to the builder.
    Watched(owner, heard, 0);
    EXPECT_EQ(owner.value, 0);
    EXPECT_EQ(heard.completes, 0);
    Step();
    EXPECT_EQ(owner.value, 10);
    EXPECT_EQ(heard.completes, 1);
    EXPECT_EQ(heard.kills, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndAnEvenYoyoEndsWhereItBegan) {
    struct Case {
        int loops;
        LoopMode mode;
        double at;
        float expected;
    };
    // A pass lasts one second. Restart at 1.25 s is a quarter into pass two: 2.5. Yoyo runs that
    // pass backwards: 10 - 2.5 = 7.5. Three yoyo passes end going forward, at 10, and two end back
    // at 0. A negative count never ends: at 9.25 s, nine passes are done and the tenth runs
    // backwards.
    const Case cases[] = {
        {2, LoopMode::Restart, 1.25, 2.5f}, {2, LoopMode::Restart, 3, 10},    {3, LoopMode::Yoyo, 1.25, 7.5f},
        {3, LoopMode::Yoyo, 2.5, 5},        {3, LoopMode::Yoyo, 4, 10},       {2, LoopMode::Yoyo, 3, 0},
        {-1, LoopMode::Yoyo, 9.25, 7.5f},   {-1, LoopMode::Restart, 20.5, 5},
    };
    for (const Case& c : cases) {
        Holder& owner = MakeHolder();
        Heard heard;
        const TweenHandle tween = Watched(owner, heard).SetLoops(c.loops, c.mode);
        StepSeconds(c.at);
        EXPECT_NEAR(owner.value, c.expected, 1e-3) << c.loops << " loops at " << c.at;
        // With passes of one second, a tween of n loops plays for n seconds, so the loop count can
        // be compared with the time directly.
        EXPECT_EQ(tween.IsPlaying(), c.loops < 0 || c.at < c.loops) << c.loops << " loops at " << c.at;
        // This also stops the endless tweens before the next case. For those that have finished it
        // changes nothing.
        tween.Kill(true);
        if (c.loops < 0) {
            EXPECT_EQ(owner.value, 10) << "an endless tween completes at its far end";
        }
    }
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensWhileUnscaledOnesGoOn) {
    Holder& scaled = MakeHolder();
    Holder& unscaled = MakeHolder();
    Heard scaledHeard;
    Heard unscaledHeard;
    Watched(scaled, scaledHeard);
    Watched(unscaled, unscaledHeard).SetIgnoreTimeScale();
    // Set before the first frame, so the scaled tween has not moved at all when it is held.
    GetWorld().SetTimeScale(0);
    Step(30);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_NEAR(unscaled.value, 5, 1e-4);
    Step(30);
    EXPECT_EQ(unscaledHeard.completes, 1);
    EXPECT_EQ(scaledHeard.completes, 0);
    GetWorld().SetTimeScale(0.5f);
    // Sixty frames at half speed advance the scaled clock by 0.5 s, half the tween's length.
    Step(60);
    EXPECT_NEAR(scaled.value, 5, 1e-4);
}

TEST_F(TweenTest, ADelayLeavesTheValueAloneAndTheStartIsReadWhenItEnds) {
    Holder& owner = MakeHolder();
    float value = 1;
    const TweenHandle tween = Tween(&owner, &value, 3, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(15);
    EXPECT_EQ(value, 1);
    // A tween waiting out its delay already counts as playing.
    EXPECT_TRUE(tween.IsPlaying());
    value = 2;
    // The delay takes 30 of the 60 frames run in all, which leaves half the tween: from 2 to 3
    // that is 2.5. A start read when the tween was made would give 2.
    Step(45);
    EXPECT_NEAR(value, 2.5, 1e-4) << "from 2, read at the start";
}

TEST_F(TweenTest, APausedTweenStopsItsClockUntilResumed) {
    Holder& owner = MakeHolder();
    Heard heard;
    const TweenHandle tween = Watched(owner, heard);
    Step(15);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Longer than the whole tween, so a clock that kept running would have finished it by now.
    Step(120);
    EXPECT_NEAR(owner.value, 2.5, 1e-4);
    tween.Resume();
    EXPECT_TRUE(tween.IsPlaying());
    Step(15);
    EXPECT_NEAR(owner.value, 5, 1e-4);
}

TEST_F(TweenTest, ACurveEasesInPlaceOfANamedEase) {
    Holder& owner = MakeHolder();
    Heard heard;
    // The curve peaks at 1 halfway and returns to 0, so the tween must finish at its starting
    // value instead of being forced to 10.
    Watched(owner, heard).SetEase(Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}}));
    Step(30);
    EXPECT_NEAR(owner.value, 10, 1e-3);
    Step(30);
    EXPECT_EQ(owner.value, 0) << "the curve's value at the end";
}

TEST_F(TweenTest, CallbacksMayKillByIdOrTargetAndStartTweensDuringTheUpdate) {
    Holder& owner = MakeHolder();
    Holder& door = MakeHolder("door");
    std::vector<std::string> order;
    float byId = 0;
    float byText = 0;
    float byTarget = 0;
    float started = 0;
    int startedUpdates = 0;
    Heard targetHeard;
    // Having no length, this tween completes in the first update, so its callback runs while the
    // tweens made after it are still waiting for their turn.
    Tween(&owner, 0.0f, 1.0f, 0, [&](float) { order.push_back("first"); }).OnComplete([&] {
        // Kill returns how many tweens it ended. Without completing, byId stays at 0 and its
        // update callback is not heard.
        EXPECT_EQ(Tweens().Kill(TweenId(7)), 1);
        // Completing moves the value to its end and calls OnUpdate, which is how "byText" gets
        // into the order without a turn of its own.
        EXPECT_EQ(Tweens().Kill(TweenId("intro"), true), 1);
        EXPECT_EQ(Tweens().Kill(door, true), 1);
        Tween(&owner, &started, 1, 1).OnUpdate([&] { ++startedUpdates; });
    });
    Tween(&owner, &byId, 1, 1).SetId(7).OnUpdate([&] { order.push_back("byId"); });
    Tween(&owner, &byText, 1, 1).SetId("intro").OnUpdate([&] { order.push_back("byText"); });
    // Owner and target are different objects here: killing by door must find this tween though the
    // door does not own it.
    Tween(&owner, &byTarget, 1, 1).SetTarget(&door).OnComplete([&] { ++targetHeard.completes; }).OnKill([&] {
        ++targetHeard.kills;
    });
    Tween(&owner, 0.0f, 1.0f, 1, [&](float) { order.push_back("last"); });
    Step();
    EXPECT_THAT(order, ElementsAre("first", "byText", "last"))
        << "in the order made; one killed before its turn does not move, one killed completing jumps to its end";
    EXPECT_EQ(byId, 0);
    EXPECT_EQ(byText, 1);
    EXPECT_EQ(byTarget, 1);
    EXPECT_EQ(targetHeard.completes, 1);
    EXPECT_EQ(targetHeard.kills, 1);
    EXPECT_EQ(startedUpdates, 0) << "made during the update, it waits for the next";
    // The tween started inside the callback gets its first update now, exactly one.
    Step();
    EXPECT_EQ(startedUpdates, 1);
    EXPECT_GT(started, 0);
    // Tweens without an id are still running at this point, and an empty id must not match them.
    EXPECT_EQ(Tweens().Kill(TweenId()), 0) << "no id names nothing";
}

TEST_F(TweenTest, AStaleHandleIsHarmlessAndATweenNeedsAnOwner) {
    // A handle that was never given a tween accepts the same calls as a real one and does nothing.
    TweenHandle none;
    none.Kill(true);
    none.Pause();
    EXPECT_FALSE(none.IsPlaying());
    Holder& owner = MakeHolder();
    float value = 0;
    EXPECT_THROW(Tween(nullptr, &value, 1, 1), std::invalid_argument);
    const TweenHandle stale = Tween(&owner, &value, 1, 1);
    Relaunch();
    // Completing would set value to 1 if the handle still reached its tween; the 0 expected below
    // shows that it does not.
    stale.Kill(true);
    stale.Resume();
    EXPECT_FALSE(stale.IsPlaying());
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, AFailingSetterIsLoggedWithItsOwnerAndTheOtherTweensGoOn) {
    Holder& broken = MakeHolder("broken");
    Holder& fine = MakeHolder("fine");
    // Using an empty Ref is what makes this setter fail. Its tween is made first, so an error that
    // ended the whole update would keep the other one from moving.
    Tween(&broken, 0.0f, 1.0f, 1, [](float) { Ref<SceneObject>()->SetActive(false); });
    Tween(&fine, &fine.value, 1, 1);
    LogRecorder log;
    Step();
    // The message names the owner by its object and its component type, which leads the reader to
    // the tween at fault.
    EXPECT_TRUE(log.Has(Log::Level::Error, "broken (Holder)")) << log.All();
    EXPECT_GT(fine.value, 0);
}

}  // namespace
