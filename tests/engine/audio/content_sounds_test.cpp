// The game's sounds as its designer data describes them, measured.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_levels.h"
#include "engine/audio/synthesizer.h"
#include "engine/content/content_reader.h"
#include "engine/scene/asset_library.h"
#include "support/world_test.h"

namespace {

class ContentSoundsTest : public WorldTest {
protected:
    ContentSoundsTest() { UseShippedContent(); }

    /// Every sound below content/sounds but the mixer.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths = GetWorld().Assets().Reader().List("sounds");
        // Leaves only clips, since each path is passed to Load as an AudioClip.
        std::erase(paths, "sounds/mixer");
        return paths;
    }

    AudioClip& Load(const std::string& path) {
        AudioClip* clip = GetWorld().Assets().Load<AudioClip>(path);
        // Returning a reference leaves no room for a missing sound, so this throws. GoogleTest
        // reports the exception as a failure of the running test, with the path in its message.
        if (!clip) throw std::runtime_error("no sound " + path);
        return *clip;
    }
};

// Returns a view, not a copy, so the samples must outlive it. Both times are in seconds and have
// to lie within the samples, with `from` no later than `to`, as subspan checks nothing.
std::span<const float> Stretch(const std::vector<float>& samples, float from, float to) {
    const auto first = static_cast<size_t>(from * ClipSampleRate);
    return std::span(samples).subspan(first, static_cast<size_t>(to * ClipSampleRate) - first);
}

TEST_F(ContentSoundsTest, EverySoundIsAudibleAndUnclippedAndEveryLoopSeamless) {
    // Guards the loop below, which would pass without checking a thing if the list came back
    // empty.
    ASSERT_GE(Paths().size(), 17u);
    for (const std::string& path : Paths()) {
        const AudioClip& clip = Load(path);
        const std::vector<float> samples = Synthesize(clip);
        const SoundLevels levels = MeasureSound(samples);
        // -30 dB is an average level of about 0.03 of full scale.
        EXPECT_GT(LevelInDecibels(levels.rms), -30) << path;
        EXPECT_GT(levels.peak, 0.2f) << path;
        EXPECT_LT(levels.peak, 0.98f) << path;
        if (!clip.loop) continue;
        // Playing round the loop puts the first sample right after the last. That step may be no
        // larger than the largest between neighbours inside the clip, so a sound with steep edges
        // is allowed a steeper join than a smooth one.
        float largestStep = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << path << " jumps where it loops";
    }
}

TEST_F(ContentSoundsTest, EnginesStartIntoTheirIdleAndStopFromIt) {
    for (const std::string engine : {"car", "truck"}) {
        const std::vector<float> idle = Synthesize(Load("sounds/engines/" + engine + "_idle"));
        const float idleRms = MeasureSound(idle).rms;
        const AudioClip& startClip = Load("sounds/engines/" + engine + "_start");
        const std::vector<float> start = Synthesize(startClip);
        const float end = RecipeLength(startClip);
        // Stops short of the end to leave out the fade-out. The stretch is 0.25 s long, the same
        // as the piece of idle it is compared with, so their zero crossings can be divided
        // directly.
        const SoundLevels settled = MeasureSound(Stretch(start, end - 0.4f, end - 0.15f));
        // 1.5 dB either way lets the ratio lie between about 0.84 and 1.19.
        EXPECT_NEAR(LevelInDecibels(settled.rms / idleRms), 0, 1.5f) << engine;
        EXPECT_NEAR(static_cast<float>(settled.zeroCrossings) / MeasureSound(Stretch(idle, 0, 0.25f)).zeroCrossings, 1,
                    0.1f)
            << engine << " settles at another pitch";
        const std::vector<float> stop = Synthesize(Load("sounds/engines/" + engine + "_stop"));
        // Skips the first 10 ms, where the sound is still rising, and ends before the engine has
        // run down far.
        EXPECT_NEAR(LevelInDecibels(MeasureSound(Stretch(stop, 0.01f, 0.06f)).rms / idleRms), 0, 1.5f) << engine;
    }
}

TEST_F(ContentSoundsTest, TheMixerHasMusicAndSoundsUnderTheMaster) {
    ASSERT_NE(GetWorld().Assets().Load<AudioMixer>("sounds/mixer"), nullptr);
    Mixer& mixer = GetWorld().System<AudioSystem>().GetMixer();
    EXPECT_TRUE(mixer.SetParameter("MusicVolume", -6));
    EXPECT_TRUE(mixer.SetParameter("SoundsVolume", -12));
    // Music was set to another level just before, so this also shows that the groups do not affect
    // each other.
    EXPECT_FLOAT_EQ(mixer.Gain("Sounds"), DecibelsToGain(-12));
}

}  // namespace
