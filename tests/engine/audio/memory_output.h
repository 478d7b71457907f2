// The audio device with memory output, stepped the way the game steps it: a frame of game time, then that
// frame's samples.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"
#include "engine/audio/sound_levels.h"
#include "engine/audio/sound_recipe.h"

struct MemoryOutput {
    AudioDevice device;

    explicit MemoryOutput(int maxSounds = 128)
        : device(AudioDevice::Settings{.output = AudioDevice::Output::Memory, .maxSounds = maxSounds}) {}

    /// Interleaved stereo of the next `seconds`, updated every 1/60 s.
    std::vector<float> Play(float seconds) {
        constexpr int FrameSamples = AudioDevice::MemoryRate / 60;
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            const std::vector<float> frame = device.Render(FrameSamples);
            samples.insert(samples.end(), frame.begin(), frame.end());
            device.Update(1.0f / 60);
        }
        return samples;
    }

    /// A clip whose samples are made already, so that it plays at once.
    static std::shared_ptr<const Clip> ReadyClip(SoundRecipe recipe) {
        auto clip = std::make_shared<const Clip>(std::move(recipe));
        clip->Samples();
        return clip;
    }
};

/// The left channel's levels.
inline SoundLevels Left(const std::vector<float>& stereo) {
    return MeasureSound(stereo, 2, 0);
}

/// A looping tone of whole cycles: `seconds` long at `frequency` Hz.
inline SoundRecipe ToneRecipe(float frequency, float seconds = 1, bool loop = true) {
    SoundRecipe recipe{.length = seconds, .loop = loop};
    recipe.layers.push_back({.length = loop ? 0 : seconds, .tone = {.frequency = frequency, .volume = 0.5f}});
    return recipe;
}
