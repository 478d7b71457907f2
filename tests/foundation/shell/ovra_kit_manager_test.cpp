// The SDK facade's own rules: level numbers, interstitial pacing, screens not reported, text markers.
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "foundation/shell/scene_localized_text.h"
#include "publisher/local_sdk.h"
#include "support/game_test.h"

using Managers::OvraKitManager;
using ScreenSystem::ScreenType;
using testing::ElementsAre;

namespace {

/// The local SDK, noting what the facade asks of it.
class RecordingSdk final : public Publisher::LocalSdk {
public:
    using LocalSdk::LocalSdk;
    // Requests in the order they arrive, written as plain text, so one ElementsAre checks content,
    // order and the absence of extra calls.
    std::vector<std::string> calls;

    void TrackScreen(std::string_view screen) override { calls.push_back("screen " + std::string(screen)); }
    void TrackLevelCompleted(std::string_view tag, int level, int score) override {
        calls.push_back(fmt::format("completed {} {} {}", tag, level, score));
    }
    // Notes the request, then passes it on, so the local SDK still does its own work with the
    // advert and the callback.
    void ShowInterstitial(std::string_view placement, Callback closed, float countdown) override {
        calls.push_back("interstitial " + std::string(placement));
        LocalSdk::ShowInterstitial(placement, closed, countdown);
    }
    bool ShowRateAppPopup() override {
        calls.push_back("rate app");
        return true;
    }
    // Gives the key back as its own text, so a test can put markers straight into the key. The
    // arguments are ignored.
    std::string Localize(std::string_view key, std::span<const std::optional<std::string>>) const override {
        return std::string(key);
    }
};

class OvraKitManagerTest : public GameTest {
protected:
    // The base SetUp runs first because the SDK is built on the world. The raw pointer is taken
    // before the move, since Install takes over ownership; _sdk only borrows the object.
    void SetUp() override {
        GameTest::SetUp();
        auto sdk = std::make_unique<RecordingSdk>(GetWorld());
        _sdk = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
    }
    // The config file has to be written before Init so that start-up can read it, and the ten
    // steps give start-up time to finish before the test goes on.
    void StartSdk(const char* gameSettings) {
        data.WriteFile("remote_config.json", gameSettings);
        _sdk->Init({"key"});
        Step(10);
    }
    RecordingSdk& Sdk() { return *_sdk; }
    OvraKitManager& Manager() { return *OvraKitManager::Instance(); }

private:
    RecordingSdk* _sdk = nullptr;
};

TEST_F(OvraKitManagerTest, AnInterstitialWaitsForItsLevelAndItsDelay) {
    StartSdk(R"({"game_settings": {"interstitialLevelIndex": 3}})");
    // The limit is compared with the index itself: 2 is refused and 3 is let through.
    Statistics::Instance().LevelIndex().Set(2);
    int closed = 0;
    // The callback has to run even when no advert is shown, or a caller that carries on from it
    // would be stuck. No step comes before the check, so it must run inside the call.
    Manager().TryShowInterstitial("ad_interstitial_level_restart", 1, Bind(nullptr, [&] { ++closed; }));
    EXPECT_EQ(closed, 1) << "too early a level: no advert, the callback at once";

    Statistics::Instance().LevelIndex().Set(3);
    Manager().TryShowInterstitial("ad_interstitial_level_restart", 1);
    // The 1 passed above is a delay in seconds: nothing has been asked for at 0.9, and the request
    // is there by 1.1.
    StepSeconds(0.9);
    EXPECT_TRUE(Sdk().calls.empty());
    StepSeconds(0.2);
    EXPECT_THAT(Sdk().calls, ElementsAre("interstitial ad_interstitial_level_restart"));
}

TEST_F(OvraKitManagerTest, LevelsAreReportedByNumberAndSomeScreensNotAtAll) {
    StartSdk(R"({"game_settings": {}})");
    Manager().TrackLevelCompleted("Level_001_Car", 250);
    // Six types go in and two come out: Settings, Message, Waiting and None must leave no call at
    // all.
    for (ScreenType type : {ScreenType::Settings, ScreenType::Game, ScreenType::Message, ScreenType::Waiting,
                            ScreenType::None, ScreenType::WinMission}) {
        Manager().TrackScreen(type);
    }
    EXPECT_THAT(Sdk().calls, ElementsAre("completed Level_001_Car 1 250", "screen Game", "screen WinMission"));
}

TEST_F(OvraKitManagerTest, TheRateAppCardWaitsForItsLevel) {
    StartSdk(R"({"game_settings": {"rateUsLevelNumber": 1}})");
    // The index has not been raised yet, so the limit of 1 refuses the card, and the refusal must
    // not reach the SDK: the list at the end holds one call.
    EXPECT_FALSE(Manager().TryShowRateAppPopup());
    Statistics::Instance().LevelIndex().Set(1);
    EXPECT_TRUE(Manager().TryShowRateAppPopup());
    EXPECT_THAT(Sdk().calls, ElementsAre("rate app"));
}

TEST_F(OvraKitManagerTest, LineMarkersBecomeLineBreaks) {
    StartSdk(R"({"game_settings": {}})");
    EXPECT_EQ(Manager().GetLocalization("one<N>two<n>three"), "one\ntwo\nthree");
}

}  // namespace

namespace {

class SceneLocalizedTextTest : public GameTest {
protected:
    // The expected title comes from the shipped content, which is chosen in the constructor
    // because that runs before SetUp.
    SceneLocalizedTextTest() { UseShippedContent(); }
};

TEST_F(SceneLocalizedTextTest, ItFillsItsTextsOrElseTheFirstTextBelowIt) {
    Publisher::Sdk::Current().SetLanguage("en");
    SceneObject& sign = GetWorld().CreateObject("Sign");
    SceneObject& label = GetWorld().CreateObject("Label", &sign);
    Text* text = label.Add<Text>();
    // The sign is off while the component is added, so its key is in place before it becomes
    // active. The component is given no text of its own and has to find the one on the child
    // label.
    sign.SetActive(false);
    SceneLocalizedText* localized = sign.Add<SceneLocalizedText>();
    localized->key = "RateAppTitle";
    sign.SetActive(true);
    EXPECT_EQ(text->text, "Enjoying Shiftwork?");
}

}  // namespace
