// The debug console: the entry-code prompt, rows by their markers, touches the panel takes from the game, values
// read again when the options object says so, and the panel on real pixels.
#include "engine/console/console.h"

#include <gmock/gmock.h>

#include "engine/console/console_options.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_raycaster.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/scene/component.h"
#include "support/world_test.h"

namespace {

using Type = PlatformEvent::Type;

// Typed one character at a time by tapping the control of that name, so it may hold only digits
// that the prompt has keys for.
constexpr const char* Code = "4242";

/// Options with a row of every kind; their values live here, where a test can change them behind the console.
class TestOptions final : public ConsoleOptions {
public:
    int count = 4;
    float speed = 1.5f;
    bool debug = false;
    int quality = 1;
    int level = 7;
    int resets = 0;
    // Lets a test run code from inside the action, while the console is still handling the press.
    std::function<void()> onReset;

    // The lambdas capture `this`, so the rows can be used only while this object lives.
    void DescribeRows(ConsoleRows& rows) override {
        rows.Action("Reset", {.sort = 1}, [this] {
            ++resets;
            if (onReset) onReset();
        });
        rows.Int(
            "Count", {.category = "Game", .increment = 2, .minimum = 0, .maximum = 10}, [this] { return count; },
            [this](int value) { count = value; });
        // The row is shown as "Top speed", but the tests find its controls and value by the name
        // "Speed".
        rows.Float(
            "Speed", {.category = "Tuning", .displayName = "Top speed", .increment = 0.25f}, [this] { return speed; },
            [this](float value) { speed = value; });
        // Given a getter and no setter, the row is read-only.
        rows.Int("Level", {.category = "Game"}, [this] { return level; });
        rows.Bool(
            "Debug", {.category = "Tuning"}, [this] { return debug; }, [this](bool value) { debug = value; });
        // The value is an index into the list of choices, so the initial 1 stands for "Medium".
        rows.Choice(
            "Quality", {.category = "Tuning"}, {"Low", "Medium", "High"}, [this] { return quality; },
            [this](int value) { quality = value; });
        rows.Text("Name", {.category = "Game"}, [] { return std::string("Harbour"); });
    }

    // Assigning to a member does not refresh its row. A test that changes a value behind the
    // console calls this to have it read again.
    void Changed(std::string_view name) { RaisePropertyChanged(name); }
};

/// Hears presses, as a button of the game beneath the panel.
class GameButton : public Component, public PointerDownHandler {
public:
    int presses = 0;
    void OnPointerDown(PointerEvent&) override { ++presses; }
};

/// The whole screen is one object of the game.
class FullScreen : public WorldSystem, public ScreenRaycaster {
public:
    explicit FullScreen(World&) {}
    SceneObject* object = nullptr;
    // Hits the object wherever the touch is, so a touch that fails to reach the game must have
    // been held back by the panel. With no object set it hits nothing.
    std::optional<PointerHit> Raycast(Vec2) override {
        if (!object) return std::nullopt;
        PointerHit hit;
        hit.object = object;
        return hit;
    }
};

/// More rows than the panel has room for, and an action at the end.
class LongOptions final : public ConsoleOptions {
public:
    static constexpr int Rows = 30;
    std::vector<int> values = std::vector<int>(Rows, 0);
    int lastRuns = 0;

    void DescribeRows(ConsoleRows& rows) override {
        for (int row = 0; row < Rows; ++row) {
            // `row` is captured by value because the lambdas are called long after the loop has
            // ended.
            rows.Int(
                fmt::format("Row{}", row), {.category = "Many"}, [this, row] { return values[row]; },
                [this, row](int value) { values[row] = value; });
        }
        rows.Action("Last", {}, [this] { ++lastRuns; });
    }
};

class ConsoleTest : public WorldTest {
protected:
    static constexpr Vec2Int Screen{540, 960};

    void SetUp() override {
        // Touch positions and pixel reads in these tests are in this screen's coordinates, with y
        // growing downwards.
        GetWorld().System<RenderSystem>().SetScreen(Screen, {0, 0, Screen.x, Screen.y});
        GetWorld().System<InputSystem>();
    }

    void TearDown() override {
        // The GL renderer goes while its context still exists.
        if (window) GetWorld().System<RenderSystem>().SetDrawing(false);
        window.reset();
    }

    Console& TheConsole() { return GetWorld().System<Console>(); }
    InputSystem& Input() { return GetWorld().System<InputSystem>(); }

    // Steps once after opening, so that the controls have been laid out before a test asks where
    // they are.
    void Open() {
        TheConsole().Open(options, Code);
        Step();
    }

    // A missing control fails the test without stopping it; the fallback lies off the screen, so
    // the touch that follows lands on no control.
    Vec2 Where(std::string_view control) {
        const std::optional<Vec2> found = TheConsole().WhereIs(control);
        EXPECT_TRUE(found) << control;
        return found.value_or(Vec2(-1));
    }

    /// Presses a control for a frame and lets go over it.
    void Tap(std::string_view control) {
        // Looked up once, so the finger is lifted where it went down even if the press changes the
        // layout.
        const Vec2 at = Where(control);
        Input().Push({Type::TouchDown, 1, at});
        Step();
        Input().Push({Type::TouchUp, 1, at});
        Step();
    }

    // Needs the prompt to be showing: the digits and "Enter" are controls that exist only there.
    void TypeCode(std::string_view code) {
        for (char digit : code) Tap(std::string(1, digit));
        Tap("Enter");
        Step();  // the tab as it is now
    }

    TestOptions options;
    std::unique_ptr<Window> window;
};

TEST_F(ConsoleTest, TheOptionsWaitForTheEntryCodeOnceARun) {
    Open();
    EXPECT_TRUE(TheConsole().IsOpen());
    EXPECT_EQ(TheConsole().CurrentTab(), ConsoleTab::Options);
    EXPECT_FALSE(TheConsole().IsUnlocked());
    EXPECT_FALSE(TheConsole().WhereIs("Reset")) << "no row behind the prompt";

    TypeCode("4241");
    EXPECT_FALSE(TheConsole().IsUnlocked());
    // A digit typed after the refused code and then cleared. If either were kept, the correct code
    // would be added to it, for instance as 44242, and be refused too.
    Tap("4");
    Tap("Clear");
    TypeCode(Code);
    EXPECT_TRUE(TheConsole().IsUnlocked()) << "a wrong code and a cleared digit are forgotten";
    EXPECT_TRUE(TheConsole().WhereIs("Reset"));

    TheConsole().Close();
    Step();
    EXPECT_FALSE(TheConsole().IsOpen());
    EXPECT_FALSE(TheConsole().WhereIs("Reset"));
    // The unlocked state belongs to the console, not to one opening of the panel, so closing and
    // reopening does not bring the prompt back.
    Open();
    EXPECT_TRUE(TheConsole().WhereIs("Reset")) << "typed once in the run";
    EXPECT_FALSE(TheConsole().WhereIs("Enter"));
}

TEST_F(ConsoleTest, RowsStepWithinTheirRangeSwitchAndRunTheirActionsOnce) {
    Open();
    TypeCode(Code);
    Tap("Count +");
    EXPECT_EQ(options.count, 6);
    Tap("Count -");
    Tap("Count -");
    // From 4 in steps of 2: up to 6, then down twice to 2.
    EXPECT_EQ(options.count, 2);
    EXPECT_EQ(TheConsole().ShownValue("Count"), "2");
    Tap("Speed +");
    EXPECT_FLOAT_EQ(options.speed, 1.75f);
    EXPECT_EQ(TheConsole().ShownValue("Speed"), "1.75") << "as many decimals as the increment";
    Tap("Debug");
    EXPECT_TRUE(options.debug);
    Tap("Quality +");
    Tap("Quality +");
    // The choice starts at index 1, so the first tap reaches the last of the three and the second
    // has nowhere to go.
    EXPECT_EQ(options.quality, 2) << "the last choice is the last";
    EXPECT_EQ(TheConsole().ShownValue("Quality"), "High");
    Tap("Reset");
    EXPECT_EQ(options.resets, 1);
    EXPECT_EQ(TheConsole().ShownValue("Name"), "Harbour");
    EXPECT_FALSE(TheConsole().WhereIs("Level +")) << "a read-only row has no stepper";
    EXPECT_FALSE(TheConsole().WhereIs("Name +"));

    // Held, a step button goes on stepping, up to the end of the range.
    Input().Push({Type::TouchDown, 1, Where("Count +")});
    // The count stands at 2 and needs four steps to reach its maximum of 10; a second gives time
    // for these, and further repeats must not pass 10.
    StepSeconds(1);
    Input().Push({Type::TouchUp, 1, Where("Count +")});
    Step();
    EXPECT_EQ(options.count, 10);
}

TEST_F(ConsoleTest, RowsReadTheirValuesAgainOnlyWhenTheOptionsSaySo) {
    Open();
    TypeCode(Code);
    options.level = 8;
    // A whole frame passes and the row still shows the old value, so rows are not read again frame
    // by frame.
    Step();
    EXPECT_EQ(TheConsole().ShownValue("Level"), "7");
    options.Changed("Level");
    EXPECT_EQ(TheConsole().ShownValue("Level"), "8");
}

TEST_F(ConsoleTest, TouchesOnThePanelAreItsOwnAndTheGameHearsTheRest) {
    GameButton& button = *GetWorld().CreateObject("Button").Add<GameButton>();
    // From here on a touch the panel does not take is a press on the button, wherever it lands.
    GetWorld().System<FullScreen>().object = &button.Host();
    Open();
    TypeCode(Code);
    EXPECT_EQ(button.presses, 0) << "the keys were pressed on the panel";
    // Two fingers go down in the same frame, one on the panel and one beneath it, to show that the
    // panel takes single touches and not the whole input.
    Input().Push({Type::TouchDown, 1, {270, 300}});
    Input().Push({Type::TouchDown, 2, {270, 900}});  // below the panel
    Step();
    EXPECT_EQ(button.presses, 1);
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_TRUE(Input().FindTouch(1)->taken);
    EXPECT_FALSE(Input().FindTouch(2)->taken);
    Input().Push({Type::TouchUp, 1, {270, 300}});
    Input().Push({Type::TouchUp, 2, {270, 900}});
    Step();

    TheConsole().Close();
    Step();
    // This point was on the panel while it was open.
    Input().Push({Type::TouchDown, 1, {270, 100}});
    Step();
    EXPECT_EQ(button.presses, 2) << "a closed panel takes nothing";
}

TEST_F(ConsoleTest, ATouchDownAndUpWithinOneFramePressesAndACancelledOneDoesNot) {
    Open();
    TypeCode(Code);
    const Vec2 plus = Where("Count +");
    Input().Push({Type::TouchDown, 1, plus});
    // Both events are queued before a frame runs, so the console never sees the finger resting on
    // the button and still has to count a press.
    Input().Push({Type::TouchUp, 1, plus});
    Step(2);
    EXPECT_EQ(options.count, 6);
    Input().Push({Type::TouchDown, 1, plus});
    Step();
    // A cancel carries no useful position. It must end the touch without the press that lifting
    // the finger there would give.
    Input().Push({Type::TouchCancel, 1, {}});
    Step(2);
    EXPECT_EQ(options.count, 6);
}

TEST_F(ConsoleTest, AFingerSlidingUpThePanelScrollsItsRowsAndPressesNothingWhileItsBarIsDraggedAsABar) {
    LongOptions many;
    TheConsole().Open(many, Code);
    Step();
    TypeCode(Code);
    // The panel's lower edge, at 0.65 of the screen's height: y = 624 here.
    const float bottom = Screen.y * 0.65f;
    ASSERT_GT(Where("Last").y, bottom) << "below the panel at first";

    const Vec2 start = Where("Row1 +");
    const float lastBefore = Where("Last").y;
    Input().Push({Type::TouchDown, 1, start});
    Step();
    for (int move = 1; move <= 10; ++move) {
        // Thirty pixels a frame for ten frames, 300 in all, so the rows are checked while
        // following the finger in small moves and not in one jump.
        Input().Push({Type::TouchMove, 1, start - Vec2(0, 30.0f * move)});
        Step();
    }
    Input().Push({Type::TouchUp, 1, start - Vec2(0, 300)});
    Step(2);
    EXPECT_EQ(many.values[1], 0) << "the slide began on a stepper, which it did not press";
    EXPECT_NEAR(Where("Last").y, lastBefore - 300, 2) << "the rows followed the finger";

    // The scroll bar at the right edge is dragged the other way: down, and the rows go up.
    const float lastOnBar = Where("Last").y;
    // Six pixels in from the right edge of the screen, on the scroll bar.
    const Vec2 bar{Screen.x - 6.0f, 200};
    Input().Push({Type::TouchDown, 1, bar});
    Step();
    for (int move = 1; move <= 5; ++move) {
        Input().Push({Type::TouchMove, 1, bar + Vec2(0, 10.0f * move)});
        Step();
    }
    Input().Push({Type::TouchUp, 1, bar + Vec2(0, 50)});
    Step(2);
    // The bar stands for the whole list at a smaller scale, so dragging it by 50 pixels has to
    // move the rows by more than 50.
    EXPECT_LT(Where("Last").y, lastOnBar - 50) << "the bar moved the rows up";

    // Slid on until the end is in sight, the last row works as ever.
    for (int slide = 0; slide < 10 && Where("Last").y > bottom - 40; ++slide) {
        Input().Push({Type::TouchDown, 1, {270, 500}});
        Step();
        Input().Push({Type::TouchMove, 1, {270, 200}});
        Step();
        Input().Push({Type::TouchUp, 1, {270, 200}});
        Step();
    }
    Tap("Last");
    EXPECT_EQ(many.lastRuns, 1);
    // Checks all the slides at once: none of them pressed a stepper it passed over.
    EXPECT_THAT(many.values, ::testing::Each(0));
}

TEST_F(ConsoleTest, AnActionMayCloseTheConsole) {
    Open();
    TypeCode(Code);
    // The rows go away while the press on one of them is still being handled. The extra Step at
    // the end runs a frame after that.
    options.onReset = [this] { TheConsole().Close(); };
    Tap("Reset");
    EXPECT_EQ(options.resets, 1);
    EXPECT_FALSE(TheConsole().IsOpen());
    Step();
}

TEST_F(ConsoleTest, ThePanelDrawsOverTheGameWithItsRowsAndClipsItsLog) {
    // Fills the screen with one known colour, so a pixel of exactly that blue is one the panel did
    // not draw on. The window is kept in the fixture because TearDown has to switch drawing off
    // before it goes.
    window = DrawOffscreen(GetWorld(), Screen, Color::FromHex(0x3688EE));
    ASSERT_TRUE(window);

    Open();
    TypeCode(Code);
    Step();
    const Image shown = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    // Saved for looking at; the checks below read the pixels directly.
    SavePng(shown, ::testing::TempDir() + "console_options.png");
    const glm::u8vec4 blue{0x36, 0x88, 0xEE, 255};
    EXPECT_EQ(shown.Bytes(270, 700), blue) << "the game shows below the panel";
    EXPECT_NE(shown.Bytes(5, 500), blue) << "the panel's background";
    // Letters: bright pixels on the row of the action's button.
    const Vec2 reset = Where("Reset");
    int bright = 0;
    // The threshold is far above the red of the game's blue, 0x36 or 54, so the background showing
    // through is not taken for letters.
    for (int x = 0; x < Screen.x; ++x) bright += shown.Bytes(x, int(reset.y)).r > 200;
    EXPECT_GT(bright, 5);

    // Far more lines than the log's box holds, shown from the newest: the oldest it shows is cut at the box's top
    // edge, and none shows between that edge and the line under the tabs.
    for (int i = 0; i < 80; ++i) Log::Info("A line of the log, number {}, long enough to wrap across the panel", i);
    Log::Warning("The last line is a warning");
    Tap("Log");
    Step();
    EXPECT_EQ(TheConsole().CurrentTab(), ConsoleTab::Log);
    const Image log = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    SavePng(log, ::testing::TempDir() + "console_log.png");
    // Taken in the middle column at the height of the tabs and used as the panel's plain colour.
    const glm::u8vec4 background = log.Bytes(300, int(Where("Log").y));
    std::vector<int> edges;  // the rows, below the tabs, where the middle column is not the background
    for (int y = int(Where("Log").y); y < Screen.y && edges.size() < 2; ++y) {
        const bool edge = log.Bytes(300, y) != background;
        // A row directly after a recorded edge belongs to the same line, so a line two pixels
        // thick counts once.
        if (edge && (edges.empty() || y > edges.back() + 1)) edges.push_back(y);
    }
    ASSERT_EQ(edges.size(), 2u);
    // Text would be bright, so a dark band between the two edges means no log line sticks out
    // above its box. The columns leave out the margins and the right side of the panel.
    for (int y = edges[0] + 1; y < edges[1]; ++y)
        for (int x = 20; x < Screen.x - 40; ++x) ASSERT_LT(int(log.Bytes(x, y).r), 200) << x << ", " << y;
    // Starts just under the panel's edge at 624. Looking at one pixel in four each way is enough
    // to find text that spills out below.
    for (int y = 630; y < Screen.y; y += 4)
        for (int x = 0; x < Screen.x; x += 4) ASSERT_EQ(log.Bytes(x, y), blue) << x << ", " << y;
}

}  // namespace
