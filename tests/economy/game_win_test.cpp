// The shipped game from boot to the next level: the first level won, its win screen with the star track, the next
// button that flies the money into the counter and builds the next level. A picture of the win screen goes to the
// test's temporary folder.
#include "economy/progress/unlock_vehicle_data.h"
#include "economy/progress/unlock_vehicle_screen.h"
#include "economy/progress/unlock_vehicle_screen_variant.h"
#include "economy/progress/unlock_vehicle_win_screen_variant.h"
#include "economy/wallet/currency_data.h"
#include "economy_fixture.h"
#include "engine/render/components/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/ovra_kit_app.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/win_mission_screen.h"
#include "presentation/widgets/animated_button.h"

namespace {

using Core::LevelSystem::LevelManager;

// Boots the shipped content into a playing level, completes it through the game manager and steps
// frames until the screens and the next level have appeared. Open screens are found by casting the
// screen manager's active list, and levels are told apart by comparing pointers taken before and
// after the change. The waiting loops have a frame limit, so a stalled game ends in a failed
// assertion instead of a hang. The offscreen window is opened just by the test that takes a
// picture, after SetUp and before Boot.
class GameWinTest : public EconomyTest {
protected:
    static constexpr Vec2Int Screen{540, 960};
    // The fixture is constructed before SetUp runs, so the content is chosen before the base
    // fixtures set anything up.
    GameWinTest() { UseShippedContent(); }
    // The order matters: drawing stops while the window still exists, the window closes next, and
    // the base fixture is torn down last because the render system is reached through its world.
    void TearDown() override {
        if (_window) GetWorld().System<RenderSystem>().SetDrawing(false);
        _window.reset();
        EconomyTest::TearDown();
    }
    void Draw() {
        _window = OpenOffscreen(Screen);
        // Without a window the render system is left as it was, and TearDown then has nothing to
        // switch off.
        if (!_window) return;
        RenderSystem& render = GetWorld().System<RenderSystem>();
        render.SetDrawing(true);
        render.SetScreen(Screen, {0, 0, Screen.x, Screen.y});
    }
    // Loads the boot scene after calling the app's hook by hand, then steps up to 600 frames. The
    // level manager may not exist in the first frames, hence the null check. A level counts as
    // ready when it is set and no longer being created; false means the limit ran out.
    bool Boot() {
        OvraKitApp::HookBeforeFirstScene(GetWorld());
        GetWorld().LoadScene("scenes/boot", World::LoadMode::Single);
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            auto* levels = LevelManager::InstanceIfExist();
            if (levels && levels->CurrentLevel().Get() && !levels->IsLevelCreating()) return true;
        }
        return false;
    }

private:
    std::unique_ptr<Window> _window;
};

TEST_F(GameWinTest, TheFirstLevelWonOpensTheStarTrackAndNextBuildsTheSecond) {
    Draw();
    ASSERT_TRUE(Boot());
    StepSeconds(3);
    // Kept to compare addresses later. The level may be gone once the next one is built, so the
    // pointer must not be followed after the change.
    Core::LevelSystem::Level* first = LevelManager::Instance()->CurrentLevel().Get().Get();
    Core::GameManager::Instance()->CompleteMissionLevel();
    StepSeconds(5);
    auto* screens = ScreenSystem::ScreenManager::Instance();
    ScreenSystem::WinMissionScreen* win = nullptr;
    for (ScreenSystem::Screen* screen : screens->ActiveScreens()) {
        if (auto* found = dynamic_cast<ScreenSystem::WinMissionScreen*>(screen)) win = found;
    }
    ASSERT_NE(win, nullptr);
    // The picture has to be taken before the next button is clicked, because the click leaves the
    // win screen.
    SavePng(GetWorld().System<RenderSystem>().GetRenderer().ReadPixels(),
            ::testing::TempDir() + "economy_game_win.png");
    EXPECT_GT(UnlockVehicleSystem::UnlockVehicleData::Instance().TotalStars(), 0);
    auto* content = win->Host().FindInChildren<UnlockVehicleSystem::UnlockVehicleWinScreenVariant>(true);
    ASSERT_NE(content, nullptr);
    ScreenSystem::AnimatedButton& next = *content->CurrentVariant()->nextButton;
    ASSERT_TRUE(next.IsShown());
    // Tappable once it has popped in.
    for (int frame = 0; frame < 120 && !next.button->IsInteractable(); ++frame) Step();
    // The balance already includes the reward that is held back from the counters, so flying the
    // money in must not change it. A reward credited a second time would show as a difference at
    // the end.
    const int money = CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Default);
    next.button->Click();
    StepSeconds(4);
    Core::LevelSystem::Level* second = LevelManager::Instance()->CurrentLevel().Get().Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Id(), 2);
    EXPECT_EQ(CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Default), money);
}

TEST_F(GameWinTest, AfterTheUnlockIsClaimedTheNextLevelComesWithoutTheWinScreenShowingAgain) {
    ASSERT_TRUE(Boot());
    // The first stage costs 15 stars (five levels of three): the first level's 3 unlock its vehicle.
    UnlockVehicleSystem::UnlockVehicleData::Instance().CollectStars(12);
    StepSeconds(3);
    Core::GameManager::Instance()->CompleteMissionLevel();
    auto* screens = ScreenSystem::ScreenManager::Instance();
    // The pointer argument carries nothing but the type to look for, which is why callers pass a
    // cast null; it is never followed.
    const auto isOpen = [screens]<class T>(T*) {
        for (ScreenSystem::Screen* screen : screens->ActiveScreens())
            if (dynamic_cast<T*>(screen)) return true;
        return false;
    };
    UnlockVehicleSystem::UnlockVehicleScreen* unlock = nullptr;
    // Waits for two things in turn: the unlock screen has to become active, and its claim button
    // has to accept clicks. The loop can also end on its limit of 900 frames, so the condition is
    // asserted again below.
    for (int frame = 0; frame < 900 && !(unlock && unlock->claimButton->button->IsInteractable()); ++frame) {
        Step();
        for (ScreenSystem::Screen* screen : screens->ActiveScreens())
            if (auto* found = dynamic_cast<UnlockVehicleSystem::UnlockVehicleScreen*>(screen)) unlock = found;
    }
    ASSERT_TRUE(unlock && unlock->claimButton->button->IsInteractable());
    // Taken before the click, because claiming starts the change of level at once.
    Core::LevelSystem::Level* first = LevelManager::Instance()->CurrentLevel().Get().Get();
    unlock->claimButton->button->Click();
    EXPECT_TRUE(Core::GameManager::Instance()->IsSwitching()) << "the next level is on its way at once";
    // The unlock screen stays over the win screen until the fade has covered both and the change closes them.
    const auto next = [first] {
        // Between the two levels the current one may be null. That differs from the first as well,
        // but null is what comes back, so the loop goes on waiting until a real level is finished.
        Core::LevelSystem::Level* current = LevelManager::Instance()->CurrentLevel().Get().Get();
        return current != first && !LevelManager::Instance()->IsLevelCreating() ? current : nullptr;
    };
    for (int frame = 0; frame < 600 && !next(); ++frame) {
        Step();
        // Checked after each step: in any frame where the win screen is open, the unlock screen
        // has to be open too. Closing the unlock screen first would uncover the win screen for a
        // moment.
        if (isOpen(static_cast<ScreenSystem::WinMissionScreen*>(nullptr))) {
            ASSERT_TRUE(isOpen(static_cast<UnlockVehicleSystem::UnlockVehicleScreen*>(nullptr))) << "frame " << frame;
        }
    }
    ASSERT_TRUE(next());
    EXPECT_FALSE(isOpen(static_cast<UnlockVehicleSystem::UnlockVehicleScreen*>(nullptr)));
}
}  // namespace
