/*
 * Walks one channel of interleaved samples once, gathering squares, peak and sign changes
 * together, and converts linear levels to decibels.
 */
#include "engine/audio/sound_levels.h"

#include <cmath>

SoundLevels MeasureSound(std::span<const float> samples, int channels, int channel) {
    SoundLevels levels;
    double sumOfSquares = 0;
    int count = 0;
    bool wasNegative = false;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels)) {
        const float sample = samples[i];
        sumOfSquares += double{sample} * sample;
        levels.peak = std::max(levels.peak, std::abs(sample));
        const bool negative = sample < 0;
        // Zero counts as positive, so 0.5, 0, -0.5 is one crossing; the first sample has no
        // predecessor to differ from.
        if (count > 0 && negative != wasNegative) ++levels.zeroCrossings;
        wasNegative = negative;
        ++count;
    }
    if (count > 0) levels.rms = static_cast<float>(std::sqrt(sumOfSquares / count));
    return levels;
}

float LevelInDecibels(float level) {
    return 20 * std::log10(level);
}
