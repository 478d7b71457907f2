// The shipped lose, message, settings and win screens: what they show when, and that every way out acts once.
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/shell/game_manager.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/screen_fixture.h"
#include "presentation/screens/lose_mission_screen.h"
#include "presentation/screens/message_popup.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/screen_storage.h"
#include "presentation/screens/settings_screen.h"
#include "presentation/screens/win_mission_screen.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/switch_animated_button.h"

using namespace ScreenSystem;
using testing::ElementsAre;

namespace {

class ProbeContent;

class EndScreensTest : public ScreenTest {
protected:
    // Defined further down, after ProbeContent, because registering a component by type needs the
    // complete class and only a forward declaration stands here.
    void RegisterTestTypes(TypeRegistry& types) override;
    // The base set-up comes first and the copies follow, so the files are in place before a test
    // opens a screen. A test may still replace one of them afterwards, as the version test does
    // with "texts/en".
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* path : {"screens/lose_mission", "screens/message", "screens/settings", "texts/en",
                                 "settings/screen_storage", "settings/build_settings"}) {
            CopyContent(path);
        }
    }
    ScreenManager& Manager() { return *ScreenManager::Instance(); }
    // The manager hands back the base screen type; the cast checks that the template listed under
    // this type really carries the class the test wants to look into.
    template <class T>
    T& Open(ScreenType type) {
        auto* screen = dynamic_cast<T*>(Manager().Show(type, false));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static SceneObject& Child(Screen& screen, const std::string& path) {
        SceneObject* found = screen.Host().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Goes by the type each active screen declares, so false covers a screen that was never shown
    // as well as one that has finished closing.
    bool IsOpen(ScreenType type) {
        for (Screen* screen : Manager().ActiveScreens()) {
            if (screen->Type() == type) return true;
        }
        return false;
    }
};

// The whole run is one timeline: 0.2 s in only the first piece is up, and by 1.7 s the second
// piece and the button are too. One tap falls before the button is up and two after, and both the
// ad calls and the rebuild errors are counted to see which of them acted.
TEST_F(EndScreensTest, TheLoseScreenShowsItsPiecesInTurnAndRetryActsOnTheFirstTapOnly) {
    // With no missions, each rebuild the game manager is asked for says so in an error: they can be counted.
    LogRecorder rebuilds;
    Core::GameManager::Instance();
    Step();
    // Taken after the manager has had its first frame, so errors logged while it starts belong to
    // the baseline and are not mistaken for a rebuild asked for by a tap.
    const int atStart = rebuilds.Count(Log::Level::Error);
    auto& lose = Open<LoseMissionScreen>(ScreenType::LoseMission);
    lose.Initialize();
    ASSERT_EQ(lose.viewInfos.size(), 2u);
    AnimatedButton& retry = *lose.retryButton;
    StepSeconds(0.2);
    EXPECT_TRUE(lose.viewInfos[0].view->IsShown()) << "the ribbon";
    EXPECT_FALSE(lose.viewInfos[1].view->IsShown()) << "the card comes later";
    EXPECT_FALSE(retry.IsShown());
    // The inner button is clicked directly while its animated wrapper is not yet shown, so it is
    // the wrapper's state that decides whether the tap counts.
    retry.button->Click();
    StepSeconds(1.5);
    EXPECT_TRUE(lose.viewInfos[1].view->IsShown());
    EXPECT_TRUE(retry.IsShown());
    EXPECT_TRUE(_sdk->calls.empty()) << "a tap before the button was up does nothing";
    EXPECT_EQ(rebuilds.Count(Log::Level::Error), atStart);

    retry.button->Click();
    EXPECT_EQ(rebuilds.Count(Log::Level::Error), atStart + 1) << "the rebuild is asked for at once";
    // No frame runs between the two taps, so the first one has to disarm the button at once and
    // not when some animation ends.
    retry.button->Click();
    StepSeconds(0.5);
    // The recorded calls are never cleared in this test, so an exact list of one entry covers all
    // three taps together: one ad, from the second tap.
    EXPECT_THAT(_sdk->calls, ElementsAre("interstitial ad_interstitial_level_fail_2"));
    EXPECT_EQ(rebuilds.Count(Log::Level::Error), atStart + 1) << "the second tap did nothing";
}

TEST_F(EndScreensTest, TheErrorPopupSaysWhenTheDeviceIsOfflineAndClosesByItself) {
    _sdk->SetInternetReachable(false);
    Manager().TryShowError();
    // Nothing else has been opened in this test, so the popup is the first active screen.
    auto& popup = *dynamic_cast<MessagePopup*>(Manager().ActiveScreens().at(0));
    EXPECT_EQ(popup.messageText->text, "No internet connection. Check it and try again.");
    EXPECT_TRUE(Child(popup, "Card/Face/NoInternetIcon").IsActiveSelf());
    EXPECT_FALSE(Child(popup, "Card/Face/ErrorIcon").IsActiveSelf());

    // Three seconds after its show has finished, it goes.
    StepSeconds(3);
    EXPECT_TRUE(IsOpen(ScreenType::Message));
    // The popup is still open at 3 s because its time starts after the show animation. By 3.7 s
    // the show, the three seconds and the hide must all have passed.
    StepSeconds(0.7);
    EXPECT_FALSE(IsOpen(ScreenType::Message));

    // Online, the error text; the close button closes it before its time.
    _sdk->SetInternetReachable(true);
    Manager().TryShowError();
    // Fetched anew, because the first popup has closed and its reference must not be used for the
    // second.
    auto& again = *dynamic_cast<MessagePopup*>(Manager().ActiveScreens().at(0));
    EXPECT_EQ(again.messageText->text, "Something went wrong. Please try again later.");
    // The tap comes after 1 s and the check after 1.5 s, well short of the three seconds, so a
    // closed popup here can be due only to the button.
    StepSeconds(1);
    again.closeButton->Click();
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(ScreenType::Message));
}

// The consent answer has three states: not given, no and yes. The button is expected for yes
// alone, and the screen is hidden and opened again between states so that each answer is seen by a
// fresh show.
TEST_F(EndScreensTest, TheVersionIsPutInLiterallyAndTheConsentButtonNeedsAYes) {
    // Braces that are not "{0}" stay as they are.
    WriteContent("texts/en", R"(return { text_version = "v{0} {1} {x} {", SettingsTitle = "SETTINGS" })");
    auto& settings = Open<SettingsScreen>(ScreenType::Settings);
    // Only "{0}" is replaced: "v{0} {1} {x} {" becomes "v0.1.0 {1} {x} {". A general formatter
    // could fail on the unknown names or on the brace that is never closed, so the text must be
    // put in by plain replacement.
    EXPECT_EQ(settings.versionLabel->text, "v0.1.0 {1} {x} {");
    EXPECT_FALSE(settings.gdprButton->Host().IsActiveSelf()) << "no answer on consent rules";
    Manager().Hide(ScreenType::Settings, true);

    _sdk->consentRulesApply = false;
    EXPECT_FALSE(Open<SettingsScreen>(ScreenType::Settings).gdprButton->Host().IsActiveSelf());
    Manager().Hide(ScreenType::Settings, true);

    _sdk->consentRulesApply = true;
    auto& asked = Open<SettingsScreen>(ScreenType::Settings);
    ASSERT_TRUE(asked.gdprButton->Host().IsActiveSelf());
    // These two act on a click with no time stepped after opening, unlike the animated close
    // button, which ignores taps until it is shown.
    asked.gdprButton->Click();
    asked.supportButton->Click();
    EXPECT_THAT(_sdk->calls, ElementsAre("revoke consent", "support ''"));
}

TEST_F(EndScreensTest, SettingsShowTheirButtonsOnceUpAndCloseThemselves) {
    auto& settings = Open<SettingsScreen>(ScreenType::Settings);
    AnimatedButton& close = *settings.closeButton;
    SwitchAnimatedButton& sound = *settings.soundButton;
    EXPECT_FALSE(close.IsShown());
    // A tap this early must be dropped and not remembered: the page is still open 0.1 s later, and
    // again after the button has come up.
    close.button->Click();
    StepSeconds(0.1);
    EXPECT_FALSE(close.IsShown()) << "not before the page is up";
    EXPECT_TRUE(IsOpen(ScreenType::Settings));
    StepSeconds(0.6);
    EXPECT_TRUE(close.IsShown());
    EXPECT_TRUE(sound.IsShown());

    // A fresh install: haptics off, sound and music on. Each tap flips a switch and saves it.
    SwitchAnimatedButton& haptics = *settings.vibrationButton;
    ReactiveProperty<bool>& hapticsSaved = Game::Audio::TapticController::Instance().IsEnabled();
    EXPECT_FALSE(haptics.CurrentState().Get());
    EXPECT_TRUE(sound.CurrentState().Get());
    EXPECT_TRUE(settings.musicButton->CurrentState().Get());
    std::vector<bool> saved;
    // Subscribing reports the current value straight away, so the list starts with false before
    // any tap. The two taps then add true and false, which gives the three values expected below.
    hapticsSaved.Subscribe(&settings, [&saved](bool on) { saved.push_back(on); });
    haptics.button->Click();
    EXPECT_TRUE(hapticsSaved.Get());
    // The second tap follows without a frame between. A switch has to act on every tap, where the
    // close button further down must act once.
    haptics.button->Click();
    EXPECT_FALSE(haptics.CurrentState().Get());
    EXPECT_EQ(saved, (std::vector<bool>{false, true, false}));
    sound.button->Click();
    EXPECT_FALSE(Game::Audio::AudioManagerPro::Instance()->IsSoundEnabled().Get());

    close.button->Click();
    close.button->Click();
    StepSeconds(0.6);
    EXPECT_FALSE(IsOpen(ScreenType::Settings));
    // Leaving the settings must not bring up an ad or make any other recorded call to the
    // publisher.
    EXPECT_TRUE(_sdk->calls.empty());
}

/// Win content that notes its start.
class ProbeContent final : public WinScreenContent {
public:
    static void Describe(Fields<ProbeContent>& fields) { fields.Inherit<WinScreenContent>(); }
    // Counts starts instead of setting a flag, so content started twice by the screen would fail
    // the test as surely as content never started.
    void Initialize() override { ++started; }
    int started = 0;
};

void EndScreensTest::RegisterTestTypes(TypeRegistry& types) {
    types.AddComponent<ProbeContent>("ProbeContent");
}

TEST_F(EndScreensTest, TheWinScreenShowsTheStarsEarnedAndStartsItsContent) {
    for (const int stars : {0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << stars << " stars");
        // The screen is put together by hand from bare objects, so the test depends on no template
        // and can swap in its own content.
        SceneObject& root = GetWorld().CreateObject("Win");
        auto& win = *root.Add<WinMissionScreen>();
        SceneObject& content = GetWorld().CreateObject("Content", &root);
        // Switched off beforehand, so that finding it active later proves the screen turned it on.
        content.SetActive(false);
        win.unlockVehicleWinScreen = content.Add<ProbeContent>();
        for (int i = 0; i < 3; ++i) {
            win.levelStars.push_back(
                {&GetWorld().CreateObject("Earned", &root), &GetWorld().CreateObject("Missed", &root)});
        }
        EXPECT_EQ(win.Type(), ScreenType::WinMission);
        win.Initialize(stars);
        std::string shown;
        // Each star becomes one character: "*" if the earned picture is active, "." if just the
        // missed one is, "?" if neither. With 2 stars the row must read "**.", which checks the
        // number and also that the earned stars come first.
        for (const auto& star : win.levelStars)
            shown += star.earned->IsActive() ? "*" : star.missed->IsActive() ? "." : "?";
        EXPECT_EQ(shown, std::string(stars, '*') + std::string(3 - stars, '.'));
        EXPECT_TRUE(content.IsActive());
        EXPECT_EQ(static_cast<ProbeContent&>(*win.unlockVehicleWinScreen).started, 1);
        GetWorld().Destroy(&root);
        Step();
    }
}

}  // namespace

namespace {

class ShippedScreensTest : public GameTest {
protected:
    void SetUp() override {
        // The content source is chosen before the base set-up, so that whatever the base loads
        // already comes from the shipped files.
        UseShippedContent();
        GameTest::SetUp();
    }
};

// Compares the written list with what the storage collects from the templates themselves. The
// pairs are compared in order, so a missing entry, one too many, a wrong type, a wrong path or a
// different order each make it fail.
TEST_F(ShippedScreensTest, TheStorageListsEveryScreenTemplateUnderTheTypeItDeclares) {
    ScreenStorage& storage = ScreenStorage::Instance();
    std::vector<std::pair<ScreenType, std::string>> listed, found;
    for (const auto& info : storage.AssetInfos()) listed.emplace_back(info.key, info.link.path);
    for (const auto& info : storage.CollectAssets()) found.emplace_back(info.key, info.link.path);
    EXPECT_EQ(listed, found);
}

}  // namespace
