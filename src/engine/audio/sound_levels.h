// Measures of a stretch of sound, for listening checks in tests and tools: loudness as RMS and peak (linear,
// 1 = full scale) and pitch as the number of zero crossings.
#pragma once

#include <span>

struct SoundLevels {
    float rms = 0;
    float peak = 0;
    int zeroCrossings = 0;
};

/// Of one channel of interleaved samples: every `channels`-th sample from `channel`.
SoundLevels MeasureSound(std::span<const float> samples, int channels = 1, int channel = 0);

/// Decibels of a linear level relative to full scale; silence gives -infinity.
float LevelInDecibels(float level);
