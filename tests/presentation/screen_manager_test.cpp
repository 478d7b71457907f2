// Opening and closing screens: one per type, sorting orders, analytics, and that every callback runs once, after the
// screen and all the child views it waits for have gone.
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "presentation/screen_fixture.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/view_info.h"

using namespace ScreenSystem;
using testing::ElementsAre;

namespace {

class ScreenManagerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Each screen fades in 0.3 s; the lose screen also waits for a card that takes 0.6 s to go.
        // Each screen fades in 0.3 s; its card takes 0.6 s to go, and the screen waits for it once it is shown.
        for (const char* name : {"Game", "WinMission", "LoseMission"}) {
            WriteContent(
                std::string("screens/") + name,
                fmt::format("local ui = require \"interface\"\n"
                            "local screen = ui.view {{ as = ProbeScreen, time = 0.3, with = {{ type = \"{0}\" }} }}\n"
                            "local card = ui.view {{ look = \"pop\", time = 0.6 }}\n"
                            "screen.waitFor = {{ card }}\n"
                            "return ui.canvas {{ name = \"{0}\", view = screen, children = {{\n"
                            "  ui.panel {{ name = \"Card\", view = card }} }} }}",
                            name));
        }
        WriteContent("settings/screen_storage", R"(
            return ScreenStorage { assetInfos = {
              { key = "Game", link = { path = "screens/Game" } },
              { key = "WinMission", link = { path = "screens/WinMission" } },
              { key = "LoseMission", link = { path = "screens/LoseMission" } },
            } })");
    }
    ScreenManager& Manager() { return *ScreenManager::Instance(); }
    std::vector<ScreenType> OpenTypes() {
        std::vector<ScreenType> types;
        for (Screen* screen : Manager().ActiveScreens()) types.push_back(screen->Type());
        return types;
    }
    /// Shows the card of a screen, so that its hide waits for it.
    static Bralkit::UiSystem::View& Card(Screen& screen) {
        auto& card = *screen.Host().FindChild("Card")->Find<Bralkit::UiSystem::View>();
        card.Show(true);
        return card;
    }
};

TEST_F(ScreenManagerTest, OneScreenPerTypeStackedInOpeningOrderAndReportedOnce) {
    Screen* game = Manager().Show(ScreenType::Game, false, Note("game shown"));
    ASSERT_NE(game, nullptr);
    const Ref<Screen> gameRef = game;
    EXPECT_EQ(game->Type(), ScreenType::Game);
    EXPECT_EQ(game->Host().Parent(), &Manager().Host()) << "the manager's child";
    EXPECT_TRUE(log.empty()) << "the callback waits for the show";
    EXPECT_EQ(Manager().Show(ScreenType::Game, false, Note("again")), nullptr);
    EXPECT_THAT(log, ElementsAre("again"));
    StepSeconds(0.5);
    EXPECT_THAT(log, ElementsAre("again", "game shown"));

    // No template: nothing made, nothing reported, called back at once.
    EXPECT_EQ(Manager().Show(ScreenType::LootBox, false, Note("no template")), nullptr);
    EXPECT_EQ(log.back(), "no template");

    Screen* win = Manager().Show(ScreenType::WinMission, true);
    Screen* lose = Manager().Show(ScreenType::LoseMission, true);
    EXPECT_EQ(game->Host().Find<Canvas>()->sortingOrder, 0);
    EXPECT_EQ(win->Host().Find<Canvas>()->sortingOrder, 50);
    EXPECT_EQ(lose->Host().Find<Canvas>()->sortingOrder, 100);
    EXPECT_TRUE(lose->Host().Find<Canvas>()->overrideSorting);
    EXPECT_THAT(_sdk->screens, ElementsAre("Game", "WinMission", "LoseMission"));
    EXPECT_THAT(OpenTypes(), ElementsAre(ScreenType::Game, ScreenType::WinMission, ScreenType::LoseMission));

    // A screen that is still hiding counts as open.
    Manager().Hide(ScreenType::Game, false, Note("game gone"));
    EXPECT_EQ(Manager().Show(ScreenType::Game, false), nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(log.back(), "game gone");
    EXPECT_THAT(OpenTypes(), ElementsAre(ScreenType::WinMission, ScreenType::LoseMission));
    Step();
    EXPECT_EQ(gameRef.Get(), nullptr) << "destroyed";
    EXPECT_NE(Manager().Show(ScreenType::Game, true), nullptr) << "a new copy";
}

TEST_F(ScreenManagerTest, AHideWaitsForTheSlowestChildViewAndEveryCallbackRunsOnce) {
    Screen& game = *Manager().Show(ScreenType::Game, true);
    Card(game);
    Manager().Hide(ScreenType::Game, false, Note("first"));
    // Hiding again while it hides waits for the same hide; it is not destroyed twice.
    Manager().Hide(ScreenType::Game, false, Note("second"));
    StepSeconds(0.4);
    EXPECT_TRUE(log.empty()) << "its own fade has ended, its card has not";
    EXPECT_THAT(OpenTypes(), ElementsAre(ScreenType::Game));
    StepSeconds(0.4);
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_TRUE(OpenTypes().empty());
    StepSeconds(1);
    EXPECT_THAT(log, ElementsAre("first", "second"));

    // An immediate hide during an animated one completes at once, and both callbacks run once.
    log.clear();
    Screen& again = *Manager().Show(ScreenType::Game, true);
    Card(again);
    Manager().Hide(ScreenType::Game, false, Note("animated"));
    Step(3);
    Manager().Hide(ScreenType::Game, true, Note("immediate"));
    EXPECT_THAT(log, ElementsAre("animated", "immediate"));
    EXPECT_TRUE(OpenTypes().empty());
    StepSeconds(1);
    EXPECT_THAT(log, ElementsAre("animated", "immediate"));

    Manager().Hide(ScreenType::Game, false, Note("nothing open"));
    EXPECT_EQ(log.back(), "nothing open");
}

TEST_F(ScreenManagerTest, HideAllCallsBackOnceWhenTheScreensItHidHaveGone) {
    Manager().HideAll(false, Note("none open"));
    EXPECT_THAT(log, ElementsAre("none open"));

    log.clear();
    for (ScreenType type : {ScreenType::Game, ScreenType::WinMission, ScreenType::LoseMission}) {
        Manager().Show(type, true);
    }
    Card(*Manager().ActiveScreens()[2]);
    Manager().HideAll(false, Note("all gone"));
    // A screen opened meanwhile is not waited for.
    StepSeconds(0.4);
    EXPECT_THAT(OpenTypes(), ElementsAre(ScreenType::LoseMission)) << "waiting for its card";
    EXPECT_NE(Manager().Show(ScreenType::Game, false), nullptr);
    EXPECT_EQ(Manager().Show(ScreenType::LoseMission, false), nullptr) << "still hiding";
    EXPECT_TRUE(log.empty());
    StepSeconds(0.3);
    EXPECT_THAT(log, ElementsAre("all gone"));
    EXPECT_THAT(OpenTypes(), ElementsAre(ScreenType::Game));

    // Immediately, it calls back before it returns.
    log.clear();
    Manager().Show(ScreenType::LoseMission, true);
    Manager().HideAll(true, Note("at once"));
    EXPECT_THAT(log, ElementsAre("at once"));
    EXPECT_TRUE(OpenTypes().empty());
}

TEST_F(ScreenManagerTest, DelayedChildViewsDieWithTheirScreen) {
    Screen& game = *Manager().Show(ScreenType::Game, true);
    auto& card = *game.Host().FindChild("Card")->Find<Bralkit::UiSystem::View>();
    static_cast<ProbeScreen&>(game).ShowViewWithDelay(&card, 0.5f, Note("card shown"));
    ViewInfo info{0.5f, &card};
    info.Show(game);
    StepSeconds(0.2);
    Manager().Hide(ScreenType::Game, true);
    StepSeconds(1);
    EXPECT_TRUE(log.empty());

    // A record without a view warns and shows nothing.
    LogRecorder recorder;
    ViewInfo{0.5f, nullptr}.Show(Manager());
    EXPECT_TRUE(recorder.Has(Log::Level::Warning, "not set VIEW")) << recorder.All();
}

}  // namespace
