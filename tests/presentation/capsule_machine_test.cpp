// The capsule machine and its page in every open mode, on a machine without animations: what is paid, counted and
// given when, that adverts answer once and only their owner, that a player without adverts can always leave, and that
// the page continues once.
#include <gmock/gmock.h>

#include "economy/capsules/gachapon_controller.h"
#include "economy/capsules/loot_box_data.h"
#include "economy/wallet/currency_data.h"
#include "engine/render/components/camera.h"
#include "engine/ui/button.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/game_settings.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/capsules/gacha_capsule.h"
#include "presentation/capsules/gacha_machine.h"
#include "presentation/capsules/gachapon_screen.h"
#include "presentation/capsules/machine_parts.h"
#include "presentation/render/camera_blur_effect.h"
#include "presentation/screen_fixture.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"
#include "publisher/local_sdk.h"

namespace {

using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using GachaSystem::GachaCapsule;
using GachaSystem::GachaMachine;
using GachaSystem::GachaOpenType;
using GachaSystem::GachaponController;
using LootBoxSystem::LootBoxData;
using LootBoxSystem::LootBoxType;
using ScreenSystem::GachaponScreen;
using B = GachaCapsuleButtonType;

/// Rewarded adverts that answer only when the test says.
class AdvertSdk final : public Publisher::LocalSdk {
public:
    using LocalSdk::LocalSdk;
    // Requests in the order they were made, each with the delegate to call back. Its size tells a
    // test how many adverts were asked for.
    std::vector<std::pair<std::string, Delegate<bool>>> pending;
    bool IsRewardedAvailable(std::string_view) const override { return true; }
    void ShowRewarded(std::string_view placement, Delegate<bool> closed) override {
        // The placement is copied into a string because a string_view does not own its characters,
        // and the answer may come much later.
        pending.emplace_back(std::string(placement), std::move(closed));
    }
    // Answers the oldest request. There must be one waiting, since front() on an empty vector is
    // undefined.
    void Answer(bool paid) {
        auto [placement, closed] = std::move(pending.front());
        // The request leaves the list before its delegate runs, so a callback that asks for
        // another advert adds to a list that no longer holds the answered one.
        pending.erase(pending.begin());
        closed(paid);
    }
};

// A machine of three capsules, each with its own claim button, touch point and path. The button
// helper returns two values because the object goes into the tree while the AnimatedButton
// component goes into a field. The 0.2 second moves keep the waits in the tests short.
constexpr const char* MachineLua = R"(
local function button(name)
  local inner = Button {}
  local shown = AnimatedButton { button = inner }
  return object { name = name, components = { UiRect {}, inner, shown } }, shown
end
local capsules, pointList, paths, objects, waits = {}, {}, {}, {}, {}
for i = 1, 3 do
  local buttonObject, shown = button("Claim")
  local claim = GachaCupsuleButton { button = shown }
  local reward = object { name = "Reward" }
  capsules[i] = GachaCapsule { buyButton = claim, rewardPoint = reward }
  objects[#objects + 1] = object { name = "Capsule" .. i, components = { capsules[i], claim },
                                   children = { reward, object { name = "Canvas", components = { UiRect {},
                                   Canvas { mode = "World" } }, children = { buttonObject } } } }
  local openObject, open = button("Open")
  pointList[i] = ShowCapsulePoint { openCapsuleButton = open }
  objects[#objects + 1] = object { name = "Point" .. i, position = { i * 2, 0, 0 }, components = { pointList[i] },
                                   children = { object { name = "Canvas", components = { UiRect {},
                                   Canvas { mode = "World" } }, children = { openObject } } } }
  paths[i] = ScenePath { points = { {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0} } }
  objects[#objects + 1] = object { name = "Path" .. i, components = { paths[i] } }
  waits[i] = object { name = "Wait" .. i, position = { i, -2, 0 } }
  objects[#objects + 1] = waits[i]
end
local show = object { name = "Show", position = { 0, 3, 0 } }
objects[#objects + 1] = show
return object { name = "Machine", components = { GachaMachine {
  allCapsules = capsules, capsulesForSpawn = capsules, showCapsulePoints = pointList, moveCapsulePaths = paths,
  openCapsulePoints = { waits[1], waits[2] }, showRewardPoint = show, capsuleMoveDuration = 0.2,
  coinsMoveDuration = 0.2,
} }, children = objects }
)";

// The page with its three buttons. Its stage loads "capsules/machine", the name under which SetUp
// writes MachineLua, so the two scripts must agree on it. The delays of 0.2 and 0.3 seconds enter
// into the waits of the tests.
constexpr const char* ScreenLua = R"(
local function button(name)
  local inner = Button {}
  local shown = AnimatedButton { button = inner }
  return object { name = name, components = { UiRect {}, inner, shown } }, shown
end
local claim, claimButton = button("Claim")
local reward, rewardButton = button("RewardClaim")
local discard, discardButton = button("Discard")
return object { name = "Gachapon", components = { UiRect {}, Canvas {},
  GachaponScreen { claimButton = claimButton, rewardClaimButton = rewardButton, discardButton = discardButton,
                   showClaimButtonDelay = 0.2, showRewardedClaimButtonDelay = 0.3 } },
  children = { claim, reward, discard,
    object { name = "Stage", components = { LootBoxController { gachaponTemplate = "capsules/machine" } } } } }
)";

// Sets up the adverts, three money rewards, the machine, the page and the settings, then drives
// the page as a player would, through button clicks. Results are read from the wallet, the opening
// count and the log of continuations.
class CapsuleMachineTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto sdk = std::make_unique<AdvertSdk>(GetWorld());
        // The plain pointer is taken before ownership moves to the installed SDK, so that tests
        // can still look at the requests and answer them.
        _adverts = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
        for (int id : {1, 2, 3}) {
            // The count is the id followed by a zero, so the rewards are 10, 20 and 30. Their sums
            // tell which ones were paid: 10 is the first alone and 60 is all three. Doubled braces
            // come out of fmt as single ones.
            WriteContent(fmt::format("loot/money_{}", id),
                         fmt::format("return object {{ name = 'Money{0}', components = {{ CurrencyLootBoxItem {{ id = "
                                     "{0}, count = {0}0 }} }} }}",
                                     id));
        }
        WriteContent("capsules/machine", MachineLua);
        WriteContent("screens/gachapon", ScreenLua);
        WriteContent(
            "settings/screen_storage",
            R"(return ScreenStorage { assetInfos = { { key = "Gachapon", link = { path = "screens/gachapon" } } } })");
        // The preset row fixes the rewards and their order. The cycle row names a tier whose
        // default is loot/money_1, so the first reward is worth 10 from either.
        WriteContent("settings/gachapon_controller", R"(return GachaponController {
            presetRewardInfos = { { rewardItems = { "loot/money_1", "loot/money_2", "loot/money_3" } } },
            cycleRewardInfos = { { tiers = { "MoneyCommon", "MoneyCommon", "MoneyCommon" } } },
            gachaponRewardInfos = { { tier = "MoneyCommon", defaultReward = "loot/money_1" } } })");
        // Equal min and max make every opening cost exactly 5 gears, which turns the 12 in the
        // wallet into 7. The discard button waits one second.
        WriteContent("settings/game_settings", R"(return GameSettings { gachaponData = {
            gachaponScreenData = { delayBeforeShowDiscard = 1 }, useCurveOpenCount = 1,
            lootBoxCost = { min = 5, max = 5 } } })");
        CurrencyData::Instance().Set(CurrencyType::Gears, 12);
        CurrencyData::Instance().Set(CurrencyType::Default, 0);
    }
    /// Opens the page in a mode with these buttons and runs until the capsules stand at their points.
    GachaponScreen& Open(GachaOpenType mode, std::vector<B> buttons = {B::Free, B::Free, B::Free}) {
        // The mode and button types are set on the shared controller before the page is shown. The
        // buttons vector needs at least three entries.
        GachaponController& controller = GachaponController::Instance();
        controller.openType = mode;
        // With no start values left, the single cycle row below decides the buttons from the first
        // opening on.
        controller.startCapsulesCostValues.clear();
        controller.cycleCapsulesCostValues = {{buttons[0], buttons[1], buttons[2]}};
        auto* page = dynamic_cast<GachaponScreen*>(
            ScreenSystem::ScreenManager::Instance()->Show(ScreenSystem::ScreenType::Gachapon, true));
        EXPECT_NE(page, nullptr);
        // As the level does: the continuation closes the page.
        const Callback noted = Note("continue");
        page->Initialize(Callback(page, [noted] {
            noted();
            ScreenSystem::ScreenManager::Instance()->Hide(ScreenSystem::ScreenType::Gachapon, true);
        }));
        // Far longer than the 0.2 second moves of the machine, so the capsules have arrived before
        // the test touches them.
        StepSeconds(2);
        return *page;
    }
    GachaMachine& Machine(GachaponScreen& page) { return *page.Machine(); }
    GachaCapsule& Capsule(GachaponScreen& page, size_t index) { return *Machine(page).Capsules()[index]; }
    void Claim(GachaponScreen& page, size_t index) {
        // The chain runs from the capsule's claim component to its animated button and then to the
        // plain button that takes the click. The step after it lets the machine react.
        Capsule(page, index).buyButton->button->button->Click();
        Step();
    }
    // An empty reference counts as not shown, so tests can ask about a button without checking for
    // it first.
    static bool Shown(const Ref<ScreenSystem::AnimatedButton>& button) { return button && button->IsShown(); }
    int Money() { return CurrencyData::Instance().Get(CurrencyType::Default); }
    int Gears() { return CurrencyData::Instance().Get(CurrencyType::Gears); }
    int Openings() { return LootBoxData::Instance().GetOpenLootBoxCount(LootBoxType::Gachapon); }

    AdvertSdk* _adverts = nullptr;
};

TEST_F(CapsuleMachineTest, DefaultModePaysCountsAndGivesTheChosenCapsuleInOneStep) {
    GachaponScreen& page = Open(GachaOpenType::None);
    ASSERT_EQ(Machine(page).OpenMode(), GachaOpenType::Default) << "an omitted open type plays as Default";
    GachaMachine& machine = Machine(page);
    auto& point = *machine.showCapsulePoints[2];
    // Nothing steps between this click and the checks, so payment, count and reward must all
    // happen inside it: gears go from 12 to 7. The third point is tapped and still gives 10,
    // because the chosen capsule gets the first reward wherever it stands.
    point.openCapsuleButton->button->Click();
    EXPECT_EQ(Gears(), 7);
    EXPECT_EQ(Openings(), 1);
    EXPECT_EQ(Money(), 10) << "the first reward is credited at the tap, not after the animation";
    // Leaving before anything has played loses nothing.
    ScreenSystem::ScreenManager::Instance()->Hide(ScreenSystem::ScreenType::Gachapon, true);
    // Three seconds after hiding are enough to reveal a late second credit or charge.
    StepSeconds(3);
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Gears(), 7);
}

TEST_F(CapsuleMachineTest, DefaultModeDiscardComesAfterTheRewardedClaimAndForfeitsTheRest) {
    GachaponScreen& page = Open(GachaOpenType::Default);
    Machine(page).showCapsulePoints[0]->openCapsuleButton->button->Click();
    // Covers the opening of the capsule and the 0.2 second delay of the claim button.
    StepSeconds(1);
    ASSERT_TRUE(Shown(page.claimButton));
    page.claimButton->button->Click();
    // The main reward's coins fly for 1.4 s, then the rewarded claim comes after its 0.3 s.
    StepSeconds(2);
    EXPECT_TRUE(Shown(page.rewardClaimButton));
    EXPECT_FALSE(Shown(page.discardButton));
    // The rewarded claim appears at about 1.7 seconds and discard one second after it, at about
    // 2.7. At 2 seconds only the first is there, at 3.2 both are.
    StepSeconds(1.2);
    ASSERT_TRUE(Shown(page.discardButton));
    page.discardButton->button->Click();
    StepSeconds(2);
    // Only the chosen reward of 10 was kept. The 20 and the 30 are lost with the discard.
    EXPECT_EQ(Money(), 10);
    EXPECT_THAT(log, testing::ElementsAre("continue"));
}

TEST_F(CapsuleMachineTest, TheRewardedClaimAsksOnceAndPaysOnceWhileEverythingElseWaits) {
    GachaponScreen& page = Open(GachaOpenType::Default);
    Machine(page).showCapsulePoints[0]->openCapsuleButton->button->Click();
    StepSeconds(1);
    page.claimButton->button->Click();
    // Past the 2.7 seconds at which discard appears, so both ways to go on are open.
    StepSeconds(3);
    ASSERT_TRUE(Shown(page.rewardClaimButton));
    ASSERT_TRUE(Shown(page.discardButton));
    // Both taps and the discard come before any step, while the answer is still awaited. Only the
    // first tap may have an effect.
    page.rewardClaimButton->button->Click();
    page.rewardClaimButton->button->Click();
    page.discardButton->button->Click();
    Step();
    EXPECT_EQ(_adverts->pending.size(), 1u) << "a second tap while the answer is awaited asks nothing";
    EXPECT_TRUE(log.empty()) << "discard waits for the answer";
    // The delegate runs inside this call, so the wallet must hold 10 + 20 + 30 before the next
    // frame.
    _adverts->Answer(true);
    EXPECT_EQ(Money(), 60) << "10 chosen, then 20 and 30 at the answer";
    // Long enough for the coins to land and the page to close by itself. A second payment on
    // landing would push the money past 60.
    StepSeconds(4);
    EXPECT_EQ(Money(), 60);
    EXPECT_THAT(log, testing::ElementsAre("continue"));
}

TEST_F(CapsuleMachineTest, AnAnswerAfterThePageHasGoneReachesNothing) {
    // Every capsule needs an advert here, so the claim only asks for one and pays nothing yet.
    GachaponScreen& page = Open(GachaOpenType::AllClose, {B::RewardVideo, B::RewardVideo, B::RewardVideo});
    Claim(page, 1);
    ASSERT_EQ(_adverts->pending.size(), 1u);
    ScreenSystem::ScreenManager::Instance()->Hide(ScreenSystem::ScreenType::Gachapon, true);
    StepSeconds(1);
    // The request outlives the page, so its delegate is called when the page has been hidden for a
    // second. The money must stay at 0.
    _adverts->Answer(true);
    StepSeconds(1);
    EXPECT_EQ(Money(), 0);
}

// After the free capsule of [Free, RewardVideo, RewardVideo] is claimed, the player must be offered a way out in
// every mode; with three free capsules the page closes by itself after the third claim.
TEST_F(CapsuleMachineTest, AWayOutComesWheneverNothingIsLeftToClaimForFree) {
    for (GachaOpenType mode : {GachaOpenType::AllOpen, GachaOpenType::AllClose, GachaOpenType::OpenAfterBuy,
                               GachaOpenType::OpenAfterBuyWithShow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        log.clear();
        // Both the log and the money are cleared in each pass, since the checks expect exact
        // values and the wallet lives on between pages.
        CurrencyData::Instance().Set(CurrencyType::Default, 0);
        GachaponScreen& page = Open(mode, {B::Free, B::RewardVideo, B::RewardVideo});
        // One capsule is still free, so there is no need for a way out yet.
        EXPECT_FALSE(Shown(page.discardButton));
        Claim(page, 0);
        EXPECT_EQ(Money(), 10) << "credited at the claim";
        // Outlasts the one second that discard waits after the free claim.
        StepSeconds(1.5);
        ASSERT_TRUE(Shown(page.discardButton));
        page.discardButton->button->Click();
        StepSeconds(2);
        EXPECT_THAT(log, testing::ElementsAre("continue"));

        log.clear();
        // A second page in the same mode, this time with three free capsules from the default
        // argument.
        GachaponScreen& free = Open(mode);
        for (size_t i = 0; i < 3; ++i) {
            Claim(free, i);
            StepSeconds(0.5);
            // Also checked after the third claim: with every capsule taken the page leaves by
            // itself, so discard is not offered at all.
            EXPECT_FALSE(Shown(free.discardButton));
        }
        StepSeconds(1.5);
        EXPECT_THAT(log, testing::ElementsAre("continue"));
    }
}

TEST_F(CapsuleMachineTest, AnAllVideoOpeningIsPaidAtOnceAndAClosingMachineTakesNoClaim) {
    // No capsule is free, and the third has no button type. No free claim can start the payment,
    // so the opening must be settled by the time Open returns.
    GachaponScreen& page = Open(GachaOpenType::AllClose, {B::RewardVideo, B::RewardVideo, B::None});
    EXPECT_EQ(Gears(), 7) << "nothing free: the opening is counted and paid when the capsules arrive";
    EXPECT_EQ(Openings(), 1);
    StepSeconds(1.5);
    ASSERT_TRUE(Shown(page.discardButton));
    // The discard and the claim follow each other without a step, so the capsules must stop
    // answering inside the discard click and not when the page is gone.
    page.discardButton->button->Click();
    Claim(page, 0);
    EXPECT_TRUE(_adverts->pending.empty()) << "the capsules stop answering as the machine closes";
    StepSeconds(2);
    EXPECT_THAT(log, testing::ElementsAre("continue"));
}

TEST_F(CapsuleMachineTest, OnlyTheDefaultModeLeavesTheCapsuleTouchAreasOverTheClaimButtons) {
    for (GachaOpenType mode : {GachaOpenType::Default, GachaOpenType::AllOpen, GachaOpenType::AllClose,
                               GachaOpenType::OpenAfterBuy, GachaOpenType::OpenAfterBuyWithShow}) {
        // Refilled in each pass, so that every mode starts with enough for an opening at 5 gears.
        CurrencyData::Instance().Set(CurrencyType::Gears, 12);
        GachaponScreen& page = Open(mode);
        for (const auto& point : Machine(page).showCapsulePoints) {
            // One comparison covers both directions: in Default mode the touch areas must be
            // shown, and in the other four modes they must not.
            EXPECT_EQ(Shown(point->openCapsuleButton), mode == GachaOpenType::Default)
                << "mode " << static_cast<int>(mode) << ": a touch area left over a claim button takes its taps";
        }
        ScreenSystem::ScreenManager::Instance()->Hide(ScreenSystem::ScreenType::Gachapon, true);
        // Lets the hidden page finish before the next mode shows the same screen again.
        StepSeconds(1);
    }
}

TEST_F(CapsuleMachineTest, RewardAfterFreeTurnsIntoVideoAfterTheFirstClaim) {
    GachaponScreen& page = Open(GachaOpenType::AllClose, {B::RewardAfterFree, B::RewardAfterFree, B::RewardAfterFree});
    // The third capsule is claimed first, which shows that any one of them can be the free one.
    // The claim also settles the opening, from 12 gears to 7.
    Claim(page, 2);
    EXPECT_EQ(Gears(), 7);
    EXPECT_EQ(Capsule(page, 0).CurrentButtonType, B::RewardVideo);
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(page.discardButton));
    Claim(page, 0);
    EXPECT_EQ(_adverts->pending.size(), 1u);
    // A refused answer must leave the capsule unclaimed, although its request has been used up.
    _adverts->Answer(false);
    EXPECT_FALSE(Capsule(page, 0).IsClaimReward()) << "an advert that does not pay leaves the capsule";
}

TEST_F(CapsuleMachineTest, RewardsThatCannotBeCompletedOpenNoMachineAndChargeNothing) {
    // Replaces the settings from SetUp with a controller that has no reward lists, so there is
    // nothing to fill the capsules with.
    WriteContent("settings/gachapon_controller", "return GachaponController { openType = 'AllOpen' }");
    auto* page = dynamic_cast<GachaponScreen*>(
        ScreenSystem::ScreenManager::Instance()->Show(ScreenSystem::ScreenType::Gachapon, true));
    ASSERT_NE(page, nullptr);
    // Recording starts just before Initialize, so the single error counted comes from that call.
    LogRecorder errors;
    page->Initialize(Note("continue"));
    // No step has run, so the continuation is called inside Initialize and the player is not held
    // on an empty page.
    EXPECT_THAT(log, testing::ElementsAre("continue"));
    EXPECT_EQ(errors.Count(Log::Level::Error), 1);
    EXPECT_EQ(Gears(), 12);
    EXPECT_EQ(Openings(), 0);
}

}  // namespace

namespace {

TEST_F(CapsuleMachineTest, TheStreetBehindTheMachineDrawsBlurredWhileThePageIsUp) {
    SceneObject& eye = GetWorld().CreateObject("LevelCamera");
    eye.SetActive(false);
    Camera* camera = eye.Add<Camera>();
    // The test adds only a camera and its controller. The blur effect found on this object later
    // was put there by opening the page.
    eye.Add<Game::CameraSystem::CameraController>()->mainCamera = camera;
    eye.SetActive(true);
    GachaponScreen& page = Open(GachaOpenType::Default);
    const auto* blur = eye.Find<Game::CameraBlurEffect>();
    ASSERT_TRUE(blur);
    EXPECT_TRUE(blur->IsActiveAndEnabled());
    // Strength and resolution are set on the page, so a designer changes the blur there and not on
    // the camera.
    EXPECT_EQ(blur->blur, page.backgroundBlur);
    EXPECT_EQ(blur->resolutionFactor, page.backgroundBlurResolution);

    ScreenSystem::ScreenManager::Instance()->Hide(ScreenSystem::ScreenType::Gachapon, true);
    // The effect must be gone two frames after the hide, and the camera itself must still be
    // drawing.
    Step(2);
    EXPECT_FALSE(eye.Find<Game::CameraBlurEffect>()) << "gone with the page";
    EXPECT_TRUE(camera->IsEnabled());
}

}  // namespace
