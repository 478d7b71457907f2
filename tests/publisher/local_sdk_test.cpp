// The local stand-in for the publisher's SDK: start-up, remote configuration, analytics, adverts and texts.
#include <fstream>
#include <sstream>

#include "engine/scene/component.h"
#include "publisher/local_sdk.h"
#include "support/game_test.h"

using Publisher::LocalSdk;
using Publisher::Sdk;

namespace {

class LocalSdkTest : public GameTest {
protected:
    // The choice of content is made in the constructor, which GoogleTest runs before SetUp.
    LocalSdkTest() { UseShippedContent(); }
    // The cast is to a reference, so it throws if the current SDK is not the local one. The wait
    // ends after 20 frames at the latest, and the SDK is returned even if it has not finished by
    // then.
    LocalSdk& StartedSdk() {
        auto& sdk = dynamic_cast<LocalSdk&>(Sdk::Current());
        sdk.Init({"key"});
        for (int frame = 0; frame < 20 && !sdk.IsInitialized(); ++frame) Step();
        return sdk;
    }
    // A file that cannot be opened yields an empty string, so a missing file shows up as a failed
    // comparison.
    std::string ReadData(const char* name) {
        std::ifstream file(data / name);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // An empty component that serves only as the object a delegate is bound to.
    class Owner : public Component {};
    Owner& MakeOwner() { return *GetWorld().CreateObject("owner").Add<Owner>(); }
};

TEST_F(LocalSdkTest, ItInitialisesOverAFewFramesWithRisingProgress) {
    Sdk& sdk = Sdk::Current();
    sdk.Init({"key"});
    // Starts below zero so that a first progress of 0 already counts as rising.
    float last = -1;
    int frames = 0;
    // The limit of 100 frames turns a start-up that never ends into a failed check instead of a
    // hang.
    while (!sdk.IsInitialized() && frames < 100) {
        EXPECT_GT(sdk.InitializationProgress(), last);
        EXPECT_LT(sdk.InitializationProgress(), 1);
        last = sdk.InitializationProgress();
        Step();
        ++frames;
    }
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(sdk.InitializationProgress(), 1);
    EXPECT_EQ(sdk.GameSettings()["bannerEnabled"], Value(0)) << "the shipped record";
}

TEST_F(LocalSdkTest, ARemoteConfigurationInTheDataFolderWinsAndAnUnreadableOneWarnsOnce) {
    data.WriteFile("remote_config.json", R"({"game_settings": {"bannerEnabled": 1, "debugEnabled": 3}})");
    EXPECT_EQ(StartedSdk().GameSettings()["debugEnabled"], Value(3));

    // The JSON breaks off in the middle of a value, so the file exists but cannot be parsed.
    data.WriteFile("remote_config.json", R"({"game_settings": {"bannerEnabled": )");
    // The configuration belongs to start-up, so the new file needs a fresh launch. The recorder is
    // created after it and counts only what starting the SDK logs.
    Relaunch();
    LogRecorder log;
    const Value& settings = StartedSdk().GameSettings();
    EXPECT_EQ(log.Count(Log::Level::Warning), 1) << log.All();
    EXPECT_EQ(settings["bannerEnabled"], Value(0)) << "the shipped record stands in";
}

TEST_F(LocalSdkTest, AnalyticsAreOneObjectALineAndStartAgainPastTheirCap) {
    LocalSdk& sdk = StartedSdk();
    sdk.TrackLevelCompleted("Level_001_Car", 1, 300);
    sdk.TrackCustom("level_restart", 2);
    EXPECT_EQ(ReadData("analytics.jsonl"),
              "{\"event\":\"level_completed\",\"tag\":\"Level_001_Car\",\"level\":1,\"score\":300}\n"
              "{\"event\":\"level_restart\",\"value\":2}\n");
    // The cap is 1 << 20 = 1048576 bytes, and 40000 lines pass it from 27 bytes a line upwards.
    // The current file must stay within the cap, with older lines set aside in analytics.1.jsonl.
    for (int i = 0; i < 40000; ++i) sdk.TrackScreen("Game");
    EXPECT_LE(std::filesystem::file_size(data / "analytics.jsonl"), 1u << 20);
    EXPECT_TRUE(data.Has("analytics.1.jsonl"));
}

TEST_F(LocalSdkTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEndAndAnswersOnceInALaterFrame) {
    LocalSdk& sdk = StartedSdk();
    Owner& owner = MakeOwner();
    std::vector<bool> answers;
    // One listener serves all three adverts, so the vector keeps the answers in order and would
    // show a doubled one.
    const auto listen = Delegate<bool>(&owner, [&](bool watched) { answers.push_back(watched); });

    sdk.ShowRewarded("ad_rewarded_garage_button", listen);
    ASSERT_TRUE(sdk.OpenCard());
    StepSeconds(1);
    sdk.CloseCard();
    EXPECT_TRUE(answers.empty()) << "the answer comes in a later frame";
    Step();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "closed early";

    sdk.ShowRewarded("ad_rewarded_garage_button", listen);
    // Long enough for the advert to count as watched, where 1 s was not.
    StepSeconds(6);
    sdk.CloseCard();
    // The second close finds no card open. Three frames are run afterwards so that a second
    // answer, if there were one, would have time to arrive.
    sdk.CloseCard();
    Step(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    sdk.SetRewardedAvailable(false);
    EXPECT_FALSE(sdk.IsRewardedAvailable("ad_rewarded_garage_button"));
    // With no advert to show, no card opens, yet the caller still gets its false a frame later and
    // is not left waiting.
    sdk.ShowRewarded("ad_rewarded_garage_button", listen);
    EXPECT_FALSE(sdk.OpenCard());
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
}

TEST_F(LocalSdkTest, TextsComeFromTheTablesAndValuesReplaceTheirMarkersLiterally) {
    LocalSdk& sdk = StartedSdk();
    sdk.SetLanguage("en");
    // The value itself looks like a marker. It must appear as it is, which fails if replaced text
    // is scanned for markers again.
    const std::optional<std::string> values[] = {std::string("{1} 3")};
    EXPECT_EQ(sdk.Localize("AdvertWait", values), "You can close this in {1} 3");
    // A key without an entry comes back as its own text, so a missing translation stays visible.
    EXPECT_EQ(sdk.Localize("NoSuchKey", {}), "NoSuchKey");
    // Both {0} markers are replaced, not just the first, and the {1} brought in by the value stays
    // untouched.
    EXPECT_EQ(Publisher::SubstituteValues("{0}%, {0}!", values), "{1} 3%, {1} 3!");
    sdk.SetLanguage("xx");
    EXPECT_EQ(sdk.CurrentLanguage(), "en") << "a language without a table falls back";
}

}  // namespace
