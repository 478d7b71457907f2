// Timelines of delayed tweens, and what the target tweens move.
#include "foundation/kit/veltweens/veltween_animation.h"
#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/veltweens/material_tweens.h"
#include "foundation/kit/veltweens/pose_tweens.h"
#include "foundation/kit/veltweens/ui_tweens.h"
#include "support/game_test.h"

using namespace Veltweens;

namespace {

// Timelines are driven in two ways here: SetTime jumps to an exact moment, and Step runs real
// frames of 1/60 s. MakeTimeline and AddSlide put each component on its own object and hook its
// begin and end events to one shared list, so a test can compare the order in which a timeline and
// its tweens fire.
class VeltweenAnimationTest : public GameTest {
protected:
    void SetUp() override { Step(); }

    /// A timeline on an object of its own; its events are counted and their order kept.
    VeltweenAnimation& MakeTimeline(float duration) {
        VeltweenAnimation& timeline = *GetWorld().CreateObject("Timeline").Add<VeltweenAnimation>();
        timeline.duration = duration;
        Watch(timeline.onSetBeginState, "timeline begin", timeline);
        Watch(timeline.onSetEndState, "timeline end", timeline);
        return timeline;
    }
    /// A tween that moves its own object along x from 0 to 1.
    VeltweenPosition& AddSlide(VeltweenAnimation& timeline, float delay, float duration, const std::string& name) {
        VeltweenPosition& slide = *GetWorld().CreateObject(name).Add<VeltweenPosition>();
        slide.duration = duration;
        slide.endPosition = {1, 0, 0};
        // The timeline keeps a pointer to the tween, which lives on another object and can be
        // destroyed before the timeline. Its duration is not widened to fit the entry, so a test
        // must choose one that covers delay plus duration.
        timeline.tweensInfos.push_back({delay, &slide});
        Watch(slide.onSetBeginState, name + " begin", slide);
        Watch(slide.onSetEndState, name + " end", slide);
        return slide;
    }
    // The name is taken by value and copied into the listener, because the callers pass
    // temporaries and the listener runs long after this call. The subscription that Add returns is
    // dropped here, which leaves the listener in place.
    void Watch(WiredEvent& event, std::string name, const Component& owner) {
        event.listeners.Add(&owner, [this, name] { events.push_back(name); });
    }
    // As a slide runs from 0 to 1, this position is also the factor the tween last applied.
    static float X(const Component& tween) { return tween.Host().LocalPosition().x; }

    // One list for all watched components, in firing order. Tests clear it after their setup so
    // that only the events under test are compared.
    std::vector<std::string> events;
};

TEST_F(VeltweenAnimationTest, AnEntryStartsAfterItsDelayAndEndsByItself) {
    VeltweenAnimation& timeline = MakeTimeline(2);
    VeltweenPosition& slide = AddSlide(timeline, 1, 0.5f, "slide");
    // The delay is 1 s, so at 0.9 s the slide has not begun.
    timeline.SetTime(0.9f);
    EXPECT_EQ(X(slide), 0);
    EXPECT_EQ(slide.CurrentState(), VeltweenState::None) << "held at its start";
    // 1.2 s less the delay is 0.2 s of the slide's own time, and 0.2 of its 0.5 s is a factor of
    // 0.4.
    timeline.SetTime(1.2f);
    EXPECT_FLOAT_EQ(slide.CurrentTime(), 0.2f);
    EXPECT_FLOAT_EQ(X(slide), 0.4f);
    // The slide's own time would be 0.6 s, past its 0.5 s, so it ends while the timeline still has
    // 0.4 s to go.
    timeline.SetTime(1.6f);
    EXPECT_EQ(slide.CurrentState(), VeltweenState::EndState);
    EXPECT_EQ(X(slide), 1);
    EXPECT_EQ(events, std::vector<std::string>{"slide end"});
    EXPECT_EQ(timeline.CurrentState(), VeltweenState::PlayedForward);
}

TEST_F(VeltweenAnimationTest, ItEndsAfterItsTweensAtItsOwnScaledPace) {
    VeltweenAnimation& timeline = MakeTimeline(2);
    // At double pace the 2 s timeline needs 60 frames of 1/60 s.
    timeline.timeScale = 2;
    AddSlide(timeline, 0, 1, "first");
    AddSlide(timeline, 1, 1, "second");
    timeline.PlayForwardFromStart();
    // Anything recorded by the jump to the start is dropped, so that the list below holds only
    // what the frames fire.
    events.clear();
    // 58 frames reach about 1.93 s, just short of the end. The 3 frames after them pass 2 s even
    // if the sum of the steps falls slightly short.
    Step(58);
    EXPECT_EQ(timeline.CurrentState(), VeltweenState::PlayedForward);
    Step(3);
    EXPECT_EQ(timeline.CurrentState(), VeltweenState::EndState)
        << "after 1 s of frames, give or take the sum's rounding";
    // The last frame's overshoot is dropped, so the time is exactly the duration.
    EXPECT_EQ(timeline.CurrentTime(), 2);
    // The second tween and the timeline both end at 2 s; the tween is reported first because the
    // timeline ends after its entries.
    EXPECT_EQ(events, (std::vector<std::string>{"first end", "second end", "timeline end"}));
}

TEST_F(VeltweenAnimationTest, BeginStateFiresEachTweenNotAlreadyThereThenItsOwn) {
    VeltweenAnimation& timeline = MakeTimeline(1);
    VeltweenPosition& moved = AddSlide(timeline, 0, 1, "moved");
    VeltweenPosition& resting = AddSlide(timeline, 0, 1, "resting");
    timeline.SetTime(0.5f);
    // This tween is put back by itself, so the timeline finds one entry to rewind and one already
    // at its start.
    resting.SetBeginState();
    events.clear();
    timeline.SetBeginState();
    EXPECT_EQ(events, (std::vector<std::string>{"moved begin", "timeline begin"}));
    EXPECT_EQ(X(moved), 0);
    events.clear();
    timeline.SetBeginState();
    EXPECT_TRUE(events.empty()) << "nothing fires in the begin state";

    // A destroyed entry is passed over.
    GetWorld().Destroy(&moved.Host());
    // The frame runs between the destruction and the next use of the timeline. The entry itself is
    // never taken out of tweensInfos, so the timeline has to cope with it.
    Step();
    timeline.SetEndState();
    EXPECT_EQ(events, (std::vector<std::string>{"resting end", "timeline end"}));
}

TEST_F(VeltweenAnimationTest, ANewTimelineStandsATenthIn) {
    VeltweenAnimation& timeline = MakeTimeline(1);
    VeltweenPosition& slide = AddSlide(timeline, 0, 1, "slide");
    // Playing without a rewind keeps the time a new timeline starts with, 0.1 s.
    // PlayForwardFromStart would begin at 0 instead.
    timeline.PlayForward();
    EXPECT_EQ(X(slide), 0) << "the first step comes with the next frame";
    Step();
    EXPECT_FLOAT_EQ(timeline.CurrentTime(), 0.1f + 1.0f / 60);
    EXPECT_FLOAT_EQ(X(slide), 0.1f + 1.0f / 60);

    VeltweenAnimation& rewound = MakeTimeline(1);
    VeltweenPosition& back = AddSlide(rewound, 0, 1, "back");
    // Played backward from 0.1 s, the first frame leaves about 0.083 s.
    rewound.PlayBackward();
    Step();
    EXPECT_FLOAT_EQ(X(back), 0.1f - 1.0f / 60);
    // With the frame above this makes 7 frames, about 0.117 s, which is more than the 0.1 s there
    // was to rewind.
    Step(6);
    EXPECT_EQ(rewound.CurrentState(), VeltweenState::BeginState);
    EXPECT_EQ(X(back), 0);
}

TEST_F(VeltweenAnimationTest, PlayingAFinishedTimelineFiresItsEndAgainWithoutMovingItsTweens) {
    VeltweenAnimation& timeline = MakeTimeline(0.5f);
    VeltweenPosition& slide = AddSlide(timeline, 0, 0.5f, "slide");
    // This jump also brings the slide to its end state, so the later play has nothing left to
    // move.
    timeline.SetEndState();
    int ends = 0;
    // This listener is added after the first end, so it counts only the ends caused by playing
    // again. Its subscription is kept, because Cancel needs it.
    Subscription once = timeline.onSetEndState.listeners.Add(&timeline, [&] { ++ends; });
    events.clear();
    // A timeline differs here from a plain tween, for which a forward request from the end does
    // nothing. The timeline plays again and reports its end on the next frame, not within this
    // call.
    timeline.PlayForward();
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(events, std::vector<std::string>{"timeline end"}) << "the tweens stay in their end state";
    EXPECT_EQ(X(slide), 1);
    once.Cancel();
    timeline.PlayForward();
    Step();
    EXPECT_EQ(ends, 1) << "a removed listener is not called";
    // The fixture's own listener is still attached and has heard both ends, so Cancel removed just
    // the one listener.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(VeltweenAnimationTest, ItAdvancesOnlyWhileItsObjectIsActiveAndEndlessOnesNeverEnd) {
    VeltweenAnimation& timeline = MakeTimeline(1);
    AddSlide(timeline, 0, 1, "slide");
    timeline.PlayForwardFromStart();
    Step(6);
    const float reached = timeline.CurrentTime();
    timeline.Host().SetActive(false);
    Step(6);
    EXPECT_EQ(timeline.CurrentTime(), reached);
    // Nothing is called to resume: the timeline kept its playing state and its time while
    // inactive. Six frames of 1/60 s then add 0.1 s.
    timeline.Host().SetActive(true);
    Step(6);
    EXPECT_NEAR(timeline.CurrentTime(), reached + 0.1f, 1e-4f);

    VeltweenAnimation& endless = MakeTimeline(1);
    // With this set, running past the duration of 1 s does not end the timeline, and its entries
    // go on receiving time.
    endless.useInfinityTime = true;
    VeltweenPosition& looping = AddSlide(endless, 0, 1, "looping");
    looping.loopType = LoopType::Loop;
    VeltweenPosition& once = AddSlide(endless, 0, 1, "once");
    endless.PlayForwardFromStart();
    StepSeconds(2.5);
    EXPECT_EQ(endless.CurrentState(), VeltweenState::PlayedForward);
    // 2.5 s on a loop of 1 s is two full passes and a half. The tolerance of 0.02 is a little more
    // than one frame.
    EXPECT_NEAR(X(looping), 0.5f, 0.02f) << "a looping tween keeps looping";
    EXPECT_EQ(once.CurrentState(), VeltweenState::EndState);
}

TEST_F(VeltweenAnimationTest, ClampedTargetsStayWithinTheirValuesWhereUnclampedOnesOvershoot) {
    SceneObject& object = GetWorld().CreateObject("Panel");
    object.Add<UiRect>();
    CanvasGroup& group = *object.Add<CanvasGroup>();
    UiImage& image = *object.Add<UiImage>();
    DropShadow& shadow = *object.Add<DropShadow>();
    // No target is set, so the tween has to find the CanvasGroup beside it; the group is therefore
    // added first.
    VeltweenCanvasGroup& fade = *object.Add<VeltweenCanvasGroup>();
    fade.SetBeginState();
    EXPECT_EQ(group.alpha, 0) << "found on its own object";
    fade.SetEndState();
    EXPECT_EQ(group.alpha, 1);

    // The curve peaks at 1.4 in the middle, so each tween below gets a factor above 1 at half its
    // time.
    const Curve overshoot = Curve::Smooth({{0, 0}, {0.5f, 1.4f}, {1, 1}});
    VeltweenScale& grow = *object.Add<VeltweenScale>();
    grow.endScale = Vec3(1);
    VeltweenUIColor& tint = *object.Add<VeltweenUIColor>();
    tint.startColor = Colors::Black;
    tint.endColor = Colors::White;
    VeltweenUIShadow& glow = *object.Add<VeltweenUIShadow>();
    glow.startColor = Colors::Clear;
    glow.endColor = Colors::Black;
    for (Veltween* tween : std::vector<Veltween*>{&fade, &grow, &tint, &glow}) {
        tween->easingMethod = EasingMethod::Curve;
        tween->currentCurve = overshoot;
        // The fade was left in its end state above; this starts all four from the same place
        // before the jump to the peak.
        tween->SetBeginState();
        tween->SetTime(0.5f);
    }
    EXPECT_EQ(group.alpha, 1);
    // Scale takes the factor as it is, 1.4 times the end value of 1. Alpha and the two colors are
    // held at their limits instead.
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.4f);
    EXPECT_EQ(image.color, Colors::White);
    EXPECT_EQ(shadow.color, Colors::Black);
}

TEST_F(VeltweenAnimationTest, RotationsTurnAsTheirTypeSays) {
    SceneObject& object = GetWorld().CreateObject("Wheel");
    VeltweenRotation& turn = *object.Add<VeltweenRotation>();
    turn.endRotation = {0, 90, 0};
    // For a quarter turn both types pass through the same 45 degrees; they part only for larger
    // angles, as the cases below show.
    for (const auto type : {RotationTween::RotationType::Default, RotationTween::RotationType::Euler}) {
        turn.rotationType = type;
        turn.SetBeginState();
        turn.SetTime(0.5f);
        EXPECT_NEAR(Angle(object.LocalRotation(), AngleAxis(45, Axes::Up)), 0, 1e-3f) << static_cast<int>(type);
    }
    turn.rotationType = RotationTween::RotationType::Default;
    // As a quaternion, a turn of 360 degrees is the negative of no rotation. A plain halfway sum
    // of the two would be zero, and scaling that to unit length would give NaN.
    turn.endRotation = {0, 360, 0};
    turn.SetBeginState();
    turn.SetTime(0.5f);
    const Quat halfway = object.LocalRotation();
    EXPECT_FALSE(std::isnan(halfway.w)) << "a whole turn blends to the same rotation, not to nothing";
    EXPECT_NEAR(Angle(halfway, NoRotation), 0, 1e-3f);

    turn.rotationType = RotationTween::RotationType::Euler;
    // The angle itself is blended, so halfway is 135 degrees. A blend along the shortest arc would
    // go the other way and show -45.
    turn.endRotation = {0, 270, 0};
    turn.SetBeginState();
    turn.SetTime(0.5f);
    EXPECT_NEAR(Angle(object.LocalRotation(), AngleAxis(135, Axes::Up)), 0, 1e-3f) << "Euler angles turn the long way";

    VeltweenRigidbodyRotation& crane = *GetWorld().CreateObject("Crane").Add<VeltweenRigidbodyRotation>();
    Body& body = *crane.Host().Add<Body>();
    crane.target = &body;
    crane.space = Space::World;
    crane.endRotation = {0, 90, 0};
    // The rotation is read back with no frame in between, so the end state has to reach the body's
    // object within this call.
    crane.SetEndState();
    EXPECT_NEAR(Angle(body.Host().Rotation(), AngleAxis(90, Axes::Up)), 0, 1e-3f);
}

TEST_F(VeltweenAnimationTest, InterfaceTweensMoveRectanglesThatLayoutPlaces) {
    SceneObject& canvas = GetWorld().CreateObject("Canvas");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    SceneObject& panel = GetWorld().CreateObject("Panel", &canvas);
    UiRect& rect = *panel.Add<UiRect>();
    rect.SetAnchor({0.5f, 0.5f});

    VeltweenUIPosition& slide = *panel.Add<VeltweenUIPosition>();
    slide.startPosition = {0, -2000, 0};
    slide.endPosition = {0, -700, 5};
    slide.SetEndState();
    // The x and y values go to the rectangle's own position at once.
    EXPECT_EQ(rect.position, Vec2(0, -700)) << "from its anchors, as designer data places it";
    // The depth is checked on the object after a frame, once layout has placed the panel.
    Step();
    EXPECT_EQ(panel.LocalPosition().z, 5);

    // The point is given in the canvas's space and converted, so the expected place follows the
    // canvas wherever it stands.
    const Vec3 corner = canvas.TransformPoint({200, 300, 0});
    slide.space = Space::World;
    slide.startPosition = corner;
    slide.SetBeginState();
    Step();
    EXPECT_NEAR(glm::distance(panel.Position(), corner), 0, 1e-3f) << "its pivot comes to the world point";

    // Edges inward from the anchors of a stretched rectangle: left 10, top 20, right 30, bottom 40, then the pivot.
    SceneObject& bar = GetWorld().CreateObject("Bar", &canvas);
    UiRect& stretched = *bar.Add<UiRect>();
    stretched.Stretch();
    VeltweenUIRectTransform& edges = *bar.Add<VeltweenUIRectTransform>();
    // Equal pivots at both ends keep the pivot out of the blend, so only the four edges decide the
    // result.
    edges.startPivot = edges.endPivot = {0.5f, 0.5f};
    // endPosition carries the left and top insets and endSize the right and bottom ones; with
    // stretched anchors these are distances, not a place and a size.
    edges.endPosition = {10, 20, 0};
    edges.endSize = {30, 40};
    edges.SetEndState();
    Step();
    const Rect& area = canvas.Find<UiRect>()->GetRect();
    // The rectangle's own bounds are relative to its pivot, so the local position is added to
    // compare them with the canvas's bounds. The y axis points up, which makes the top edge max.y
    // less its inset.
    const Vec2 center = Vec2(bar.LocalPosition());
    EXPECT_NEAR(center.x + stretched.GetRect().min.x, area.min.x + 10, 1e-3f);
    EXPECT_NEAR(center.y + stretched.GetRect().max.y, area.max.y - 20, 1e-3f);
    EXPECT_NEAR(center.x + stretched.GetRect().max.x, area.max.x - 30, 1e-3f);
    EXPECT_NEAR(center.y + stretched.GetRect().min.y, area.min.y + 40, 1e-3f);
}

TEST_F(VeltweenAnimationTest, MaterialTweensChangeTheSharedMaterialOrEachRenderersOwnProperties) {
    WriteContent("materials/beacon", R"(return Material { kind = "unlit", color = "FF0000" })");
    MaterialAsset& beacon = *GetWorld().Assets().Load<MaterialAsset>("materials/beacon");
    SceneObject& object = GetWorld().CreateObject("Lamp");
    MeshRenderer& lamp = *object.Add<MeshRenderer>();
    MeshRenderer& spare = *GetWorld().CreateObject("Spare").Add<MeshRenderer>();

    VeltweenMaterialColor& blink = *object.Add<VeltweenMaterialColor>();
    blink.material = &beacon;
    blink.startColor = Colors::Black;
    blink.endColor = Colors::White;
    blink.SetTime(0.5f);
    // Halfway from black to white is 0.5 in each color channel, while alpha is 1 at both ends. The
    // value is read from the shared material, so its other users would see it too.
    EXPECT_EQ(std::get<Color>(*beacon.Shared()->Properties().Find("color")), Color(0.5f, 0.5f, 0.5f, 1));

    VeltweenShaderFloat& glow = *object.Add<VeltweenShaderFloat>();
    glow.renderers = {&lamp, &spare};
    glow.propertyName = "glow";
    glow.endParam = 4;
    VeltweenShaderColor& tint = *object.Add<VeltweenShaderColor>();
    tint.renderers = {&lamp};
    tint.propertyName = "tint";
    tint.endColor = Colors::Black;
    // The second renderer goes away while the tween still lists it; the tween must pass over it
    // and still write to the lamp.
    GetWorld().Destroy(&spare.Host());
    Step();
    // A quarter of the way to 4 is 1.
    glow.SetTime(0.25f);
    tint.SetEndState();
    EXPECT_EQ(std::get<float>(*lamp.Properties().Find("glow")), 1);
    EXPECT_EQ(std::get<Color>(*lamp.Properties().Find("tint")), Colors::Black);
    // Find returns null for a name that was never set: the shader tweens wrote to the renderer and
    // left the shared material alone.
    EXPECT_EQ(beacon.Shared()->Properties().Find("glow"), nullptr);
}

TEST_F(VeltweenAnimationTest, ATimelineWrittenInDataPlaysFromAWiredCall) {
    // The plain Veltween serves as a timer: it plays on awake, ends after 0.1 s and calls the
    // timeline through its wired end event. The lift names the arm as its target, while the rise
    // names none and moves the gate it sits on. The parts are locals so that the component list,
    // the timeline's entries and the call can refer to the same ones.
    WriteContent("props/gate", R"(
        local arm = object { name = "Arm" }
        local lift = VeltweenRotation { target = arm, duration = 0.5, endRotation = {0, 0, 80},
                                        easingMethod = "EaseOut", easingType = "Cubic" }
        local rise = VeltweenRigidbodyPosition { duration = 0.25, endPosition = {0, 1, 0} }
        local open = VeltweenAnimation { duration = 0.75, tweensInfos = { { tween = lift }, { delay = 0.5, tween = rise } } }
        return object { name = "Gate", components = { Body { kinematic = true }, lift, rise, open,
                                                      Veltween { duration = 0.1, playOnAwake = true,
                                                                 onSetEndState = { call(open, "PlayForwardFromStart") } } },
                        children = { arm } })");
    SceneObject& gate = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("props/gate"));
    VeltweenAnimation& open = *gate.Find<VeltweenAnimation>();
    // The timer takes 0.1 s and the timeline 0.75 s, its second tween running from 0.5 to 0.75 s,
    // so all is done by about 0.85 s.
    StepSeconds(1);
    EXPECT_EQ(open.CurrentState(), VeltweenState::EndState);
    EXPECT_NEAR(Angle(gate.FindChild("Arm")->LocalRotation(), AngleAxis(80, Axes::Forward)), 0, 1e-3f);
    EXPECT_EQ(gate.LocalPosition(), Vec3(0, 1, 0));
}

}  // namespace
