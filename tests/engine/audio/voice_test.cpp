/*
 * Plays voices into an output held in memory and measures what comes back. A test gives a Voice a
 * clip, changes its settings, and calls output.Play, which both moves time on by that many seconds
 * and returns the stereo samples heard meanwhile; effects are therefore checked between one Play
 * and the next. The output is declared before the voices because they are built on its device and
 * must be destroyed first. The last test builds an AudioDevice directly, to run the same calls
 * with no sound device behind them.
 */
#include <gtest/gtest.h>

#include "engine/audio/memory_output.h"
#include "engine/audio/synthesizer.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace {

TEST(Voice, PlayingVoiceIsHeardAtItsPitch) {
    MemoryOutput output;
    Voice voice(output.device);
    voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441)));
    voice.SetLoop(true);
    // Having a clip is not enough to sound; the voice stays silent until Play.
    EXPECT_EQ(Left(output.Play(0.5f)).rms, 0);

    voice.Play();
    const SoundLevels levels = Left(output.Play(1));
    EXPECT_GT(levels.rms, 0.1f);
    EXPECT_NEAR(levels.zeroCrossings, 2 * 441, 10);
}

TEST(Voice, PitchScalesTheZeroCrossingRate) {
    for (float pitch : {0.8f, 2.0f}) {
        MemoryOutput output;
        Voice voice(output.device);
        voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(300)));
        voice.SetLoop(true);
        voice.SetPitch(pitch);
        voice.Play();
        EXPECT_NEAR(Left(output.Play(1)).zeroCrossings, 2 * 300 * pitch, 10) << "pitch " << pitch;
    }
}

TEST(Voice, VolumeAndMixerDecibelsScaleTheLevel) {
    struct Case {
        float volume;
        float masterDecibels;
        float soundsDecibels;
        float expectedDecibels;
    };
    // Half the volume is 20 * log10(0.5) ≈ -6.02 dB. Master and group decibels add up, so -10 and
    // -10 give -20. A group at -80 dB counts as fully silent, written as minus infinity.
    const Case cases[] = {{1, 0, 0, 0},       {0.5f, 0, 0, -6.02f}, {1, -6, 0, -6},
                          {1, -10, -10, -20}, {1, 0, 6, 6},         {1, 0, -80, -INFINITY}};
    // The level with nothing turned down. Dividing by it cancels the loudness of the clip itself,
    // leaving just the change made by the settings.
    const float fullRms = [] {
        MemoryOutput output;
        Voice voice(output.device);
        voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441)));
        voice.SetLoop(true);
        voice.Play();
        return Left(output.Play(0.5f)).rms;
    }();
    for (const Case& test : cases) {
        MemoryOutput output;
        output.device.GetMixer().AddGroup("Sounds");
        Voice voice(output.device);
        voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441)));
        voice.SetLoop(true);
        voice.SetGroup("Sounds");
        voice.SetVolume(test.volume);
        voice.Play();
        output.device.GetMixer().SetParameter("MasterVolume", test.masterDecibels);
        output.device.GetMixer().SetParameter("SoundsVolume", test.soundsDecibels);
        output.Play(0.1f);  // the mixer applies at the next update
        const float rms = Left(output.Play(0.5f)).rms;
        // Silence has no finite level in decibels, and a difference of infinities is not a number,
        // so this case compares the raw RMS with zero.
        if (std::isinf(test.expectedDecibels)) {
            EXPECT_EQ(rms, 0) << "volume " << test.volume << ", sounds at " << test.soundsDecibels << " dB";
        } else {
            EXPECT_NEAR(LevelInDecibels(rms / fullRms), test.expectedDecibels, 0.1f)
                << "volume " << test.volume << ", master " << test.masterDecibels << " dB, sounds "
                << test.soundsDecibels << " dB";
        }
    }
}

TEST(Voice, LoopingGoesOnAndAOneShotEnds) {
    for (bool loop : {true, false}) {
        MemoryOutput output;
        Voice voice(output.device);
        voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441, 0.25f)));
        voice.SetLoop(loop);
        voice.Play();
        // Four times the clip's 0.25 s, so a one-shot is long over while a loop is in a later
        // round.
        output.Play(1);
        EXPECT_EQ(voice.IsPlaying(), loop);
        const float rms = Left(output.Play(0.5f)).rms;
        if (loop) {
            EXPECT_GT(rms, 0.1f);
            EXPECT_EQ(output.device.SoundingCount(), 1);
        } else {
            EXPECT_EQ(rms, 0);
            EXPECT_EQ(output.device.SoundingCount(), 0);
        }
    }
}

TEST(Voice, StopSilencesAndRewinds) {
    MemoryOutput output;
    Voice voice(output.device);
    voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441)));
    voice.SetLoop(true);
    voice.Play();
    output.Play(0.5f);
    voice.Stop();
    EXPECT_EQ(Left(output.Play(0.5f)).peak, 0);
    EXPECT_FALSE(voice.IsPlaying());
    // Unlike Pause, which keeps the time, Stop sets it back to the start.
    EXPECT_EQ(voice.Time(), 0);
    EXPECT_EQ(output.device.SoundingCount(), 0);
}

TEST(Voice, PauseHoldsTheTimeAndPlayResumes) {
    MemoryOutput output;
    Voice voice(output.device);
    // The clip lasts 2 s so that the one-shot cannot run out during the second played here.
    voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441, 2)));
    voice.Play();
    output.Play(0.5f);
    voice.Pause();
    EXPECT_EQ(Left(output.Play(0.5f)).peak, 0);
    EXPECT_NEAR(voice.Time(), 0.5f, 1e-4f);
    voice.Play();
    EXPECT_GT(Left(output.Play(0.5f)).rms, 0.1f);
    // Half a second before the pause and half after it; the paused half second is not counted.
    EXPECT_NEAR(voice.Time(), 1.0f, 1e-4f);
}

TEST(Voice, TimeInTheClipCanBeReadAndWritten) {
    // Silent for its first second, then a tone.
    SoundRecipe recipe{.length = 2};
    recipe.layers.push_back({.start = 1, .length = 1, .tone = {.frequency = 441}});
    MemoryOutput output;
    Voice voice(output.device);
    voice.SetClip(MemoryOutput::ReadyClip(recipe));

    // A time set before Play is where playing starts: 1.25 s is inside the tone, and 0.25 s later
    // the time is 1.5 s.
    voice.SetTime(1.25f);
    voice.Play();
    EXPECT_GT(Left(output.Play(0.25f)).rms, 0.1f);
    EXPECT_NEAR(voice.Time(), 1.5f, 1e-4f);

    // Set while playing, the time jumps back into the silent first second.
    voice.SetTime(0);
    EXPECT_EQ(Left(output.Play(0.5f)).rms, 0);

    voice.SetPitch(2);
    output.Play(0.25f);
    // Time counts seconds of the clip, not of listening: from 0.5 s, a quarter second at pitch 2
    // covers 0.5 s.
    EXPECT_NEAR(voice.Time(), 1.0f, 1e-3f);
}

TEST(Voice, FinishedSoundsGiveTheirSourcesBack) {
    MemoryOutput output(2);
    // Finished voices are kept alive here, so a source can come free only because its sound ended,
    // not because its voice was destroyed. With two sources, the third sound would already be
    // silent otherwise.
    std::vector<std::unique_ptr<Voice>> voices;
    const auto clip = MemoryOutput::ReadyClip(ToneRecipe(441, 0.1f, false));
    for (int i = 0; i < 10; ++i) {
        voices.push_back(std::make_unique<Voice>(output.device));
        voices.back()->SetClip(clip);
        voices.back()->Play();
        EXPECT_GT(Left(output.Play(0.05f)).rms, 0.05f) << "sound " << i;
        output.Play(0.15f);
        EXPECT_EQ(output.device.SoundingCount(), 0);
    }
}

TEST(Voice, SoundsPastTheLimitAreSilentAndWarnOnce) {
    int warnings = 0;
    // Made before the output, so the tap is in place for warnings from its construction and is
    // removed after it.
    Log::Tap tap([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
    MemoryOutput output(2);
    std::vector<std::unique_ptr<Voice>> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(std::make_unique<Voice>(output.device));
        voices.back()->SetClip(MemoryOutput::ReadyClip(ToneRecipe(441)));
        voices.back()->SetLoop(true);
        voices.back()->Play();
    }
    output.Play(0.1f);
    EXPECT_EQ(output.device.SoundingCount(), 2);
    EXPECT_EQ(warnings, 1);

    // A looping sound that had to wait is heard once a source is free.
    voices[0]->Stop();
    output.Play(0.1f);
    EXPECT_EQ(output.device.SoundingCount(), 2);
}

TEST(Voice, AReusedSourceStartsWithItsNewVoicesSettings) {
    // With a single source, the second voice has to take over the one the first voice used.
    MemoryOutput output(1);
    output.device.SetListener({.position = {50, 0, 0}});
    const auto clip = MemoryOutput::ReadyClip(ToneRecipe(300, 0.5f));
    {
        // Each setting differs from what the second voice expects, and the voice is destroyed
        // while still looping. A pitch left over would double the zero crossings below from 240 to
        // 480.
        Voice first(output.device);
        first.SetClip(clip);
        first.SetPitch(2);
        first.SetLoop(true);
        first.SetVolume(0.25f);
        first.SetPosition(Vec3(30, 0, 0));
        first.Play();
        output.Play(0.2f);
    }
    Voice second(output.device);
    second.SetClip(clip);
    second.Play();
    const std::vector<float> heard = output.Play(0.4f);
    EXPECT_NEAR(Left(heard).zeroCrossings, 2 * 300 * 0.4f, 8);
    // The second voice has no position, so both channels must match; a leftover position 20 units
    // from the listener would favour one side.
    EXPECT_NEAR(Left(heard).rms, MeasureSound(heard, 2, 1).rms, 1e-3f);
    // By now 0.9 s have passed on a clip of 0.5 s, so sound after this means the loop setting was
    // left over.
    output.Play(0.5f);
    EXPECT_EQ(Left(output.Play(0.2f)).peak, 0) << "still looping";
}

TEST(Voice, PlacedVoiceIsLouderOnItsSide) {
    struct Case {
        Vec3 at;
        float listenerYaw;
        bool louderRight;
    };
    // With no yaw, +x is on the right. Turning by 180 degrees swaps the sides, and turning by 90
    // degrees faces +x, which puts +z on the left.
    const Case cases[] = {
        {{3, 0, 0}, 0, true}, {{-3, 0, 0}, 0, false}, {{3, 0, 0}, 180, false}, {{0, 0, 3}, 90, false}};
    for (const Case& test : cases) {
        MemoryOutput output;
        output.device.SetListener({.rotation = FromEuler({0, test.listenerYaw, 0})});
        Voice voice(output.device);
        voice.SetClip(MemoryOutput::ReadyClip(ToneRecipe(441)));
        voice.SetLoop(true);
        voice.SetPosition(test.at);
        voice.Play();
        const std::vector<float> heard = output.Play(0.25f);
        const float left = MeasureSound(heard, 2, 0).rms;
        const float right = MeasureSound(heard, 2, 1).rms;
        EXPECT_EQ(right > left * 1.5f, test.louderRight)
            << test.at.x << ", " << test.at.z << " yaw " << test.listenerYaw;
        // Both directions are checked, since equal channels would pass as "not louder on the
        // right".
        EXPECT_EQ(left > right * 1.5f, !test.louderRight)
            << test.at.x << ", " << test.at.z << " yaw " << test.listenerYaw;
    }
}

TEST(Voice, ClipThatIsNotSynthesisedYetStartsOnceItIs) {
    MemoryOutput output;
    Voice voice(output.device);
    // Built directly instead of through ReadyClip, so the clip has no samples yet when Play is
    // called.
    voice.SetClip(std::make_shared<const Clip>(ToneRecipe(441)));
    voice.SetLoop(true);
    voice.Play();
    output.device.FinishSynthesis();
    output.Play(1.0f / 60);
    EXPECT_TRUE(voice.GetClip()->IsReady());
    EXPECT_GT(Left(output.Play(0.5f)).rms, 0.1f);
}

TEST(Voice, WithoutASoundDeviceOneWarningAndEveryCallWorks) {
    std::vector<std::string> warnings;
    // In place before the device is made, so a warning from its construction is counted as well.
    Log::Tap tap([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    AudioDevice device(AudioDevice::Settings{.deviceName = "No such sound device"});
    EXPECT_TRUE(device.IsSilent());
    device.GetMixer().AddGroup("Music");
    device.GetMixer().SetParameter("MusicVolume", -6);
    device.SetListener({.position = {1, 2, 3}});

    Voice voice(device);
    const auto clip = std::make_shared<const Clip>(ToneRecipe(441, 0.5f, false));
    voice.SetClip(clip);
    voice.SetGroup("Music");
    voice.SetPitch(2);
    voice.SetPosition(Vec3(1, 0, 0));
    voice.Play();
    device.FinishSynthesis();
    device.Update(0.1f);
    EXPECT_TRUE(voice.IsPlaying());
    // Update alone moves the time on: 0.1 s at pitch 2 is 0.2 s of the clip.
    EXPECT_NEAR(voice.Time(), 0.2f, 1e-5f);
    // From 0.4 s the next update would reach 0.6 s, past the end of the 0.5 s clip, so the
    // one-shot finishes.
    voice.SetTime(0.4f);
    voice.Pause();
    voice.Play();
    device.Update(0.1f);
    EXPECT_FALSE(voice.IsPlaying()) << "a one-shot still ends in game time";
    EXPECT_EQ(MeasureSound(device.Render(100)).peak, 0);
    EXPECT_EQ(device.SoundingCount(), 0);
    EXPECT_FALSE(clip->IsReady()) << "nothing is synthesised for a silent device";
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
