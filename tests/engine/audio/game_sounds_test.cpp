/*
 * Synthesizes the game's sound recipes and checks the samples by measurement, with no listening
 * involved. Two tests walk the full list from All(), so a recipe added there is covered without
 * changes here. The third pairs each engine's start and stop with its idle, because the three must
 * match in loudness where they meet.
 */
#include "engine/audio/game_sounds.h"

#include "engine/audio/sound_levels.h"
#include "engine/audio/synthesizer.h"

#include <gtest/gtest.h>

namespace {

// Returns a view into the vector, not a copy, so the samples must outlive it. Times are in seconds
// and must lie within the clip.
std::span<const float> Stretch(const std::vector<float>& samples, float from, float to) {
    const auto first = static_cast<size_t>(from * ClipSampleRate);
    return std::span(samples).subspan(first, static_cast<size_t>(to * ClipSampleRate) - first);
}

TEST(GameSounds, EverySoundIsAudibleAndUnclipped) {
    for (const GameSounds::Named& sound : GameSounds::All()) {
        const std::vector<float> samples = Synthesize(sound.recipe);
        const SoundLevels levels = MeasureSound(samples);
        EXPECT_GT(LevelInDecibels(levels.rms), -30) << sound.name;
        EXPECT_GT(levels.peak, 0.2f) << sound.name;
        EXPECT_LT(levels.peak, 0.98f) << sound.name;
    }
}

TEST(GameSounds, LoopsJoinWithoutAJump) {
    for (const GameSounds::Named& sound : GameSounds::All()) {
        if (!sound.recipe.loop) continue;
        const std::vector<float> samples = Synthesize(sound.recipe);
        float largestStep = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        // The wrap from last sample to first may be no larger than the biggest step already inside
        // the clip, so the limit adapts to each sound.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << sound.name;
    }
}

TEST(GameSounds, EnginesStartIntoTheirIdleAndStopFromIt) {
    struct Engine {
        const char* name;
        SoundRecipe start, idle, stop;
    };
    const Engine engines[] = {{"car", GameSounds::CarStart(), GameSounds::CarIdle(), GameSounds::CarStop()},
                              {"truck", GameSounds::TruckStart(), GameSounds::TruckIdle(), GameSounds::TruckStop()}};
    for (const Engine& engine : engines) {
        const std::vector<float> idleSamples = Synthesize(engine.idle);
        const float idle = MeasureSound(idleSamples).rms;
        const std::vector<float> start = Synthesize(engine.start);
        const float end = RecipeLength(engine.start);
        // This window lasts 0.25 s, like the idle stretch below, so their zero crossings compare
        // directly as pitch.
        const SoundLevels settled = MeasureSound(Stretch(start, end - 0.4f, end - 0.15f));
        EXPECT_NEAR(LevelInDecibels(settled.rms / idle), 0, 1.5f) << engine.name;
        EXPECT_NEAR(
            static_cast<float>(settled.zeroCrossings) / MeasureSound(Stretch(idleSamples, 0, 0.25f)).zeroCrossings, 1,
            0.1f)
            << engine.name << " settles at another pitch";
        const std::vector<float> stop = Synthesize(engine.stop);
        EXPECT_NEAR(LevelInDecibels(MeasureSound(Stretch(stop, 0.01f, 0.06f)).rms / idle), 0, 1.5f) << engine.name;
    }
}

}  // namespace
