// The audio manager: category limits that count finished sounds, clean pooled sources, variants by name, and the
// saved sound and music switches on the mixer.
#include <map>

#include "engine/audio/audio_source.h"
#include "presentation/audio_fixture.h"

namespace {

using Game::Audio::AudioHandle;

// With a limit of 2, the third sound pushes out the 4 s clip, which still plays, and not the 0.2 s
// one, which ended long ago. Age decides, not whether a sound is finished.
TEST_F(AudioTest, AFullCategoryPushesOutItsOldestSoundEvenWhilePlaying) {
    AudioManagerPro& audio = Manager(2);
    AudioHandle first = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("long"));
    AudioHandle second = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("a"));
    ASSERT_TRUE(first && second);
    // The source is kept here because the handle gives null once its sound is pushed out, and the
    // test still has to see that this source was stopped.
    AudioSource* firstSource = first->Source();
    EXPECT_TRUE(firstSource->IsPlaying());
    EXPECT_EQ(firstSource->group, "Effects");

    StepSeconds(0.5);  // the second has finished, but still counts
    AudioHandle third = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("b"));
    ASSERT_TRUE(third);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(first->Source(), nullptr) << "a pushed-out sound reads as absent";
    EXPECT_FALSE(firstSource->IsPlaying());
    EXPECT_EQ(audio.TrackedAudio(AudioCategoryType::Effects), (std::vector<AudioHandle>{second, third}));
    EXPECT_TRUE(third->Source()->IsPlaying());
}

// Both sounds use the same 0.2 s clip. After 0.5 s just the looping one is still playing, so
// looping alone decides which of them is kept.
TEST_F(AudioTest, ClearingKeepsWhatStillPlaysAndReleasesWhatEnded) {
    AudioManagerPro& audio = Manager();
    AudioHandle loop = audio.TryPlayAudio(AudioCategoryType::VehicleEngine, Clip("a"));
    loop->Source()->loop = true;
    AudioHandle shot = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("a"));
    StepSeconds(0.5);
    audio.ClearUnusedAudio();
    EXPECT_EQ(audio.TrackedAudio(AudioCategoryType::VehicleEngine), std::vector<AudioHandle>{loop});
    EXPECT_TRUE(audio.TrackedAudio(AudioCategoryType::Effects).empty());
    EXPECT_TRUE(shot->IsDisposed());
    shot->Dispose();  // a second release does nothing
    EXPECT_TRUE(loop->Source()->IsPlaying());
}

// A limit of 1 makes each new sound release the one before it. The source is left with a changed
// pitch, loop and volume, all of which must be gone when it is lent again.
TEST_F(AudioTest, AReusedSourceStartsFromTheTemplateNotFromItsLastUser) {
    AudioManagerPro& audio = Manager(1);
    AudioHandle first = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("a"));
    AudioSource* source = first->Source();
    source->pitch = 1.7f;
    source->loop = true;
    source->volume = 0.3f;
    AudioHandle second = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("b"));  // pushes the first out
    Step();
    AudioHandle third = audio.TryPlayAudio(AudioCategoryType::Effects, Clip("c"));
    // The checks below read the first source, so they say something about reuse only if the third
    // sound really got that one.
    ASSERT_EQ(third->Source(), source) << "the pool lent the same source again";
    EXPECT_EQ(source->pitch, 1);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->volume, 1);
    EXPECT_EQ(source->clip.Get(), Clip("c"));
}

// With 600 picks from three clips about 200 each are expected, with a spread of roughly 12. A
// bound of 140 is some five spreads below, so chance hardly ever breaks it, while a variant that
// is left out or strongly favoured does.
TEST_F(AudioTest, NamesPickAnyVariantEvenlyAndMissingThingsPlayNothing) {
    AudioManagerPro& audio = Manager(1000);
    std::map<AudioClip*, int> picks;
    for (int i = 0; i < 600; ++i) ++picks[audio.TryGetClip("abc")];
    // A pick that failed would be counted under null and make a fourth entry, so the size also
    // shows that each pick gave a clip.
    ASSERT_EQ(picks.size(), 3U);
    for (const auto& [clip, count] : picks) EXPECT_GT(count, 140) << "about 200 each";

    EXPECT_TRUE(audio.TryPlayAudio(AudioCategoryType::UI, "abc"));
    EXPECT_FALSE(audio.TryPlayAudio(AudioCategoryType::UI, "empty")) << "an entry without clips";
    EXPECT_FALSE(audio.TryPlayAudio(AudioCategoryType::UI, "unknown"));
    EXPECT_FALSE(audio.TryPlayAudio(AudioCategoryType::Master, "abc")) << "a category that is not listed";
    EXPECT_FALSE(audio.TryPlayAudio(AudioCategoryType::UI, nullptr));

    AudioHandle made = audio.TryCreateAudio(AudioCategoryType::Music, "long");
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->Source()->IsPlaying()) << "made, not started";
    EXPECT_TRUE(audio.TrackedAudio(AudioCategoryType::Music).empty()) << "and not tracked";
}

// The full volume is the top of the category's range, which is why the UI parameter reads -2 and
// not 0.
TEST_F(AudioTest, TheSwitchesStartOnMuteTheirGroupsAndAreRememberedAcrossRuns) {
    AudioManagerPro& audio = Manager();
    Step();
    EXPECT_TRUE(audio.IsSoundEnabled().Get());
    EXPECT_TRUE(audio.IsMusicEnabled().Get());
    EXPECT_EQ(Parameter("UIVolume"), -2);

    audio.IsSoundEnabled().Set(false);
    // The sound switch lowers each group except music to the bottom of its range. The master stays
    // at 0, since lowering it would silence the music as well.
    for (const char* name : {"UIVolume", "EffectsVolume", "SoundsVolume"}) EXPECT_EQ(Parameter(name), -80) << name;
    EXPECT_EQ(Parameter("MusicVolume"), 0);
    EXPECT_EQ(Parameter("MasterVolume"), 0);
    audio.IsMusicEnabled().Set(false);
    EXPECT_EQ(Parameter("MusicVolume"), -80);
    audio.IsMusicEnabled().Set(true);

    // The sounds were left off and the music was turned off and on again. The next run must find
    // the last value of each, so a store that kept just the first change would fail on the music.
    Relaunch();
    SetUp();
    // The content and the manager are made anew here, so what is read below can come from nothing
    // but the saved settings.
    AudioManagerPro& again = Manager();
    Step();
    EXPECT_FALSE(again.IsSoundEnabled().Get());
    EXPECT_TRUE(again.IsMusicEnabled().Get());
    EXPECT_EQ(Parameter("EffectsVolume"), -80);
    EXPECT_EQ(Parameter("MusicVolume"), 0);
}

}  // namespace
