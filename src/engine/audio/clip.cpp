/*
 * Synthesises a clip's samples once, on whichever thread asks first, while others that ask
 * meanwhile wait for the result.
 */
#include "engine/audio/clip.h"

#include "engine/audio/synthesizer.h"
#include "engine/core/math.h"

Clip::Clip(SoundRecipe recipe) : _recipe(std::move(recipe)), _length(RecipeLength(_recipe)) {}

std::span<const int16_t> Clip::Samples() const {
    std::call_once(_synthesis, [this] {
        const std::vector<float> samples = Synthesize(_recipe);
        _samples.reserve(samples.size());
        for (float sample : samples) _samples.push_back(static_cast<int16_t>(RoundToInt(sample * 32767)));
        // Set last and with release order, paired with the acquire in IsReady: a thread that reads
        // true also sees the finished samples.
        _ready.store(true, std::memory_order_release);
    });
    return _samples;
}
