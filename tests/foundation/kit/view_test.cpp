// Views and their show and hide animations: the order of the protocol, pending completions and the canvas switch.
#include <fstream>
#include <sstream>
#include <tuple>

#include "app/setup/game_types.h"
#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "foundation/kit/ui_system/view.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "foundation/kit/veltweens/ui_tweens.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

using namespace Bralkit::UiSystem;
using namespace Veltweens;

namespace {

/// Writes down its hooks; may hold its show at the start until told to go on.
class LoggedView : public View {
public:
    // Lists only what View describes. The log pointer, the hold switch and the held continuation
    // are plain members that a test sets or reads directly in code.
    static void Describe(Fields<LoggedView>& fields) { fields.Inherit<View>(); }
    // Not owned, and each hook writes through it unchecked, so it has to be set before the first
    // Show or Hide. MakeView does this.
    std::vector<std::string>* log = nullptr;
    bool holdShowStart = false;
    // The rest of a held show. Calling it goes on with the finish hook and the caller's callback,
    // and View::OnShowStart is skipped altogether.
    Callback heldContinuation;

protected:
    // Each hook writes its entry before handing over to View. As the base may run the next stage
    // inside the same call, logging afterwards would turn the order of the entries round.
    void OnShowStart(bool immediately, Callback continuation) override {
        log->push_back("show start");
        if (holdShowStart) {
            heldContinuation = continuation;
            return;
        }
        View::OnShowStart(immediately, continuation);
    }
    // The caller's callback is passed on to the base and not called here, so its note lands in the
    // log after "show finish".
    void OnShowFinish(bool immediately, Callback callback) override {
        log->push_back("show finish");
        View::OnShowFinish(immediately, callback);
    }
    void OnHideStart(bool immediately, Callback continuation) override {
        log->push_back("hide start");
        View::OnHideStart(immediately, continuation);
    }
    void OnHideFinish(bool immediately, Callback callback) override {
        log->push_back("hide finish");
        View::OnHideFinish(immediately, callback);
    }
};

class ViewTest : public GameTest {
protected:
    // The base call comes along so that the game's own test types stay registered beside
    // LoggedView.
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<LoggedView>("LoggedView");
    }
    void SetUp() override { Step(); }

    /// A fade of `seconds` on the group of an object of its own.
    VeltweenAnimation& MakeFade(const std::string& name, float seconds = 0.5f) {
        // The canvas group, its tween and the timeline share one object. `group` is overwritten on
        // each call, so a test with two fades has to keep the first group itself before making the
        // second.
        SceneObject& object = GetWorld().CreateObject(name);
        group = object.Add<CanvasGroup>();
        VeltweenCanvasGroup& fade = *object.Add<VeltweenCanvasGroup>();
        fade.duration = seconds;
        VeltweenAnimation& timeline = *object.Add<VeltweenAnimation>();
        // The timeline lasts exactly as long as its single tween, so the end of the fade is also
        // the end of the show or hide that plays it.
        timeline.duration = seconds;
        timeline.tweensInfos.push_back({0, &fade});
        return timeline;
    }
    // A null animation is allowed: the view then runs its whole protocol within the call. The
    // animation is usually a component on the fade's object, not on the view's, so destroying the
    // view leaves the timeline in place.
    LoggedView& MakeView(ViewAnimation* animation) {
        SceneObject& object = GetWorld().CreateObject("View");
        canvas = object.Add<Canvas>();
        LoggedView& view = *object.Add<LoggedView>();
        view.log = &log;
        view.viewAnimation = animation;
        view.canvas = canvas;
        // Lets the view switch its canvas on and off, which the tests read back through the
        // `canvas` member.
        view.handleCanvasState = true;
        return view;
    }
    /// A callback that writes `name` down, bound to the test's own object.
    Callback Note(const std::string& name) {
        // Made on first use and shared by all notes of a test. As it is an object apart from the
        // view, the callbacks stay bound after the view is destroyed.
        if (!_owner) _owner = &GetWorld().CreateObject("Owner");
        return Bind(_owner, [this, name] { log.push_back(name); });
    }

    std::vector<std::string> log;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;

private:
    SceneObject* _owner = nullptr;
};

TEST_F(ViewTest, WithoutAnAnimationAViewShowsAndHidesWithinTheCall) {
    LoggedView& view = MakeView(nullptr);
    // Switched off by hand, so that finding it on after Show proves that the view did it.
    canvas->SetEnabled(false);
    // Not asked to be immediate, yet with no animation to wait for, the start, the finish and the
    // callback all happen before Show returns.
    view.Show(false, Note("shown"));
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "show finish", "shown"}));
    EXPECT_TRUE(view.IsShown());
    EXPECT_TRUE(canvas->IsEnabled());
    log.clear();
    view.Hide(true, Note("hidden"));
    EXPECT_EQ(log, (std::vector<std::string>{"hide start", "hide finish", "hidden"}));
    EXPECT_FALSE(canvas->IsEnabled());

    // Shown once more so that the reset has something to undo. The log is cleared after it, so
    // anything found there later would come from ResetAnimation.
    view.Show(false);
    log.clear();
    view.ResetAnimation();
    EXPECT_TRUE(log.empty()) << "no hooks";
    EXPECT_FALSE(view.IsShown());
    EXPECT_FALSE(canvas->IsEnabled());

    // A start hook may hold the show; it goes on when the hook lets it.
    view.holdShowStart = true;
    // The log is still empty from the reset, so "show start" alone means that the show stopped
    // inside the hook: neither the finish nor the callback has run.
    view.Show(false, Note("shown"));
    EXPECT_TRUE(view.IsShown()) << "before anything is seen to move";
    EXPECT_EQ(log, std::vector<std::string>{"show start"});
    // Picks the show up where the hook left it. No frame is stepped, so the finish and the
    // callback run inside this call.
    view.heldContinuation();
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "show finish", "shown"}));

    CanvasGroup& pointers = *view.Host().Add<CanvasGroup>();
    view.raycaster = &pointers;
    // With a canvas group as the view's raycaster, switching it off clears the group's
    // blocksRaycasts flag.
    view.SetIsRaycasterEnabled(false);
    EXPECT_FALSE(pointers.blocksRaycasts);
}

TEST_F(ViewTest, ASingleTimelineShowsForwardAndHidesBackward) {
    VeltweenAnimation& fade = MakeFade("Fade");
    SingleTweenAnimation& animation = *fade.Host().Add<SingleTweenAnimation>();
    animation.tweenAnimation = &fade;
    LoggedView& view = MakeView(&animation);
    // Marks the moment the timeline puts on its end look, so the log shows where that falls
    // between the view's hooks.
    fade.onSetEndState.listeners.Add(&fade, [this] { log.push_back("end state"); });

    // An immediate show jumps to the end without a frame passing. The end look comes before "show
    // finish", so whoever is called back already finds alpha at 1.
    view.Show(true, Note("shown"));
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "end state", "show finish", "shown"}));
    EXPECT_EQ(group->alpha, 1);

    log.clear();
    view.Hide(false, Note("hidden"));
    EXPECT_TRUE(canvas->IsEnabled()) << "on until the hide has finished";
    // 15 frames are too few for the half-second fade, so only the start is logged. The 20 that
    // follow carry it past its end.
    Step(15);
    EXPECT_EQ(log, std::vector<std::string>{"hide start"});
    EXPECT_TRUE(canvas->IsEnabled());
    Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"hide start", "hide finish", "hidden"}));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(canvas->IsEnabled());

    // Shown twice, then turned back halfway: neither show calls back until the timeline next reaches its end.
    log.clear();
    view.Show(false, Note("first"));
    // The second show enters its start hook again and adds a completion of its own; it does not
    // take the place of the first.
    view.Show(false, Note("second"));
    Step(15);
    const float halfway = group->alpha;
    view.Hide(false, Note("hidden"));
    // One frame is enough to tell the two cases apart: a hide that began again from the fully
    // shown look would stand above the halfway alpha.
    Step();
    EXPECT_LT(group->alpha, halfway) << "turned back from where it stood";
    // Longer than the way back from halfway needs. The hide completes, while "first" and "second"
    // are missing from the log because the timeline went to its begin and not to its end.
    Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "show start", "hide start", "hide finish", "hidden"}));
    log.clear();
    // Arriving at the end settles all three shows in the order they were asked for. Each gets a
    // "show finish" of its own, directly followed by its callback.
    view.Show(true, Note("third"));
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "end state", "show finish", "first", "show finish", "second",
                                             "show finish", "third"}))
        << "the interrupted shows complete with the next arrival at the end";
}

TEST_F(ViewTest, ResettingDeliversEveryPendingCompletion) {
    VeltweenAnimation& fade = MakeFade("Fade");
    SingleTweenAnimation& animation = *fade.Host().Add<SingleTweenAnimation>();
    animation.tweenAnimation = &fade;
    LoggedView& view = MakeView(&animation);
    view.Show(false, Note("shown"));
    Step(10);
    // The show is cut off after 10 frames and the hide is given 2, so both completions are still
    // waiting when the reset comes.
    view.Hide(false, Note("hidden"));
    Step(2);
    // Drops the two start entries, leaving just what the reset itself delivers.
    log.clear();
    // The reset calls back for the show and then for the hide, though neither ran to its end.
    // Whoever waits on a view is therefore answered even when its animation is abandoned.
    view.ResetAnimation();
    EXPECT_EQ(log, (std::vector<std::string>{"show finish", "shown", "hide finish", "hidden"}));
    EXPECT_EQ(group->alpha, 0) << "the begin look, applied last";
    EXPECT_EQ(fade.CurrentState(), VeltweenState::BeginState);

    // A view destroyed during its show never calls back.
    view.Show(false, Note("lost"));
    // The owner of the note is still alive, so the silence comes from the view's end and not from
    // a callback that lost its object.
    GetWorld().Destroy(&view.Host());
    log.clear();
    // Longer than the whole fade, so a completion still waiting on the timeline would have come by
    // now.
    Step(40);
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewTest, TwoTimelinesEachPlayForwardAndAReshowPlaysAgain) {
    VeltweenAnimation& in = MakeFade("In");
    // Taken before the second MakeFade, which points `group` at the other object's canvas group.
    CanvasGroup& shownGroup = *group;
    VeltweenAnimation& out = MakeFade("Out");
    // Both timelines now drive the same alpha: `in` raises it from 0 to 1 and `out` lowers it from
    // 1 to 0. Hiding is thus a forward play of the second timeline, not a backward play of the
    // first.
    out.tweensInfos[0].tween->Host().Find<VeltweenCanvasGroup>()->target = &shownGroup;
    out.Host().Find<VeltweenCanvasGroup>()->startAlpha = 1;
    out.Host().Find<VeltweenCanvasGroup>()->endAlpha = 0;
    DoubleTweenAnimation& animation = *in.Host().Add<DoubleTweenAnimation>();
    animation.showAnimation = &in;
    animation.hideAnimation = &out;
    LoggedView& view = MakeView(&animation);
    // The two begin looks disagree, as `out` begins at alpha 1 and `in` at 0. Ending at 0 shows
    // that the show timeline is reset after the hide timeline.
    animation.ResetAnimation();
    EXPECT_EQ(shownGroup.alpha, 0) << "the show timeline's begin look comes last";

    view.Show(false, Note("shown"));
    // A little more than the half second of the fade, so the end is reached with frames to spare.
    StepSeconds(0.6);
    EXPECT_EQ(shownGroup.alpha, 1);
    view.Hide(false, Note("hidden"));
    StepSeconds(0.6);
    EXPECT_EQ(shownGroup.alpha, 0);
    // The hide stopped the show timeline. Left in its end state, it could count the next show as
    // already arrived and leave alpha at 0.
    EXPECT_EQ(in.CurrentState(), VeltweenState::None) << "stopped where it stood, at its end";

    log.clear();
    view.Show(false, Note("again"));
    // A single frame must move alpha off 0 but leave it below 0.1, which rules out both a jump to
    // the end and a show that does nothing.
    Step();
    EXPECT_GT(shownGroup.alpha, 0);
    EXPECT_LT(shownGroup.alpha, 0.1f) << "played again from its start, not left as the hide left it";
    EXPECT_EQ(log, std::vector<std::string>{"show start"});
    StepSeconds(0.6);
    EXPECT_EQ(shownGroup.alpha, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "show finish", "again"}));

    // Showing a shown view arrives again at once, with the look unchanged.
    log.clear();
    // The show timeline already stands at its end, so the view completes within a frame and does
    // not fade in a second time from 0.
    view.Show(false, Note("twice"));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"show start", "show finish", "twice"}));
    EXPECT_EQ(shownGroup.alpha, 1);

    // An immediate hide puts on the end look of `out`, alpha 0, and calls back inside the call.
    view.Hide(true, Note("at once"));
    EXPECT_EQ(shownGroup.alpha, 0);
    EXPECT_EQ(log.back(), "at once");
}

/// Screens of designer data, drawn: the game's types and interface vocabulary over the interface's picture fixture.
class ViewScreenTest : public UiTest {
protected:
    // The interface library builds its pieces from the game's components, so the game's full set
    // of types is registered here.
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
    void SetUp() override {
        UiTest::SetUp();
        // Copies the game's real Lua libraries into the test's content under the same paths, so
        // `require "interface"` in a test screen runs the shipped vocabulary. A change to those
        // libraries can therefore change these results.
        for (const char* name : {"palette", "interface", "tweens"}) {
            std::ifstream file(std::string(SHIFTWORK_CONTENT_FOLDER) + "/lib/" + name + ".lua");
            std::stringstream text;
            text << file.rdbuf();
            WriteContent(std::string("lib/") + name, text.str());
        }
    }
};

TEST_F(ViewScreenTest, AScreenWrittenWithTheInterfaceVocabularyFadesInAndItsCardPops) {
    // `screen` and `card` are two separate views: one sits on the canvas and fades, the other sits
    // on the panel and pops. The button's click names both, as hiding the screen does not hide the
    // card.
    WriteContent("screens/notice", R"(
        local ui = require "interface"
        local screen = ui.view { time = 0.3 }
        local card = ui.view { look = "pop", time = 0.3 }
        return ui.canvas { name = "Notice", view = screen, children = {
            ui.panel { name = "Shade", size = {1080, 1920}, color = "262B4599" },
            ui.panel { name = "Card", view = card, size = {800, 500}, radius = 40, color = "FFFFFF", shadow = true,
                       children = {
                ui.label { text = "READY?", size = 90, at = {0, 90}, outline = "1F4FA0" },
                ui.button { name = "Close", label = "OK", at = {0, -110}, size = {400, 160},
                            onClick = { call(screen, "Hide"), call(card, "Hide") } },
            } },
        } })");
    SceneObject& notice = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/notice"));
    SceneObject& card = *notice.FindChild("Card");
    View& screen = *notice.Find<View>();
    Canvas& canvas = *notice.Find<Canvas>();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(canvas.IsEnabled()) << "it starts hidden, its canvas off";
    EXPECT_EQ(notice.Find<CanvasGroup>()->alpha, 0);
    // The begin look of the pop is 0.6 of the full size in x and y. The same scale is expected
    // again once the card has been hidden.
    EXPECT_EQ(card.LocalScale(), Vec3(0.6f, 0.6f, 1));

    screen.Show(false);
    // The card has a view of its own and is shown by a call of its own; without it the screen
    // would fade in around a small card.
    card.Find<View>()->Show(false);
    EXPECT_TRUE(canvas.IsEnabled());
    // Eight frames fall inside the 0.3 seconds, so both animations are caught on their way. Twelve
    // more take them past the end.
    Step(8);
    const Image popping = Render();
    EXPECT_GT(card.LocalScale().x, 0.6f);
    EXPECT_LT(notice.Find<CanvasGroup>()->alpha, 1);
    Step(12);
    const Image shown = Render();
    std::cout << "notice: " << Save(popping, "view_notice_popping") << ", " << Save(shown, "view_notice_shown") << "\n";
    EXPECT_EQ(card.LocalScale(), Vec3(1));
    EXPECT_EQ(notice.Find<CanvasGroup>()->alpha, 1);
    // A spot of bare card beside its label and button. A card still partly transparent would let
    // the shade through and miss white by more than 8 in a channel.
    EXPECT_THAT(At(shown, {540, 800}), NearBytes(glm::u8vec4(255, 255, 255, 255), 8)) << "the card, fully shown";

    // Raised directly, without a pointer, so what is checked is the wiring of the click and not
    // the hit test.
    card.FindChild("Close")->Find<Button>()->onClick.Raise();
    // The view counts as hidden as soon as Hide is called, while its canvas stays on until the
    // animation has run out.
    EXPECT_FALSE(screen.IsShown());
    Step(25);
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_EQ(card.LocalScale(), Vec3(0.6f, 0.6f, 1));
}

TEST_F(ViewScreenTest, AViewGoesToOnePieceAndACanvasOnlyFades) {
    // Each row is a content path, a screen that breaks one rule, and a part of the message
    // expected. The first puts the pop on the canvas itself, the second gives one view to two
    // panels.
    for (const auto& [path, lua, error] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"screens/popping", R"(local ui = require "interface"
                return ui.canvas { view = ui.view { look = "pop" } })",
              "give the pop to a piece inside it"},
             {"screens/shared", R"(local ui = require "interface"
                local view = ui.view {}
                return ui.canvas { children = { ui.panel { view = view }, ui.panel { view = view } } })",
              "a view is given to one piece only"},
         }) {
        WriteContent(path, lua);
        // Made anew for each screen and before its load, so the error of the first screen cannot
        // pass for that of the second.
        LogRecorder recorder;
        EXPECT_EQ(GetWorld().Assets().Load<Template>(path), nullptr) << path;
        EXPECT_TRUE(recorder.Has(Log::Level::Error, error)) << recorder.All();
    }
}

}  // namespace
