// The level's countdown and the HUD's display of it: the start value, the count in scaled time, pausing, when the
// timer applies at all, and the four digits and the fill as the time runs out.
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/game_settings.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "presentation/screens/level_timer_view.h"
#include "presentation/screens/timer_number.h"
#include "support/game_test.h"

namespace {

using Core::LevelSystem::LevelTimerHandler;
using ScreenSystem::LevelTimerView;
using ScreenSystem::TimerNumber;

// Runs the countdown and its display against stepped frames. A test sets the shared timing
// settings first and then makes a handler, whose start value is worked out from them. The display
// tests also build a view, bind it with InitializeTimer and start view and timer separately; the
// view then follows the handler's time and flips its digits. Expected values come from the elapsed
// time, with a tolerance of about one frame where the count is running.
class LevelTimer : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // In order: timer on, index of the first timed level, time modifier. Levels are timed from
        // index 0 on, with their time unchanged.
        Timing() = {true, 0, 1};
    }
    // Returned by reference, so a write through it changes the settings that the handlers read.
    static Core::GameSettings::TimerData& Timing() { return Core::GameSettings::Instance().timerData; }

    LevelTimerHandler& Handler(float seconds) {
        SceneObject& object = GetWorld().CreateObject("Level");
        // Inactive while the time is filled in, so the handler wakes with the value the test asked
        // for.
        object.SetActive(false);
        object.Add<LevelTimerHandler>()->timer = seconds;
        object.SetActive(true);
        return *object.Find<LevelTimerHandler>();
    }

    /// A view with four digits that flip in 0.1 s, a fill, and a lose-time animation.
    LevelTimerView& View() {
        World& world = GetWorld();
        SceneObject& object = world.CreateObject("Timer");
        // Woken at the end, when the digits, the fill and the animation are all in place.
        object.SetActive(false);
        auto* view = object.Add<LevelTimerView>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& digit = world.CreateObject("Digit", &object);
            auto* number = digit.Add<TimerNumber>();
            number->firstNumber = digit.Add<Text>();
            number->secondNumber = world.CreateObject("Incoming", &digit).Add<Text>();
            number->changeAnimation = digit.Add<Veltweens::VeltweenAnimation>();
            number->changeAnimation->duration = 0.1f;
            // Pushed from left to right, two digits of minutes and then two of seconds, which is
            // the order Shown reads them in.
            view->timerNumbers.push_back(number);
        }
        view->timerImage = object.Add<UiImage>();
        view->loseTimeAnimation = world.CreateObject("LoseTime", &object).Add<Veltweens::VeltweenAnimation>();
        view->loseTimeAnimation->duration = 0.2f;
        object.SetActive(true);
        view->loseTimeAnimation->onSetEndState.listeners.Add(view, [this] { ++loseTimeEnds; }).Release();
        return *view;
    }

    static std::string Shown(const LevelTimerView& view) {
        std::string shown;
        for (const Ref<TimerNumber>& number : view.timerNumbers) shown += number->firstNumber->text;
        // Four one-character texts 0, 1, 0, 2 become 01:02. With fewer than two characters in all,
        // the insert would throw.
        return shown.insert(2, ":");
    }

    int loseTimeEnds = 0;
};

TEST_F(LevelTimer, TheCountdownStartsAtTheDesignersTimeTimesTheModifierAndRunsOnPastZero) {
    struct Case {
        float timer;
        float modify;
        float start;
    };
    // The start value is the timer times the modifier, but not below zero: 90 * 0.5 = 45, while 20
    // * -2 = -40 becomes 0.
    for (const Case& c : {Case{90, 0.5f, 45}, Case{20, 1, 20}, Case{20, 0, 0}, Case{20, -2, 0}}) {
        SCOPED_TRACE(c.modify);
        Timing().levelTimeModify = c.modify;
        EXPECT_FLOAT_EQ(Handler(c.timer).CurrentTimerValue(), c.start);
    }
    Timing().levelTimeModify = 1;
    LevelTimerHandler& timer = Handler(1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(timer.CurrentTimerValue(), 1) << "not before StartTimer";
    timer.StartTimer();
    StepSeconds(0.5);
    EXPECT_NEAR(timer.CurrentTimerValue(), 0.5, 0.02);
    timer.Pause();
    StepSeconds(1);
    EXPECT_NEAR(timer.CurrentTimerValue(), 0.5, 0.02) << "a tutorial holds it";
    timer.Unpause();
    StepSeconds(1);
    // One more second from 0.5 gives -0.5, as the count is not held at zero.
    EXPECT_NEAR(timer.CurrentTimerValue(), -0.5, 0.02);
    timer.StopTimer();
    StepSeconds(1);
    EXPECT_NEAR(timer.CurrentTimerValue(), -0.5, 0.02);
}

TEST_F(LevelTimer, TimeIsLeftWheneverTheTimerDidNotApplyToTheLevelJustPlayed) {
    struct Case {
        const char* name;
        bool useTimer;
        int startLevelIndex;
        float timer;
        float modify;
        bool runOut;
        bool timeLeft;
    };
    // A designer's time of 0 makes the level untimed, so time counts as left. A modifier of 0 on
    // 10 s is a timed level that starts with nothing, so none is left even before it runs.
    for (const Case& c : std::initializer_list<Case>{
             {"time left", true, 0, 10, 1, false, true},
             {"time up", true, 0, 10, 1, true, false},
             {"the timer switched off", false, 0, 10, 1, true, true},
             {"a level before the first timed one", true, 5, 10, 1, true, true},
             {"the level just played is the first timed one", true, 4, 10, 1, true, false},
             {"a level without time", true, 0, 0, 1, true, true},
             {"a modifier of 0 leaves no time", true, 0, 10, 0, false, false},
         }) {
        SCOPED_TRACE(c.name);
        Timing() = {c.useTimer, c.startLevelIndex, c.modify};
        // The level is played at index 4 and judged after the index has moved to 5. With a first
        // timed index of 5 the timer must still count as not applied, because 4 is below 5.
        Statistics::Instance().LevelIndex().Set(4);
        LevelTimerHandler& timer = Handler(c.timer);
        timer.StartTimer();
        if (c.runOut) StepSeconds(11);
        Statistics::Instance().LevelIndex().Set(5);  // completion has advanced it
        EXPECT_EQ(timer.IsTimeLeft(), c.timeLeft);
    }
    Timing() = {true, 5, 1};
    Statistics::Instance().LevelIndex().Set(4);
    EXPECT_FALSE(LevelTimerHandler::CanUseLevelTimer(-1));
    EXPECT_TRUE(LevelTimerHandler::CanUseLevelTimer(5));
}

TEST_F(LevelTimer, TheViewShowsWholeSecondsRoundedUpAndEmptiesAsTimeRunsOut) {
    LevelTimerHandler& timer = Handler(61.5f);
    LevelTimerView& view = View();
    view.InitializeTimer(timer);
    EXPECT_EQ(Shown(view), "01:01") << "truncated when bound";
    EXPECT_FLOAT_EQ(view.timerImage->fillAmount, 1);
    view.StartTimer();
    timer.StartTimer();
    // Ten frames, about 0.17 s, outlast the 0.1 s flip, so the first text of each digit holds the
    // new number: 61.5 - 0.17 = 61.33, rounded up to 62.
    Step(10);
    EXPECT_EQ(Shown(view), "01:02") << "rounded up from the first frame on";
    // About 1.77 s in all leave 59.73 s, which rounds up to 60 and shows as a full minute.
    StepSeconds(1.6);
    EXPECT_EQ(Shown(view), "01:00");
    EXPECT_NEAR(view.timerImage->fillAmount, (61.5 - 1.77) / 61.5, 0.01);

    // Runs about 1.3 s past zero, well over the 0.2 s of the lose-time animation. The extra second
    // further down would expose a replay.
    StepSeconds(61);
    EXPECT_EQ(Shown(view), "00:00");
    EXPECT_FLOAT_EQ(view.timerImage->fillAmount, 0);
    EXPECT_FALSE(view.IsUpdating());
    StepSeconds(1);
    EXPECT_EQ(loseTimeEnds, 1) << "the lose-time animation plays once";
}

TEST_F(LevelTimer, ALevelThatStartsWithNoTimeShowsAnEmptyFill) {
    // 30 * 0 = 0, so the share of time left would be zero divided by zero.
    Timing().levelTimeModify = 0;
    LevelTimerHandler& timer = Handler(30);
    LevelTimerView& view = View();
    view.InitializeTimer(timer);
    EXPECT_EQ(Shown(view), "00:00");
    EXPECT_FLOAT_EQ(view.timerImage->fillAmount, 0);
    view.StartTimer();
    timer.StartTimer();
    Step(3);
    EXPECT_FLOAT_EQ(view.timerImage->fillAmount, 0) << "no 0 / 0";
    EXPECT_FALSE(view.IsUpdating());
}

}  // namespace
