// The win screen's level-end presentation on the shipped designer data: the variant the panel type chooses, the
// track's cells and the stars that land on them, the unlock and its screen, the money that flies to its counter,
// and the ways out, of which the first tap wins. Pictures of the screens go to the test's temporary folder.
#include "economy/progress/level_result_data.h"
#include "economy/progress/summary_panel.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/progress/unlock_vehicle_progress.h"
#include "economy/progress/unlock_vehicle_screen.h"
#include "economy/progress/unlock_vehicle_screen_variant.h"
#include "economy/progress/unlock_vehicle_view.h"
#include "economy/progress/unlock_vehicle_win_screen_variant.h"
#include "economy/progress/unlocked_vehicle.h"
#include "economy/wallet/currency_data.h"
#include "economy/wallet/currency_manager.h"
#include "economy_fixture.h"
#include "engine/render/components/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "levels/lifecycle/mission_manager.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/animated_button.h"

namespace {

using Core::MissionSystem::MissionManager;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using namespace UnlockVehicleSystem;

// Plays the win content on the shipped data with a real level behind it. Prepare builds missions,
// screens and a level, collects the stars and makes the level result; Open then instantiates the
// track preview and initialises it. The tests step time, read the cells' counters and tap buttons.
// Where both are used, Prepare must come before Open, because the content shows the star record
// and the result made there. The offscreen window is created for the first picture and reused by
// later ones.
class WinTrackTest : public EconomyTest {
protected:
    static constexpr Vec2Int Screen{540, 960};

    // The constructor runs before SetUp, so the content is already chosen when the base set-up
    // starts.
    WinTrackTest() { UseShippedContent(); }
    void TearDown() override {
        // Drawing is stopped before the window goes, and the window goes before the base
        // tear-down. A test that took no picture has no window and leaves drawing alone.
        if (_window) GetWorld().System<RenderSystem>().SetDrawing(false);
        _window.reset();
        EconomyTest::TearDown();
    }

    /// Stages of the shipped vehicles: 6, 9, 12 and 15 stars; the level just won built from the shipped data, with its
    /// countdown taken away, so that it earns no time star.
    void Prepare(UnlockVehiclePanelType panel, int totalStarsBefore) {
        UnlockVehicleController::Instance().panelType = panel;
        auto& missions = *GetWorld().CreateObject("Missions").Add<MissionManager>();
        // The level counts run 2, 3, 4 and 5, at three stars a level.
        int count = 2;
        for (VehicleType type : {VehicleType::Car, VehicleType::Pickup, VehicleType::PoliceCar, VehicleType::DumpTruck})
            missions.missionsProgressInfos.push_back({{}, count++, type});
        SceneObject& interface = GetWorld().CreateObject("Interface");
        interface.Add<ScreenSystem::ScreenManager>();
        SceneObject& counters = GetWorld().CreateObject("Counters");
        counters.Add<UiRect>();
        interface.Add<ScreenSystem::UiManager>()->canvas = counters.Add<Canvas>();
        auto& levels = *Core::LevelSystem::LevelManager::Instance();
        levels.CreateTargetLevel(Bralkit::AssetSystem::LevelLink(1), {});
        // Creation can span several frames; the cap of 60 turns a level that never finishes into a
        // failure and not an endless loop.
        for (int frame = 0; frame < 60 && levels.IsLevelCreating(); ++frame) Step();
        ASSERT_TRUE(levels.CurrentLevel().Get());
        SceneObject& root = levels.CurrentLevel().Get()->Host();
        if (auto* timer = root.Find<Core::LevelSystem::LevelTimerHandler>()) GetWorld().Destroy(timer);
        // A frame passes after Destroy, so that the timer is gone when the stars are counted.
        Step();
        const int stars = levels.CurrentLevel().Get()->GetResultStarsCount();
        // The record holds the total after the level, and the content counts back from it: with 2
        // stars before, the first cell opens at 6 - 2 = 4.
        UnlockVehicleData::Instance().CollectStars(totalStarsBefore + stars);
        // Creating a result fails while one exists, so an earlier one is dropped first.
        LevelResultData::ResetInstance();
        ASSERT_TRUE(LevelResultData::TryCreateNewInstance(0, {}));
    }
    UnlockVehicleWinScreenVariant& Open() {
        const auto& preview = *GetWorld().Assets().Load<Template>("screens/parts/win_track_preview");
        SceneObject& made = GetWorld().Instantiate(preview);
        auto& content = *made.FindInChildren<UnlockVehicleWinScreenVariant>(true);
        Step();
        content.Initialize();
        return content;
    }
    std::vector<int> Counters(const UnlockVehicleWinScreenVariant& content) {
        std::vector<int> left;
        for (const auto& cell : content.CurrentVariant()->unlockProgress->Cells()) left.push_back(cell->StarsLeft());
        return left;
    }
    ScreenSystem::AnimatedButton& Button(const Ref<ScreenSystem::AnimatedButton>& button) { return *button; }
    void Tap(ScreenSystem::AnimatedButton& button) { button.button->Click(); }
    Image Picture(const std::string& name) {
        if (!_window) {
            _window = DrawOffscreen(GetWorld(), Screen, Backdrop);
            // Without a window the picture is empty, so a test that reads pixels has to check
            // IsEmpty first.
            if (!_window) return {};
        }
        // The step draws the current state for ReadPixels to fetch. It also moves the game on by a
        // frame, for which timed tests must leave room.
        Step();
        Image image = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
        SavePng(image, ::testing::TempDir() + name + ".png");
        return image;
    }
    static constexpr Color Backdrop = Color::FromHex(0xA8DDF7);
    /// Pixels of rows `top` to `bottom` that are not the backdrop.
    static int Painted(const Image& image, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width; ++x) {
                const glm::u8vec4 pixel = image.Bytes(x, y);
                // The channel differences are summed and small ones ignored: white differs by 87 +
                // 34 + 8 = 129 and counts, while a shift of 8 in each channel gives 24 and does
                // not.
                count += std::abs(pixel.r - 0xA8) + std::abs(pixel.g - 0xDD) + std::abs(pixel.b - 0xF7) > 24;
            }
        return count;
    }

private:
    std::unique_ptr<Window> _window;
};

TEST_F(WinTrackTest, TheSummaryVariantFliesTheEarnedStarsAndOffersARestartForTheMissedOnes) {
    Prepare(UnlockVehiclePanelType::Summary, 2);
    CurrencyData& wallet = CurrencyData::Instance();
    const int reward = LevelResultData::Instance()->TotalLevelReward();
    ASSERT_GT(reward, 0);
    UnlockVehicleWinScreenVariant& content = Open();
    EXPECT_EQ(wallet.GetTemporary(CurrencyType::Default), 0) << "the content releases the level's money";
    auto* variant = dynamic_cast<SummaryUnlockVehicleVariant*>(content.CurrentVariant());
    ASSERT_NE(variant, nullptr);
    EXPECT_FALSE(content.unlockVehicleScreenVariants[1]->Host().IsActive()) << "ComingSoon is off";
    EXPECT_EQ(Counters(content), (std::vector<int>{4, 9, 12, 15})) << "the track shows the total before the level";
    // Two stars of these three are earned here, which is why the restart is offered further down.
    EXPECT_EQ(variant->summaryPanel->MaxStarsCount(), 3);

    StepSeconds(1.2);
    Picture("economy_win_summary_counting");
    StepSeconds(1.15);
    Picture("economy_win_summary_star_burst");
    StepSeconds(1.85);
    EXPECT_EQ(Counters(content), (std::vector<int>{2, 9, 12, 15})) << "the level's star and the health star";
    Picture("economy_win_summary");
    ScreenSystem::AnimatedButton& restart = Button(variant->restartButton);
    ScreenSystem::AnimatedButton& next = Button(variant->nextButton);
    EXPECT_TRUE(restart.IsShown());
    EXPECT_TRUE(next.IsShown());

    // Read before the tap that lowers it; the floor of 0 in the check below covers a level played
    // at index 0.
    const int index = Statistics::Instance().LevelIndex().Get();
    // The second restart and the tap on next must change nothing: taking the stars back twice
    // would leave 0, and next would send money flying.
    Tap(restart);
    Tap(restart);
    Tap(next);
    EXPECT_EQ(UnlockVehicleData::Instance().TotalStars(), 2) << "the level's stars are taken back once";
    EXPECT_EQ(Statistics::Instance().LevelIndex().Get(), std::max(0, index - 1));
    EXPECT_TRUE(CurrencySystem::CurrencyManager::Instance().Effectors().empty()) << "next no longer acts";
}

TEST_F(WinTrackTest, StarsBeyondTheCurrentVehicleCountDownTheNextAndTheUnlockOpensItsScreen) {
    Prepare(UnlockVehiclePanelType::ComingSoon, 4);
    UnlockVehicleWinScreenVariant& content = Open();
    ASSERT_NE(dynamic_cast<ComingSoonUnlockVehicleVariant*>(content.CurrentVariant()), nullptr);
    EXPECT_EQ(Counters(content), (std::vector<int>{2, 9, 12, 15}));
    StepSeconds(1.1);
    Picture("economy_win_coming_soon");
    StepSeconds(1.9);
    // Two stars bring the first cell from 2 to 0, and the surplus one takes the second from 9 to 8
    // without pushing the first below zero. The total of 4 + 3 = 7 passes the 6 of the first
    // stage, which opens the unlock screen looked for below.
    EXPECT_EQ(Counters(content), (std::vector<int>{0, 8, 12, 15})) << "the third star lands on the next cell";

    auto* screens = ScreenSystem::ScreenManager::Instance();
    // The level's own HUD is open beneath it.
    UnlockVehicleScreen* shown = nullptr;
    for (ScreenSystem::Screen* open : screens->ActiveScreens())
        if (auto* screen = dynamic_cast<UnlockVehicleScreen*>(open)) shown = screen;
    ASSERT_TRUE(shown);
    auto& unlock = *shown;
    ScreenSystem::AnimatedButton& claim = *unlock.claimButton;
    StepSeconds(1.5);
    Picture("economy_unlock_vehicle");
    // Two taps in a row show that the claim acts once; a second claim would send another effector.
    Tap(claim);
    Tap(claim);
    StepSeconds(1);
    for (ScreenSystem::Screen* open : screens->ActiveScreens())
        EXPECT_FALSE(dynamic_cast<UnlockVehicleScreen*>(open)) << "one claim closes the screen";
    EXPECT_EQ(CurrencySystem::CurrencyManager::Instance().Effectors().size(), 1u) << "the money flies once";
    EXPECT_FALSE(content.CurrentVariant()->nextButton->IsShown()) << "after an unlock the game goes on by itself";
}

TEST_F(WinTrackTest, TheOverlaySwitchesItselfOffAfterItsSpan) {
    auto& track = UnlockVehicleController::Instance();
    // The timings are set before Show, in place of the shipped ones, so that the span is known to
    // be 7 s.
    track.delayBeforeShowConfetti = 0.5f;
    track.showConfettiDuration = 2;
    track.delayBeforeShowCongratsView = 1;
    track.showCongratsViewDuration = 3;
    const auto& shipped = *GetWorld().Assets().Load<Template>("screens/parts/unlock_overlay");
    auto& overlay = *GetWorld().Instantiate(shipped).FindInChildren<UnlockVehicleView>();
    overlay.Show();
    // 1.6 s is past both delays, 0.5 and 1, and still inside both spans, which end at 2.5 and 4.
    StepSeconds(1.6);
    const Image raining = Picture("economy_unlock_overlay");
    ASSERT_FALSE(raining.IsEmpty());
    // The confetti has fallen past the ribbon, and not yet to the bottom of the screen.
    EXPECT_GT(Painted(raining, 0, 150), 500) << "confetti above the ribbon";
    EXPECT_GT(Painted(raining, 260, 480), 300) << "and below it";
    EXPECT_EQ(Painted(raining, 900, 960), 0);
    // 1.6 + 5.3 = 6.9 s, plus the frame stepped for the picture, is still short of 7; the further
    // 0.2 s goes past it.
    StepSeconds(5.3);
    EXPECT_TRUE(overlay.Host().IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(overlay.Host().IsActive()) << "max(2.5, 4) + 3 s after it showed";
}

}  // namespace
