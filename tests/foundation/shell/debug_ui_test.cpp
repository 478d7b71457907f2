// The debug console's opener and the game's options in it: the gesture toggles once per gesture, the panel opens
// behind the build's entry code, and the options follow the saved level index, the engine's shadows and the live
// camera, and pay into the wallet.
#include "foundation/shell/debug_ui.h"

#include <gmock/gmock.h>

#include "economy/wallet/currency_data.h"
#include "engine/console/console.h"
#include "engine/input/input_system.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/app_manager.h"
#include "foundation/shell/debug_options.h"
#include "presentation/camera/camera_controller.h"
#include "publisher/local_sdk.h"
#include "support/game_test.h"

using Core::DebugUi;

namespace {

using Type = PlatformEvent::Type;

class DebugUiTest : public GameTest {
protected:
    void SetUp() override {
        // A code of the test's own, so that unlocking can be traced to the build settings.
        WriteContent("settings/build_settings", R"(return BuildSettings { consoleEntryCode = "1357" })");
        // Fixes the screen that the finger positions and the panel's layout refer to.
        GetWorld().System<RenderSystem>().SetScreen(Screen, {0, 0, Screen.x, Screen.y});
        Input();
        DebugUi::Create();
    }

    void TearDown() override {
        // The GL renderer goes while its context still exists.
        if (window) GetWorld().System<RenderSystem>().SetDrawing(false);
        window.reset();
    }

    InputSystem& Input() { return GetWorld().System<InputSystem>(); }
    Console& TheConsole() { return GetWorld().System<Console>(); }
    // A reference to the engine's live default settings: what a test writes here the options read,
    // and the other way round.
    ShadowSettings& Shadows() { return GetWorld().System<RenderSystem>().DefaultSettings().shadows; }

    /// Fingers 1 to `count` go down far below the panel, for a frame.
    void PutFingers(int count) {
        // Finger `id` lands at x = 20 * id, so four fingers stand at 20, 40, 60 and 80. All are
        // pushed before one Step, so five fingers do not pass through a frame with four. Ids 8 and
        // 9 are left to ScrollTo and Tap.
        for (int id = 1; id <= count; ++id) Input().Push({Type::TouchDown, id, {20.0f * id, 900}});
        Step();
    }
    void LiftFingers(int count) {
        // Takes the same count as PutFingers, so that each id that went down comes up again and
        // the next gesture starts from no fingers.
        for (int id = 1; id <= count; ++id) Input().Push({Type::TouchUp, id, {20.0f * id, 900}});
        Step();
    }

    /// Slides the panel until the control stands well inside it.
    void ScrollTo(std::string_view control) {
        // On the 960 high screen the control has to stand between y = 96 and y = 528, away from
        // the panel's edges.
        const float top = Screen.y * 0.1f, bottom = Screen.y * 0.55f;
        // Bounded, so a control that cannot be brought into the band, such as one at the very end
        // of the panel, does not hold the test up.
        for (int slide = 0; slide < 20; ++slide) {
            // Asked again after each slide, because the slide has moved the control. A control
            // that is not there ends the search, and Tap then reports it.
            const std::optional<Vec2> at = TheConsole().WhereIs(control);
            if (!at || (at->y > top && at->y < bottom)) return;
            // Aims for the middle of the band, y = 312. A control at y = 800 is 488 too low, cut
            // to 250, so the finger goes from y = 300 up to y = 50. The limit keeps every slide
            // between y = 50 and y = 550, on the screen.
            const float by = Clamp(at->y - (top + bottom) / 2, -250.0f, 250.0f);
            const Vec2 from{Screen.x / 2.0f, 300}, to = from - Vec2(0, by);
            // Down, move and up each get a frame of their own, so the console sees a drag and not
            // one event that begins and ends at once.
            Input().Push({Type::TouchDown, 8, from});
            Step();
            Input().Push({Type::TouchMove, 8, to});
            Step();
            Input().Push({Type::TouchUp, 8, to});
            Step();
        }
    }

    void Tap(std::string_view control) {
        ScrollTo(control);
        // Looked up after the scrolling, as the position from before it would miss.
        const std::optional<Vec2> at = TheConsole().WhereIs(control);
        // A failed ASSERT leaves only this helper, not the calling test, so the control's name is
        // printed to tell which tap was lost.
        ASSERT_TRUE(at) << control;
        Input().Push({Type::TouchDown, 9, *at});
        Step();
        Input().Push({Type::TouchUp, 9, *at});
        Step();
    }

    // Opens the panel with the right button and types the code that SetUp wrote, so the two have
    // to be changed together.
    void OpenUnlocked() {
        Input().Push({Type::RightButtonDown, 0, {10, 10}});
        Step();
        for (const char* key : {"1", "3", "5", "7", "Enter"}) Tap(key);
        Step();
    }

    static constexpr Vec2Int Screen{540, 960};
    // Made by the picture test alone. It stays null in the others, which run without drawing.
    std::unique_ptr<Window> window;
};

TEST_F(DebugUiTest, FourFingersToggleOncePerGestureAndOtherCountsNever) {
    EXPECT_FALSE(TheConsole().IsOpen());
    // The counts on either side of four, so neither "at least four" nor "up to four" would pass.
    for (int fingers : {3, 5}) {
        PutFingers(fingers);
        Step(10);
        LiftFingers(fingers);
        EXPECT_FALSE(TheConsole().IsOpen()) << fingers << " fingers";
    }
    PutFingers(4);
    EXPECT_TRUE(TheConsole().IsOpen());
    // The fingers stay down for 30 more frames, in which a check made on every frame would have
    // toggled again and again.
    Step(30);
    EXPECT_TRUE(TheConsole().IsOpen()) << "held, it toggles once";
    LiftFingers(4);
    PutFingers(4);
    EXPECT_FALSE(TheConsole().IsOpen()) << "touching again toggles back";
    LiftFingers(4);
}

TEST_F(DebugUiTest, EachRightButtonPressTogglesAndTheOpenerIsMadeOnce) {
    // SetUp has already made one opener, so this is the second request.
    DebugUi::Create();
    int openers = 0;
    // Adds 1 for each root object of that name, as a true comparison counts as 1.
    for (const SceneObject* object : GetWorld().ActiveScene().Roots()) openers += object->Name() == "DebugUi";
    EXPECT_EQ(openers, 1);
    // Each press is followed by its release, so the three presses are separate: open, closed,
    // open.
    for (bool open : {true, false, true}) {
        Input().Push({Type::RightButtonDown, 0, {10, 10}});
        Step();
        Input().Push({Type::RightButtonUp, 0, {10, 10}});
        Step();
        EXPECT_EQ(TheConsole().IsOpen(), open);
    }
}

TEST_F(DebugUiTest, TheOptionsOpenBehindTheBuildsEntryCode) {
    Input().Push({Type::RightButtonDown, 0, {10, 10}});
    Step();
    EXPECT_EQ(TheConsole().CurrentTab(), ConsoleTab::Options);
    EXPECT_FALSE(TheConsole().IsUnlocked());
    // A wrong code leaves the panel locked and its digits are not kept, since the right code works
    // straight after it without anything being deleted.
    for (const char* key : {"4", "2", "4", "2", "Enter"}) Tap(key);
    EXPECT_FALSE(TheConsole().IsUnlocked()) << "the code is the build's, not a built-in one";
    for (const char* key : {"1", "3", "5", "7", "Enter"}) Tap(key);
    EXPECT_TRUE(TheConsole().IsUnlocked());
}

TEST_F(DebugUiTest, TheLevelRowFollowsTheSavedIndexThroughAResetAndNeverGoesBelowTheFirst) {
    Statistics::Instance().LevelIndex().Set(1);
    OpenUnlocked();
    EXPECT_EQ(TheConsole().ShownValue("LevelIndex"), "1");
    // From index 1 the first tap gives 0, and the second has nothing lower to go to.
    Tap("PrevLevel");
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 0);
    Tap("PrevLevel");
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), 0) << "the first level is the lowest";
    Statistics::Instance().LevelIndex().Set(5);
    EXPECT_EQ(TheConsole().ShownValue("LevelIndex"), "5") << "changed behind the console's back";

    Bralkit::SaveSystem::CustomPrefs::SetInt("some_key", 3);
    Tap("ResetPrefs");
    EXPECT_EQ(TheConsole().ShownValue("LevelIndex"), "0");
    // The fallback -1 comes back, so the key itself is gone and not merely set to 0.
    EXPECT_EQ(Bralkit::SaveSystem::CustomPrefs::GetInt("some_key", -1), -1);
    // The instance is asked for again because the reset has put new statistics in place. A row
    // still bound to the old ones would go on showing 0.
    Statistics::Instance().LevelIndex().Set(2);
    EXPECT_EQ(TheConsole().ShownValue("LevelIndex"), "2") << "it follows the new statistics";
}

TEST_F(DebugUiTest, TheShadowRowsShowAndSetTheEnginesShadows) {
    struct Case {
        float distance;
        int shown;
    };
    // Halves go to the even neighbour: 40.5 is shown as 40 and 41.5 as 42. Ordinary rounding up
    // would give 41 for the first.
    for (const Case c : {Case{40.5f, 40}, Case{41.5f, 42}, Case{12.2f, 12}}) {
        Shadows().distance = c.distance;
        EXPECT_EQ(DebugOptions::Current().ShadowDistance(), c.shown) << c.distance;
    }
    Shadows().resolution = 1024;
    OpenUnlocked();
    EXPECT_EQ(TheConsole().ShownValue("ShadowResolution"), "Medium");
    Tap("ShadowResolution +");
    Tap("ShadowResolution +");
    Tap("ShadowResolution +");
    EXPECT_EQ(Shadows().resolution, 4096);
    EXPECT_EQ(TheConsole().ShownValue("ShadowResolution"), "VeryHigh");
    // The last case above left the distance at 12.2, shown as 12. The step is taken from the shown
    // number, so the result is 11 and not 11.2.
    Tap("ShadowDistance -");
    EXPECT_EQ(Shadows().distance, 11);
}

TEST_F(DebugUiTest, TheCameraRowsTuneTheLiveCameraAndTheWalletRowsPay) {
    auto& camera = *GetWorld().CreateObject("Camera").Add<Game::CameraSystem::CameraController>();
    // Starts at a known height, so one step of the row can be followed: 12 becomes 12.2.
    camera.GetCameraInfo().height = 12;
    OpenUnlocked();
    EXPECT_EQ(TheConsole().ShownValue("CameraHeight"), "12.0");
    Tap("CameraHeight +");
    Tap("CameraOffsetByZ -");
    Tap("CameraRotateAngle +");
    Tap("CameraDirectionSmoothPower -");
    EXPECT_FLOAT_EQ(camera.GetCameraInfo().height, 12.2f);
    EXPECT_FLOAT_EQ(camera.GetCameraInfo().additionalOffset.z, -0.1f);
    EXPECT_FLOAT_EQ(camera.GetCameraInfo().rotateAngle, -29.5f);
    EXPECT_FLOAT_EQ(camera.CurrentDirectionOffset().smoothPower, 6.8f);
    // Remembered first, so the check holds whichever way the offset is set by default.
    const bool leading = camera.UseDirectionOffset();
    Tap("CameraDirectionOffset");
    Tap("CameraDebugMode");
    EXPECT_NE(camera.UseDirectionOffset(), leading);
    EXPECT_TRUE(camera.DebugMode());

    auto& wallet = CurrencySystem::CurrencyData::Instance();
    // The wallet may start with money, so the tap is measured against the amount before it. The
    // gears are compared with the added amount alone, as they start at 0 here.
    const int money = wallet.Get(CurrencySystem::CurrencyType::Default);
    Tap("AddMoney");
    Tap("AddCoins");
    EXPECT_EQ(wallet.Get(CurrencySystem::CurrencyType::Default), money + DebugOptions::AddMoneyAmount);
    EXPECT_EQ(wallet.Get(CurrencySystem::CurrencyType::Gears), DebugOptions::AddCoinsAmount);
}

TEST_F(DebugUiTest, WithoutALevelOrACameraTheirRowsShowNeutralValues) {
    OpenUnlocked();
    EXPECT_EQ(TheConsole().ShownValue("LevelName"), "unknown");
    EXPECT_EQ(TheConsole().ShownValue("LevelID"), "-1");
    EXPECT_EQ(TheConsole().ShownValue("CameraHeight"), "0.0");
    // With nothing to act on, these rows still have to take a tap without harm, and the height row
    // must go on showing 0.0.
    for (const char* action : {"CameraHeight +", "CurrentLevel", "NextLevel", "SwitchDashboard"}) Tap(action);
    EXPECT_EQ(TheConsole().ShownValue("CameraHeight"), "0.0");
}

TEST_F(DebugUiTest, ThePanelShowsTheGamesOptionsOverTheGame) {
    // The background is one flat colour, so a pixel that differs from it must have been drawn by
    // the panel.
    window = DrawOffscreen(GetWorld(), Screen, Color::FromHex(0x3688EE));
    ASSERT_TRUE(window);
    Statistics::Instance().LevelIndex().Set(3);
    OpenUnlocked();
    // The top of the panel, then slid down to its end.
    struct Picture {
        const char* file;
        std::vector<const char*> controls;
    };
    for (const Picture& picture :
         {Picture{"debug_options.png", {"Options", "LevelID +", "CameraOffsetByX +"}},
          Picture{"debug_options_end.png", {"ShadowDistance -", "AddMoney", "SwitchDashboard"}}}) {
        // Slides to the last control of the list; the others have to be visible in the same
        // picture.
        ScrollTo(picture.controls.back());
        Step();
        const Image image = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
        SavePng(image, ::testing::TempDir() + picture.file);
        for (const char* control : picture.controls) {
            const std::optional<Vec2> at = TheConsole().WhereIs(control);
            ASSERT_TRUE(at) << control;
            // Compares with the background colour given to DrawOffscreen above, byte by byte: 36,
            // 88, EE. The two must stay the same, or the check would pass on an empty screen.
            EXPECT_NE(image.Bytes(int(at->x), int(at->y)), (glm::u8vec4{0x36, 0x88, 0xEE, 255})) << control;
        }
    }
}

class AppManagerDebugTest : public GameTest {};

TEST_F(AppManagerDebugTest, TheRemoteSwitchAloneMakesTheOpener) {
    // 0 is off, and 2 stands for any other number, so the switch is not tied to the value 1.
    for (int debugEnabled : {0, 2}) {
        // Starts each pass in a fresh world, so an opener made in one pass cannot be counted in
        // the next.
        Relaunch();
        auto sdk = std::make_unique<Publisher::LocalSdk>(GetWorld());
        // Taken before the pointer is moved into Install. It refers to the object itself, which
        // moving the pointer leaves in place.
        Publisher::LocalSdk& started = *sdk;
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
        data.WriteFile("remote_config.json",
                       fmt::format(R"({{"game_settings": {{"debugEnabled": {}}}}})", debugEnabled));
        // The configuration file is written before this, and the frames after it give the
        // configuration time to arrive before the app manager comes up and reads the switch.
        started.Init({"key"});
        Step(10);
        Core::AppManager::Instance();
        int openers = 0;
        for (const SceneObject* object : GetWorld().ActiveScene().Roots()) openers += object->Name() == "DebugUi";
        EXPECT_EQ(openers, debugEnabled ? 1 : 0) << debugEnabled;
    }
}

}  // namespace
