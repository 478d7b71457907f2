// The game's sounds as designer data describes them, measured.
#include "engine/audio/content_sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_levels.h"
#include "engine/audio/synthesizer.h"

namespace {

std::span<const float> Stretch(const std::vector<float>& samples, float from, float to) {
    const auto first = static_cast<size_t>(from * ClipSampleRate);
    return std::span(samples).subspan(first, static_cast<size_t>(to * ClipSampleRate) - first);
}

TEST(ContentSounds, EverySoundLoadsAndIsAudibleAndUnclipped) {
    ContentSounds sounds;
    ASSERT_GE(sounds.Paths().size(), 17u);
    for (const std::string& path : sounds.Paths()) {
        AudioClip* clip = sounds.Load(path);
        ASSERT_NE(clip, nullptr) << path;
        const std::vector<float> samples = Synthesize(*clip);
        const SoundLevels levels = MeasureSound(samples);
        EXPECT_GT(LevelInDecibels(levels.rms), -30) << path;
        EXPECT_GT(levels.peak, 0.2f) << path;
        EXPECT_LT(levels.peak, 0.98f) << path;
        if (!clip->loop) continue;
        float largestStep = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << path << " jumps where it loops";
    }
}

TEST(ContentSounds, EnginesStartIntoTheirIdleAndStopFromIt) {
    ContentSounds sounds;
    for (const std::string engine : {"car", "truck"}) {
        const std::vector<float> idle = Synthesize(*sounds.Load("sounds/engines/" + engine + "_idle"));
        const float idleRms = MeasureSound(idle).rms;
        const AudioClip& startClip = *sounds.Load("sounds/engines/" + engine + "_start");
        const std::vector<float> start = Synthesize(startClip);
        const float end = RecipeLength(startClip);
        const SoundLevels settled = MeasureSound(Stretch(start, end - 0.4f, end - 0.15f));
        EXPECT_NEAR(LevelInDecibels(settled.rms / idleRms), 0, 1.5f) << engine;
        EXPECT_NEAR(static_cast<float>(settled.zeroCrossings) / MeasureSound(Stretch(idle, 0, 0.25f)).zeroCrossings, 1,
                    0.1f)
            << engine << " settles at another pitch";
        const std::vector<float> stop = Synthesize(*sounds.Load("sounds/engines/" + engine + "_stop"));
        EXPECT_NEAR(LevelInDecibels(MeasureSound(Stretch(stop, 0.01f, 0.06f)).rms / idleRms), 0, 1.5f) << engine;
    }
}

TEST(ContentSounds, TheMixerHasMusicAndSoundsUnderTheMaster) {
    ContentSounds sounds;
    ASSERT_NE(sounds.GetWorld().Assets().Load<AudioMixer>("sounds/mixer"), nullptr);
    Mixer& mixer = sounds.GetWorld().System<AudioSystem>().GetMixer();
    EXPECT_TRUE(mixer.SetParameter("MusicVolume", -6));
    EXPECT_TRUE(mixer.SetParameter("SoundsVolume", -12));
    EXPECT_FLOAT_EQ(mixer.Gain("Sounds"), DecibelsToGain(-12));
}

}  // namespace
