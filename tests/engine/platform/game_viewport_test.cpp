/*
 * Checks the arithmetic that fits a portrait game into a drawable or a desktop, where the data
 * folder lies, and how the frame pacer spends its time. The geometry tests need no window, while
 * the pacer tests really wait and measure.
 */
#include "engine/platform/game_viewport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/data_folder.h"
#include "engine/platform/frame_pacer.h"

namespace {

// Anything wider than 3:4 is cut to 3:4 at full height and centred: 1920x1080 gives a width of
// 1080 * 3 / 4 = 810 and a left edge of (1920 - 810) / 2 = 555. An empty drawable gives an empty
// rectangle.
TEST(GameViewport, PortraitShapesAreUsedWholeAndWiderOnesLetterboxed) {
    struct Case {
        Vec2Int drawable;
        PixelRect expected;
    };
    for (const Case& c :
         {Case{{900, 2100}, {0, 0, 900, 2100}},  // 9:21
          Case{{540, 960}, {0, 0, 540, 960}},    // 9:16
          Case{{750, 1000}, {0, 0, 750, 1000}},  // 3:4
          Case{{1000, 1000}, {125, 0, 750, 1000}}, Case{{1920, 1080}, {555, 0, 810, 1080}}, Case{{0, 0}, {0, 0, 0, 0}}})
        EXPECT_EQ(FitGameViewport(c.drawable), c.expected) << c.drawable.x << "x" << c.drawable.y;
}

TEST(GameViewport, TheWindowFitsTheDesktopItOpensOn) {
    // The height is 90% of 1050, so 945, and the width 945 * 9 / 16 = 531.6, cut to 531.
    EXPECT_EQ(FitPortraitWindow({1920, 1050}), Vec2Int(531, 945));
    // A desktop too narrow for 9:16 at 90% height narrows the window instead.
    EXPECT_EQ(FitPortraitWindow({400, 1000}), Vec2Int(400, 711));
}

TEST(DataFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(PlatformDataFolder(), "/data/shiftwork/");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(PlatformDataFolder(), "/home/player/.local/share/shiftwork/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PlatformDataFolder(), "/home/player/.local/share/shiftwork/");
    savedData.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(FramePacer, SleepsToTheTargetRateInsteadOfSpinning) {
    FramePacer pacer(50);
    // On Linux std::clock counts processor time and not elapsed time, so a sleeping pacer hardly
    // moves it.
    const std::clock_t cpuBefore = std::clock();
    // The first wait has no previous frame and reports 0, so it is left out of the sum.
    pacer.WaitForNextFrame();
    float elapsed = 0;
    for (int frame = 0; frame < 5; ++frame) elapsed += pacer.WaitForNextFrame();
    const float cpuSeconds = float(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_GE(elapsed, 5 * 0.02f * 0.95f);
    EXPECT_LT(cpuSeconds, elapsed * 0.5f) << "the pacer must sleep, not spin";
}

TEST(FramePacer, SettingTheSameRateEveryFrameKeepsTimeGoing) {
    // The game loop sets the world's rate before each frame; time must still pass.
    FramePacer pacer(60);
    pacer.WaitForNextFrame();
    float elapsed = 0;
    for (int frame = 0; frame < 3; ++frame) {
        // If an unchanged rate restarted the schedule, as a new one does below, each wait would
        // report 0 and the sum would stay at 0.
        pacer.SetTargetRate(60);
        elapsed += pacer.WaitForNextFrame();
    }
    EXPECT_GE(elapsed, 3 / 60.0f * 0.9f);
    pacer.SetTargetRate(30);
    EXPECT_EQ(pacer.WaitForNextFrame(), 0) << "a new rate starts the schedule again";
}

}  // namespace
