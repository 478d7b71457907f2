// Feedbacks and haptics: the saved haptics switch, a feedback's one sound and all its pulses at their delays, the
// throttled bursts, the numbered stars and buttons, and the shipped table naming only sounds that exist, beside the
// shipped music.
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/audio/periodic_feedback.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/audio/taptic_info.h"
#include "presentation/audio_fixture.h"

namespace {

using namespace Game::Audio;

/// Writes down every pulse that reaches the device, with the game time.
class RecordingHaptics final : public HapticsBackend {
public:
    explicit RecordingHaptics(World& world) : _world(world) {}
    // The game time is stamped on arrival, so tests can measure a pulse's delay against a start
    // time they noted themselves.
    void Play(HapticPresetType preset) override { pulses.push_back({_world.Time().time, preset}); }

    struct Pulse {
        double time;
        HapticPresetType preset;
    };
    std::vector<Pulse> pulses;

private:
    World& _world;
};

class FeedbackTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto recording = std::make_unique<RecordingHaptics>(GetWorld());
        // The plain pointer is taken before ownership moves to the haptics output. It stays valid
        // just as long as that output keeps this backend.
        haptics = recording.get();
        HapticsOutput::Of(GetWorld()).SetBackend(std::move(recording));
        // An empty table made for the test; each test fills in the few feedbacks it plays, so no
        // shipped values are involved.
        feedbacks = &GetWorld().Assets().Create<GameFeedbacks>("feedbacks");
    }

    // The default pitch range of 1 to 1 leaves no room for chance; a test that wants a varied
    // pitch passes a wider range.
    static Feedback::AudioInfo Sound(const char* name, MinMaxFloat pitch = {1, 1}) {
        Feedback::AudioInfo info;
        info.audioName = name;
        info.pitch = pitch;
        return info;
    }
    // Builds a feedback without sounds, so a test can tell what played from the haptic presets
    // alone and needs no audio manager.
    static Feedback Pulses(std::vector<Feedback::TapticInfo> pulses) { return {{}, std::move(pulses)}; }
    // Reads through the manager pointer, so a test must set that first. Tests use it as a running
    // total of the effects started so far.
    int Sounds() { return static_cast<int>(manager->TrackedAudio(AudioCategoryType::Effects).size()); }

    RecordingHaptics* haptics = nullptr;
    GameFeedbacks* feedbacks = nullptr;
    // Left null by the set-up and filled in by the tests that play sounds; the haptics tests go
    // without it.
    AudioManagerPro* manager = nullptr;
};

TEST_F(FeedbackTest, HapticsAreOffOnAFreshInstallAndTheSwitchIsRemembered) {
    TapticController& taptic = TapticController::Instance();
    EXPECT_FALSE(taptic.IsEnabled().Get());
    taptic.PlayPreset(HapticPresetType::HeavyImpact);
    EXPECT_TRUE(haptics->pulses.empty());

    taptic.IsEnabled().Set(true);
    taptic.PlayPreset(HapticPresetType::None);
    EXPECT_TRUE(haptics->pulses.empty()) << "the none preset plays nothing";
    taptic.PlayPreset(HapticPresetType::Success);
    ASSERT_EQ(haptics->pulses.size(), 1U);
    EXPECT_EQ(haptics->pulses[0].preset, HapticPresetType::Success);

    // The controller is fetched again after the relaunch, so the value read has to come from what
    // was saved and not from the object that was switched on.
    Relaunch();
    EXPECT_TRUE(TapticController::Instance().IsEnabled().Get());
}

TEST_F(FeedbackTest, AFeedbackPlaysOneOfItsSoundsAndEveryPulseAtItsDelay) {
    manager = &Manager();
    TapticController::Instance().IsEnabled().Set(true);
    Feedback feedback;
    // Three candidates of which a play must pick one; the first has its own volume, loop and pitch
    // so that its settings can be recognised later.
    feedback.audioInfos = {Sound("abc", {0.8f, 1.2f}), Sound("long"), Sound("abc")};
    feedback.audioInfos[0].volume = 0.4f;
    feedback.audioInfos[0].loop = true;
    feedback.tapticInfos = {{HapticPresetType::LightImpact, 0}, {HapticPresetType::HeavyImpact, 0.2f}};
    // Noted before the play, because the delays of the pulses count from that moment.
    const double start = GetWorld().Time().time;
    feedback.Play(*feedbacks);
    EXPECT_EQ(Sounds(), 0) << "a delay of 0 is the next frame";
    StepSeconds(0.5);
    EXPECT_EQ(Sounds(), 1) << "one of the three";
    ASSERT_EQ(haptics->pulses.size(), 2U);
    EXPECT_EQ(haptics->pulses[0].preset, HapticPresetType::LightImpact);
    // The tolerance is one and a half frames, 1.5 / 60 = 0.025 s, since a pulse can only go out on
    // a frame and so may come slightly after its exact time.
    EXPECT_NEAR(haptics->pulses[1].time - start, 0.2, 1.5 / 60);

    // The first sound's settings reach its source whenever it is the one picked.
    feedback.audioInfos.resize(1);
    // With one candidate left the pick is certain. The pitch is still drawn from 0.8 to 1.2, so
    // several rounds are played to check the range more than once.
    for (int i = 0; i < 5; ++i) {
        feedback.TryPlayAudio(*feedbacks);
        Step();
        // The newest sound is at the back of the list, so this is the source that this round has
        // just started.
        AudioSource* source = manager->TrackedAudio(AudioCategoryType::Effects).back()->Source();
        EXPECT_EQ(source->volume, 0.4f);
        EXPECT_TRUE(source->loop);
        EXPECT_GE(source->pitch, 0.8f);
        EXPECT_LE(source->pitch, 1.2f);
    }

    // A sound that does not exist plays nothing, and the pulses still come.
    haptics->pulses.clear();
    Feedback missing{{Sound("unknown")}, {{HapticPresetType::Warning, 0}}};
    missing.Play(*feedbacks);
    StepSeconds(0.1);
    // One sound from the first play and five from the loop make 6; the unknown name has added
    // none.
    EXPECT_EQ(Sounds(), 6);
    EXPECT_EQ(haptics->pulses.size(), 1U);
}

TEST_F(FeedbackTest, APeriodicFeedbackRepeatsUntilStoppedAndHoldsOneLoopingSound) {
    manager = &Manager();
    TapticController::Instance().IsEnabled().Set(true);
    PeriodicFeedback periodic;
    PeriodicFeedback::AudioInfo beep;
    beep.audioName = "abc";
    beep.startDelay = 0.1f;
    beep.intermediateDelay = 0.4f;
    periodic.audioInfos = {beep};
    periodic.tapticInfos = {{HapticPresetType::LightImpact, 0.2f, 0.5f}};
    const double start = GetWorld().Time().time;
    periodic.Start(*feedbacks);
    // The moment lies between two beats: the third pulse is due at 1.2 s, while a fourth sound
    // would come at 1.6 s and a fourth pulse at 1.7 s. A pulse's interval is the plain 0.5 s,
    // without its start delay added again.
    StepSeconds(1.25);
    // Sounds at 0.1, 0.6 and 1.1 s (each pause waits the next pick's delay too); pulses at 0.2, 0.7 and 1.2 s.
    EXPECT_EQ(Sounds(), 3);
    ASSERT_EQ(haptics->pulses.size(), 3U);
    EXPECT_NEAR(haptics->pulses[2].time - start, 1.2, 1.5 / 60);
    periodic.Stop();
    // Long enough for four more sounds and four more pulses at the old rhythm, so unchanged counts
    // show that both loops have ended.
    StepSeconds(2);
    EXPECT_EQ(Sounds(), 3);
    EXPECT_EQ(haptics->pulses.size(), 3U);

    // A looping pick is one held sound; starting again keeps it until the next looping pick, and Stop releases it.
    beep.loop = true;
    beep.audioName = "long";
    periodic.audioInfos = {beep};
    periodic.Start(*feedbacks);
    // Twice the 0.1 s start delay that the pick still carries, so the looping sound has begun by
    // now.
    StepSeconds(0.2);
    ASSERT_TRUE(periodic.LoopAudioObject());
    AudioSource* held = periodic.LoopAudioObject()->Source();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->loop);
    EXPECT_TRUE(held->IsPlaying());
    // A handle of its own, kept so that the old sound can still be asked whether it was disposed
    // of after the feedback has moved on to a new one.
    const AudioHandle first = periodic.LoopAudioObject();
    periodic.Start(*feedbacks);
    // The new run is still inside its 0.1 s start delay, so the earlier loop plays on and there is
    // no gap in the sound.
    EXPECT_EQ(periodic.LoopAudioObject(), first);
    StepSeconds(0.2);
    EXPECT_NE(periodic.LoopAudioObject(), first);
    EXPECT_TRUE(first->IsDisposed());
    periodic.Stop();
    // Checked without a frame in between: Stop gives up the handle at once.
    EXPECT_FALSE(periodic.LoopAudioObject());
}

// The switch is off on a fresh install and this test leaves it so, yet the pulse arrives: a record
// played directly does not go through the switch. The none preset is still left out.
TEST_F(FeedbackTest, AHapticRecordPlaysItsPresetWhateverTheSwitch) {
    PresetTapticInfo pulse;
    pulse.presetType = HapticPresetType::RigidImpact;
    pulse.PlayImmediately();
    pulse.presetType = HapticPresetType::None;
    pulse.PlayImmediately();
    ASSERT_EQ(haptics->pulses.size(), 1U);
    EXPECT_EQ(haptics->pulses[0].preset, HapticPresetType::RigidImpact);
}

TEST_F(FeedbackTest, BurstsPlayAtMostOncePerLimitEachOnItsOwnThrottle) {
    TapticController::Instance().IsEnabled().Set(true);
    // Each burst gets a preset of its own, so counting pulses by preset tells which of the three
    // feedbacks really played.
    feedbacks->moneyCollectFeedback = Pulses({{HapticPresetType::Selection, 0}});
    feedbacks->xpCollectFeedback = Pulses({{HapticPresetType::LightImpact, 0}});
    feedbacks->showMoneyEffectorFeedback = Pulses({{HapticPresetType::MediumImpact, 0}});
    const auto count = [this](HapticPresetType preset) {
        return std::count_if(haptics->pulses.begin(), haptics->pulses.end(),
                             [preset](const RecordingHaptics::Pulse& pulse) { return pulse.preset == preset; });
    };
    // The rounds come at 0, 0.1 and 0.2 s, all within the limit, so each feedback may play in the
    // first round alone. Since all three do play there, none of them can be sharing a throttle
    // with another.
    for (int i = 0; i < 3; ++i) {
        feedbacks->PlayMoneyCollectFeedback();
        feedbacks->PlayXPCollectFeedback();
        feedbacks->PlayShowMoneyEffectorFeedback();
        StepSeconds(0.1);
    }
    EXPECT_EQ(count(HapticPresetType::Selection), 1);
    EXPECT_EQ(count(HapticPresetType::LightImpact), 1);
    EXPECT_EQ(count(HapticPresetType::MediumImpact), 1);
    Step(3);  // 0.35 s after the first
    // At 0.35 s the limit has passed and the money burst plays again. Only that one is asked for,
    // so the count of the other stays at 1.
    feedbacks->PlayMoneyCollectFeedback();
    Step();
    EXPECT_EQ(count(HapticPresetType::Selection), 2);
    EXPECT_EQ(count(HapticPresetType::LightImpact), 1);
}

TEST_F(FeedbackTest, StarsOutsideOneToThreeAndButtonsWithoutAnEntryPlayNothing) {
    TapticController::Instance().IsEnabled().Set(true);
    feedbacks->show1LevelStarFeedback = Pulses({{HapticPresetType::LightImpact, 0}});
    feedbacks->show2LevelStarFeedback = Pulses({{HapticPresetType::MediumImpact, 0}});
    feedbacks->show3LevelStarFeedback = Pulses({{HapticPresetType::HeavyImpact, 0}});
    using Button = GameFeedbacks::ButtonType;
    // Two entries for the same button type and none for Negative: the lookup has to take the first
    // match and to accept that there may be no match.
    feedbacks->buttonFeedbackInfos = {{Button::Positive, Pulses({{HapticPresetType::Success, 0}})},
                                      {Button::Positive, Pulses({{HapticPresetType::Failure, 0}})}};
    for (int star : {0, 4, -1}) feedbacks->PlayShowLevelStarFeedback(star);
    feedbacks->PlayButtonFeedback(Button::Negative);
    // A delay of 0 plays on the next frame, so two frames are enough for anything that was wrongly
    // started to show up.
    Step(2);
    EXPECT_TRUE(haptics->pulses.empty());

    feedbacks->PlayShowLevelStarFeedback(2);
    feedbacks->PlayButtonFeedback(Button::Positive);
    Step(2);
    ASSERT_EQ(haptics->pulses.size(), 2U);
    EXPECT_EQ(haptics->pulses[0].preset, HapticPresetType::MediumImpact);
    EXPECT_EQ(haptics->pulses[1].preset, HapticPresetType::Success) << "the first entry of the type";
}

class ShippedAudio : public GameTest {
protected:
    void SetUp() override {
        // Chosen before the base set-up for the same reason as in the other shipped tests: what
        // gets loaded must be the real table and the real scene.
        UseShippedContent();
        GameTest::SetUp();
    }
};

TEST_F(ShippedAudio, EverySoundOfTheTableIsAClipInTheMainScenesList) {
    GetWorld().LoadScene("scenes/main", World::LoadMode::Single);
    StepSeconds(0.5);
    AudioManagerPro* audio = AudioManagerPro::InstanceIfExist();
    // The manager comes from the main scene here, not from a fixture, so a scene without one ends
    // the test at this point.
    ASSERT_NE(audio, nullptr);
    const GameFeedbacks& table = GameFeedbacks::Instance();
    std::vector<const Feedback*> all;
    // The fields are listed by hand, so a feedback newly added to the table is not checked until
    // it is added here as well.
    for (const Feedback* feedback : {&table.collectableFeedback,
                                     &table.completeTaskFeedback,
                                     &table.failTaskFeedback,
                                     &table.winLevelFeedback,
                                     &table.loseLevelFeedback,
                                     &table.trafficCollisionFeedback,
                                     &table.pedestrianCollisionFeedback,
                                     &table.vehicleCollisionFeedback,
                                     &table.showGachaFeedback,
                                     &table.coinStartFlyFeedback,
                                     &table.addCoinFeedback,
                                     &table.openGachaFeedback,
                                     &table.openCapsuleFeedback,
                                     &table.openRewardCapsulesFeedback,
                                     &table.claimMainRewardFeedback,
                                     &table.claimOtherRewardFeedback,
                                     &table.claimNewCapsuleFeedback,
                                     &table.buyItemFeedback,
                                     &table.show1LevelStarFeedback,
                                     &table.show2LevelStarFeedback,
                                     &table.show3LevelStarFeedback,
                                     &table.showRewardScreenFeedback,
                                     &table.collectStarFeedback,
                                     &table.showSummaryStar1Feedback,
                                     &table.showSummaryStar2Feedback,
                                     &table.showSummaryStar3Feedback,
                                     &table.showXPEffectorFeedback,
                                     &table.showMoneyEffectorFeedback,
                                     &table.xpCollectFeedback,
                                     &table.moneyCollectFeedback,
                                     &table.tapDashboardButton,
                                     &table.tapDashboardShifter,
                                     &table.coupling})
        all.push_back(feedback);
    // The loop variable must be a reference: the stored pointers have to lead into the table's own
    // entries, not into a copy that is gone after each turn.
    for (const GameFeedbacks::ButtonFeedbackInfo& button : table.buttonFeedbackInfos) all.push_back(&button.feedback);
    EXPECT_EQ(table.buttonFeedbackInfos.size(), 5U) << "one per button type";

    for (size_t i = 0; i < all.size(); ++i) {
        // The number in the message is the position in the gathered list: 0 to 32 are the named
        // fields in the order above, and the buttons follow from 33.
        EXPECT_FALSE(all[i]->audioInfos.empty()) << "feedback " << i << " has a sound";
        for (const Feedback::AudioInfo& sound : all[i]->audioInfos) {
            // Two separate questions: whether the scene's list has a clip of that name, and
            // whether it can be played under the category that the feedback gives it.
            EXPECT_NE(audio->TryGetClip(sound.audioName), nullptr) << sound.audioName;
            EXPECT_TRUE(audio->TryPlayAudio(sound.type, sound.audioName)) << sound.audioName << " plays";
        }
    }
}

TEST_F(ShippedAudio, TheMainSceneHasMusicForPlayAndForTheMenus) {
    GetWorld().LoadScene("scenes/main", World::LoadMode::Single);
    StepSeconds(0.5);
    auto* music = BackgroundMusicController::InstanceIfExist();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->Tracks().size(), 2U);
    music->SwitchMusic(BackgroundMusicController::MusicType::Gameplay, false);
    StepSeconds(2);
    // The first track is the one for play, which is why the test switches to Gameplay before
    // looking at it.
    AudioSource* play = music->Tracks()[0].second->Source();
    EXPECT_TRUE(play->IsPlaying());
    EXPECT_GT(play->clip->GetClip()->Length(), 20) << "a tune, not a beep";
    // Compared exactly, so after 2 s the volume must have arrived at the upper end of its range
    // and not merely be close to it.
    EXPECT_EQ(play->volume, music->volumeInfo.volume.max);
}

}  // namespace
