// The HUD in play, built from the shipped HUD screen over levels of the test's own (two steps that the test declares
// done, a car with a task point and dashboards whose first touch the test makes): the pre-drive and driving buttons,
// the hearts and the countdown at the first touch, the task bubbles step by step, and the restart button.

#include "presentation/screens/game_screen.h"
#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "economy/progress/unlock_vehicle_data.h"
#include "economy/progress/unlock_vehicle_view.h"
#include "economy/wallet/currency_data.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/game_manager.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "levels/scenario_fixture.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/level_timer_view.h"
#include "presentation/screens/player_health.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"
#include "publisher/local_sdk.h"
#include "support/game_test.h"

namespace {

using Core::LevelSystem::Level;
using Core::LevelSystem::LevelManager;
using ScreenSystem::GameScreen;
using State = Game::Scenario::ScenarioState;

/// A dashboard that the test touches.
class ProbeDashboard final : public Game::Input::BaseVehicleDashboard {
public:
    static void Describe(Fields<ProbeDashboard>& fields) { fields.Inherit<BaseVehicleDashboard>(); }
    Game::Input::VehicleInputType Type() const override { return Game::Input::VehicleInputType::SteeringInput; }
    // Nothing to wind up, since the test itself sets the interaction that a real control would
    // report.
    void Finish() override {}
};

/// A garage screen for the test: it only says which one it is.
class ProbeScreen final : public ScreenSystem::Screen {
public:
    static void Describe(Fields<ProbeScreen>& fields) {
        fields.Inherit<Screen>();
        // Read from the template, so one class can stand in for both garages; a template that
        // leaves it out gives None.
        fields.Optional("type", &ProbeScreen::type);
    }
    ScreenSystem::ScreenType Type() const override { return type; }
    ScreenSystem::ScreenType type = ScreenSystem::ScreenType::None;
};

// A level of two steps driven by the same car, so moving from one to the next changes the task but
// not the vehicle. The pieces are made as locals first, because the scenario and the objects both
// refer to them. The 30 on the timer is the value the countdown test starts from.
constexpr const char* LevelScene = R"(
    local first = ScriptedStep { taskType = "ReachParkingArea" }
    local second = ScriptedStep { taskType = "ReachGarage" }
    local dashboards = DashboardController {}
    local point = object { name = "TaskPoint", position = { 0, 2, 0 } }
    local skin = VehicleVariant { taskPoint = point }
    local car = VehicleInfo { defaultVariant = skin, vehicleVariants = { skin } }
    local scenario = ScenarioController { scenarioInfos = {
      { scenarioHandler = first, vehicle = car }, { scenarioHandler = second, vehicle = car } } }
    return scene { objects = {
      object { name = "Level", components = { Level { scenarioController = scenario }, scenario,
                                               LevelTimerHandler { timer = 30 } }, children = {
        object { name = "First", components = { first } },
        object { name = "Second", components = { second } },
        object { name = "Car", components = { car }, children = {
          object { name = "Skin", components = { skin, dashboards }, children = { point } } } },
      } },
    } })";

// The smallest main scene that can run a level: one mission with the single level of id 1, the
// managers and a camera. The fade gives back two things: the cover has to be placed in the scene,
// while the transition is handed to its manager.
constexpr const char* MainScene = R"(
    local fade = require "fade"
    local cover, transition = fade()
    return scene { objects = {
      object { name = "Eye", position = { 0, 20, -20 }, rotation = { 45, 0, 0 }, components = { Camera {} } },
      object { name = "Services", components = {
        LevelManager {}, ScreenManager {}, TransitionManager { transitions = { transition } }, UiManager {},
        MissionManager { missionsProgressInfos = {
          { missions = { MainMission { levels = { { id = 1 } } } }, completeLevelCount = 1 } } },
      }, children = { cover } },
      object { name = "Game", components = { GameManager {} } },
    } })";

class Hud : public GameTest {
protected:
    class RecordingSdk final : public Publisher::LocalSdk {
    public:
        using LocalSdk::LocalSdk;
        // Notes the name and passes the call on, so the local publisher behaves as usual. The name
        // arrives as a view and is stored as a string, so the list does not depend on the caller's
        // memory.
        void TrackCustom(std::string_view name, const Parameter& parameter) override {
            events.emplace_back(name);
            LocalSdk::TrackCustom(name, parameter);
        }
        std::vector<std::string> events;
    };

    // The content written by the tests names these types, so they have to be registered before any
    // of it is loaded.
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<ScriptedStep>("ScriptedStep");
        types.AddComponent<ProbeDashboard>("ProbeDashboard");
        types.AddComponent<ProbeScreen>("ProbeScreen");
    }
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name :
             {"lib/palette", "lib/interface", "lib/tweens", "lib/fade", "lib/hud", "hud/heart", "screens/game",
              "lib/screen_parts", "screens/parts/unlock_overlay", "models/interface/confetti", "materials/unlit",
              "materials/matte",
              // the Gears and the capsule machine's progress
              "lib/gacha_hud", "lib/counters", "lib/cog", "models/interface/gear", "materials/gloss"}) {
            CopyContent(name);
        }
        // Lists the HUD alone. Both garages are therefore unknown to the storage unless a test
        // calls WriteGarage, and the test of unlisted garages relies on that.
        WriteContent("settings/screen_storage",
                     R"(return ScreenStorage { assetInfos = { { key = "Game", link = { path = "screens/game" } } } })");
        // Links a step to its bubble: the step's "ReachParkingArea" leads to the key "Park", and
        // that key to the text "Park it".
        WriteContent("settings/task_controller", R"(return TaskController { taskInfos = {
            { type = "ReachParkingArea", key = "Park" }, { type = "ReachGarage", key = "Garage" } } })");
        WriteContent("texts/en", R"(return { Park = "Park it", Garage = "Into the garage" })");
        WriteContent("levels/alpha", LevelScene);
        // The id has to match the one in the main scene's mission, since that number is the link
        // between the mission and the level scene.
        WriteContent("levels/data/alpha", "return LevelData { id = 1, scenePath = 'levels/alpha' }");
        WriteContent("settings/level_data_storage",
                     R"(return LevelDataStorage { levelDatas = { "levels/data/alpha" } })");
        WriteContent("settings/game_settings", "return GameSettings { timerData = { useTimer = true } }");
        auto sdk = std::make_unique<RecordingSdk>(GetWorld());
        // Taken before ownership passes to the world, so the tests can read the events later. The
        // installation happens before any scene is loaded, so events from the very start are
        // recorded too.
        _sdk = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
    }
    /// The main scene with the level's index set first; runs until the first step runs.
    void Boot(int levelIndex = 0) {
        // Counts from zero, so Boot(3) is the fourth level. The one level listed is played at
        // every index used here; what changes with the index is what the HUD offers.
        Statistics::Instance().LevelIndex().Set(levelIndex);
        WriteContent("scenes/main", MainScene);
        GetWorld().LoadScene("scenes/main", World::LoadMode::Single);
        StepSeconds(1);
        ASSERT_TRUE(Current());
        ASSERT_TRUE(Screen());
    }
    // Null when there is no level, which the garage tests use to see that it was destroyed.
    Level* Current() { return LevelManager::Instance()->CurrentLevel().Get().Get(); }
    // Looks the HUD up on each call, so after a rebuild it gives the new one; null means that it
    // is not open.
    GameScreen* Screen() {
        for (ScreenSystem::Screen* screen : ScreenSystem::ScreenManager::Instance()->ActiveScreens()) {
            if (auto* game = dynamic_cast<GameScreen*>(screen)) return game;
        }
        return nullptr;
    }
    ScriptedStep& StepAt(int index) {
        // The cast holds because both handlers in the level scene are scripted steps; a level with
        // other handlers would need a checked one.
        return static_cast<ScriptedStep&>(*Current()->ScenarioController()->ScenarioInfos()[index].scenarioHandler);
    }
    /// The first real input on the car's dashboard.
    void Touch() {
        auto* dashboards = Current()->Host().FindInChildren<Game::Input::DashboardController>();
        auto* dashboard = GetWorld().CreateObject("Dashboard", &dashboards->Host()).Add<ProbeDashboard>();
        // The dashboard is made current before it reports a touch, so the report comes from the
        // control that the controller already points to. No frame is run here, which lets tests
        // check what changes at once.
        dashboards->CurrentDashboard().Set(dashboard);
        dashboard->WasInteracted().Set(true);
    }
    /// Both steps done; runs until the level has seen the scenario's end.
    void Finish() {
        StepAt(0).Complete();
        // Gives the scenario time to move on, because the second step has to be running before it
        // is declared done.
        StepSeconds(0.5);
        StepAt(1).Complete();
        // Stops at the first frame on which the level is finished and gives up after 30, so a test
        // that depends on the end has to check for it itself.
        for (int frame = 0; frame < 30 && !Current()->IsFinished(); ++frame) Step();
    }
    std::string BubbleText() { return Screen()->taskBubbleLabel->text; }
    /// Both garage screens listed, and a catalogue of one decoration at 500 in money.
    void WriteGarage(const std::string& gameScreenData) {
        WriteContent("screens/dashboard_garage", R"(return object { components = { ProbeScreen {
            type = "DashboardCustomization" } } })");
        WriteContent("screens/vehicle_garage", R"(return object { components = { ProbeScreen {
            type = "VehicleCustomization" } } })");
        WriteContent("settings/screen_storage", R"(return ScreenStorage { assetInfos = {
            { key = "Game", link = { path = "screens/game" } },
            { key = "DashboardCustomization", link = { path = "screens/dashboard_garage" } },
            { key = "VehicleCustomization", link = { path = "screens/vehicle_garage" } } } })");
        WriteContent("settings/game_settings", "return GameSettings { gameScreenData = " + gameScreenData + " }");
        WriteContent("shop/cactus", R"(return DashboardDecorationShopItem { id = 410, decorationType = "Cacti" })");
        WriteContent("shop/money", R"(return CurrencyCostValue { id = 1, currencyValue = 500 })");
        WriteContent("settings/shop_manager",
                     R"(return ShopManager { shopItems = { "shop/cactus" }, costValues = { "shop/money" } })");
        // The one decoration ties the catalogue together: the same shop item and the same cost are
        // named here and in the shop's own lists, so its price is 500.
        WriteContent("settings/dashboard_decor_collection", R"(return DashboardDecorCollection { categoryInfos = {
            { category = "BoardItems", maxEquipped = 2, decorations = {
                { type = "Cacti", shopItem = "shop/cactus", costValue = "shop/money" } } } } })");
    }
    std::vector<ScreenSystem::ScreenType> OpenScreens() {
        std::vector<ScreenSystem::ScreenType> types;
        for (ScreenSystem::Screen* screen : ScreenSystem::ScreenManager::Instance()->ActiveScreens()) {
            types.push_back(screen->Type());
        }
        return types;
    }
    // Matches the full event name, so a longer name that merely begins the same way is not
    // counted.
    int Count(const std::string& event) {
        return static_cast<int>(std::count(_sdk->events.begin(), _sdk->events.end(), event));
    }

    RecordingSdk* _sdk = nullptr;
};

TEST_F(Hud, TheFirstTouchSwapsSettingsForRestartAndShowsTheCountdownWhichThenStarts) {
    Boot();
    GameScreen& hud = *Screen();
    EXPECT_TRUE(hud.settingsButton->IsShown());
    EXPECT_FALSE(hud.restartButton->IsShown());
    EXPECT_FALSE(hud.timer->IsShown());
    Core::LevelSystem::LevelTimerHandler& timer = *Current()->TimerHandler();
    EXPECT_FLOAT_EQ(timer.CurrentTimerValue(), 30);

    Touch();
    // The settings button goes and the timer comes within the touch itself, with no frame run. The
    // restart button has an entrance to play, so it is checked 0.4 s later.
    EXPECT_FALSE(hud.settingsButton->IsShown());
    EXPECT_FALSE(hud.ShouldCheckInteraction());
    EXPECT_TRUE(hud.timer->IsShown());
    Step();
    EXPECT_FLOAT_EQ(timer.CurrentTimerValue(), 30) << "the countdown waits for the view's show";
    StepSeconds(0.4);
    EXPECT_TRUE(hud.restartButton->IsShown());
    StepSeconds(1);
    // About 1.4 s after the touch at least half a second must have been counted. The loose bound
    // leaves room for the time that the view takes to appear.
    EXPECT_LT(timer.CurrentTimerValue(), 29.5f);
    EXPECT_FALSE(hud.damageHandlerView->IsShown()) << "no hearts before the fourth level";

    Finish();
    ASSERT_EQ(Current()->ScenarioController()->State().Get(), State::FinishScenario);
    // The button must be gone once the scenario is over, so that a finished level cannot be
    // started again from the HUD.
    EXPECT_FALSE(hud.restartButton->IsShown());
}

TEST_F(Hud, FromTheFourthLevelTheHeartsShowAtTheFirstTouch) {
    Boot(3);
    GameScreen& hud = *Screen();
    ASSERT_EQ(hud.damageHandlerView->Hearts().size(), 3u);
    EXPECT_FALSE(hud.damageHandlerView->IsShown());
    Touch();
    // The container counts as shown at once; the hearts inside are given a second before they are
    // checked one by one.
    EXPECT_TRUE(hud.damageHandlerView->IsShown());
    StepSeconds(1);
    for (const auto& heart : hud.damageHandlerView->Hearts()) EXPECT_TRUE(heart->IsShown());
}

TEST_F(Hud, ATouchBeforeTheSettingsButtonsDelayKeepsItAwayForTheLevel) {
    // Replaces the settings from the set-up before the scene is loaded, which also shows that the
    // HUD does without a countdown.
    WriteContent("settings/game_settings", "return GameSettings { timerData = { useTimer = false } }");
    // Does by hand what Boot does, because Boot lets a whole second pass and the settings button
    // would be up long before the touch.
    Statistics::Instance().LevelIndex().Set(0);
    WriteContent("scenes/main", MainScene);
    GetWorld().LoadScene("scenes/main", World::LoadMode::Single);
    // Runs just until the level and the HUD exist and the HUD's label is filled in. The limit of
    // 120 frames keeps a failed load from hanging the test.
    for (int frame = 0; frame < 120 && !(Current() && Screen() && Screen()->taskBubbleLabel); ++frame) Step();
    ASSERT_TRUE(Current() && Screen());
    // The first step starts within a few frames, well inside the 0.3 s of the button's delay.
    for (int frame = 0; frame < 10 && Current()->ScenarioController()->State().Get() == State::None; ++frame) Step();
    Touch();
    // Goes well past the button's delay: the pending entrance must have been dropped by the touch,
    // not just put off.
    StepSeconds(1);
    EXPECT_FALSE(Screen()->settingsButton->IsShown());
    EXPECT_TRUE(Screen()->restartButton->IsShown());
    EXPECT_FALSE(Screen()->timer->IsShown()) << "the timer is switched off";
}

TEST_F(Hud, EachStepsBubbleTellsItsTaskAndKeepsFollowingWhenItReplacesOneStillShowing) {
    Boot();
    GameScreen& hud = *Screen();
    StepSeconds(0.3);
    EXPECT_EQ(BubbleText(), "Park it");
    EXPECT_TRUE(hud.IsFollowingTask());
    StepAt(0).Complete();
    StepSeconds(1.2);  // the next step has started and its bubble has come, while the first one still shows
    ASSERT_EQ(Current()->ScenarioController()->State().Get(), State::StartHandler);
    EXPECT_EQ(hud.ScenarioIndex(), 1);
    EXPECT_EQ(BubbleText(), "Into the garage");
    StepSeconds(2.5);  // past the end of the first bubble's life
    EXPECT_TRUE(hud.IsFollowingTask()) << "the first bubble's end does not stop the second's follow";
    // By now the second bubble has run out as well. Together with the check before it, this shows
    // that the end of a bubble stops the following only when that bubble is the latest one.
    StepSeconds(2);
    EXPECT_FALSE(hud.IsFollowingTask()) << "a bubble follows only while it shows";

    Level& level = *Current();
    level.ScenarioController()->TryForceFail(level.ScenarioController()->CurrentVehicle().Get().Get());
    Step();
    // The level has entries 0 and 1 only, so a value of 2 shows that the number counts the steps
    // that have ended and does not always name an entry.
    EXPECT_EQ(hud.ScenarioIndex(), 2) << "a fail counts as a step";
}

TEST_F(Hud, RestartActsOnceAndNotAfterTheLevelHasEnded) {
    Boot();
    Touch();
    StepSeconds(1);
    GameScreen& hud = *Screen();
    ASSERT_TRUE(hud.restartButton->IsShown());
    Button& press = *hud.restartButton->button;
    // Turns false once the object it points to is destroyed, so it can later tell a rebuilt level
    // from the old one put back to its start.
    const Ref<Level> before = Current();
    // The event is raised directly instead of clicking, so acting once has to come from the HUD's
    // own handling and not from a button that refuses a second press.
    press.onClick.Raise();
    press.onClick.Raise();
    EXPECT_EQ(Count("level_restart"), 1);
    EXPECT_TRUE(Core::GameManager::Instance()->IsSwitching());
    StepSeconds(3);
    ASSERT_TRUE(Current());
    EXPECT_FALSE(before) << "the level was rebuilt";

    // The new level starts untouched, so its restart button appears only after another first
    // touch.
    Touch();
    StepSeconds(1);
    GameScreen& again = *Screen();
    ASSERT_TRUE(again.restartButton->IsShown());
    Finish();
    ASSERT_TRUE(Current()->IsFinished()) << static_cast<int>(Current()->ScenarioController()->State().Get());
    again.restartButton->button->onClick.Raise();
    // The total still holds the one from the first half of the test, so 1 means that this last
    // press added nothing.
    EXPECT_EQ(Count("level_restart"), 1) << "a finished level is not restarted";
}

TEST_F(Hud, TheGarageButtonsShowAsTheSettingsSayAndGoAtTheFirstTouch) {
    WriteGarage(
        "{ dashboardCustomizationData = { requiredLevel = 3 }, vehicleCustomizationData = { requiredLevel = 2 } "
        "}");
    // Index 1 is the second level, and the required levels count from one: 2 is reached, 3 is not.
    // One button on and one off also shows that the two settings are read separately.
    Boot(1);
    StepSeconds(0.5);
    GameScreen& hud = *Screen();
    EXPECT_FALSE(hud.dashboardCustomizationButton->IsShown()) << "the cockpit's garage opens from the third level";
    EXPECT_TRUE(hud.vehicleCustomizationButton->IsShown());
    Touch();
    EXPECT_FALSE(hud.vehicleCustomizationButton->IsShown());
}

TEST_F(Hud, TheFirstGarageTapDisarmsBothAndOpensItsScreenBehindTheFade) {
    WriteGarage("{ dashboardCustomizationData = { enabled = true } }");
    Boot();
    StepSeconds(0.5);
    GameScreen& hud = *Screen();
    ASSERT_TRUE(hud.dashboardCustomizationButton->IsShown() && hud.vehicleCustomizationButton->IsShown());
    // Three presses in one frame: the cockpit's, the other garage's and the cockpit's again. The
    // first has to block both buttons at once, before the fade has covered anything.
    hud.dashboardCustomizationButton->button->onClick.Raise();
    hud.vehicleCustomizationButton->button->onClick.Raise();
    hud.dashboardCustomizationButton->button->onClick.Raise();
    // Time for the fade to close, the level to be torn down and the garage to open behind it.
    StepSeconds(2);
    EXPECT_EQ(OpenScreens(), std::vector{ScreenSystem::ScreenType::DashboardCustomization})
        << "one screen, the first tapped; the HUD has gone";
    EXPECT_FALSE(Current()) << "the level was destroyed";
}

TEST_F(Hud, TheVehicleGarageOpensOnItsOwnScreen) {
    WriteGarage("{ dashboardCustomizationData = { enabled = true } }");
    Boot();
    StepSeconds(0.5);
    // The counterpart of the test before: the same set-up with the other button, so a mix-up of
    // the two screens cannot pass in both.
    Screen()->vehicleCustomizationButton->button->onClick.Raise();
    StepSeconds(2);
    EXPECT_EQ(OpenScreens(), std::vector{ScreenSystem::ScreenType::VehicleCustomization});
    EXPECT_FALSE(Current());
}

TEST_F(Hud, TheCockpitButtonsDotFollowsWhetherSomeDecorationCanBeBought) {
    WriteGarage("{ dashboardCustomizationData = { enabled = true } }");
    auto& wallet = CurrencySystem::CurrencyData::Instance();
    // Set before the HUD is built, so the dot's first state is worked out from 100 and not from a
    // later change.
    wallet.Set(CurrencySystem::CurrencyType::Default, 100);
    Boot();
    StepSeconds(0.5);
    Bralkit::UiSystem::View& dot = *Screen()->dashboardNotification;
    EXPECT_FALSE(dot.IsShown()) << "100 does not buy the cactus at 500";
    // 100 + 400 = 500 is exactly the price, so having just enough counts as being able to buy.
    // Taking 1 away leaves 499 and the dot goes again. No frame is run in between, so the dot
    // follows the wallet directly.
    wallet.Increase(CurrencySystem::CurrencyType::Default, 400);
    EXPECT_TRUE(dot.IsShown());
    wallet.Increase(CurrencySystem::CurrencyType::Default, -1);
    EXPECT_FALSE(dot.IsShown());
}

TEST_F(Hud, AGarageWhoseScreenIsNotListedIsNotOffered) {
    Boot();
    StepSeconds(0.5);
    // No garage settings are written either, so the missing entry in the screen list is enough to
    // hold both buttons back.
    EXPECT_FALSE(Screen()->dashboardCustomizationButton->IsShown());
    EXPECT_FALSE(Screen()->vehicleCustomizationButton->IsShown());
}

TEST_F(Hud, TheUnlockCongratulationIsMadeOnceBehindTheRestOfTheHud) {
    WriteContent("hud/unlock", "return object { name = \"Unlock\", components = { UnlockVehicleView {} } }");
    Boot();
    GameScreen& hud = *Screen();
    EXPECT_TRUE(hud.Host().FindAllInChildren<UnlockVehicleSystem::UnlockVehicleView>(true).empty())
        << "a level that follows no unlock opens without it";
    // A bare template takes the place of the shipped overlay, so the test looks at where the view
    // is put and how often, not at its contents.
    hud.unlockVehicleViewTemplate = GetWorld().Assets().Load<Template>("hud/unlock");
    hud.ShowUnlockView();
    // The second request has to find the view that is already there; a second overlay would show
    // up in the count.
    hud.ShowUnlockView();
    const auto overlays = hud.Host().FindAllInChildren<UnlockVehicleSystem::UnlockVehicleView>(true);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays.front()->Host().Parent(), &hud.Host());
    EXPECT_EQ(overlays.front()->Host().SiblingIndex(), 0) << "drawn first, behind the other pieces";
}

TEST_F(Hud, TheLevelAfterAnUnlockOpensWithTheCongratulation) {
    // Recorded before the level is built, because the HUD decides as it opens whether there is an
    // unlock to celebrate.
    UnlockVehicleSystem::UnlockVehicleData::Instance().UnlockNewVehicle();
    Boot();
    const auto overlays = Screen()->Host().FindAllInChildren<UnlockVehicleSystem::UnlockVehicleView>(true);
    ASSERT_EQ(overlays.size(), 1u);
    // This time the shipped overlay is used, so the list of particle systems comes from its
    // template and must not be empty before its first entry is read.
    ASSERT_FALSE(overlays.front()->particleSystems.empty());
    EXPECT_TRUE(overlays.front()->particleSystems.front()->IsPlaying()) << "its confetti rains";
}

}  // namespace
