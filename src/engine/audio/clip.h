// A sound ready to play: its recipe and, once synthesised, its samples (mono, 16-bit, at ClipSampleRate).
//
// Synthesising music takes tenths of a second, so the game's thread never waits for it: the audio device
// synthesises a clip on its worker thread when the clip is first prepared or played, and the clip reads as not
// ready until then (a voice told to play it starts sounding once it is). Tools and tests that want the samples at
// once call Samples(), which synthesises on the calling thread. Either way the samples are the same.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/sound_recipe.h"

class Clip {
public:
    explicit Clip(SoundRecipe recipe);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const SoundRecipe& Recipe() const { return _recipe; }
    /// Seconds, known before synthesis.
    float Length() const { return _length; }
    bool Loops() const { return _recipe.loop; }
    bool IsReady() const { return _ready.load(std::memory_order_acquire); }
    /// Synthesises first where that has not been done; safe on any thread.
    std::span<const int16_t> Samples() const;

private:
    SoundRecipe _recipe;
    float _length = 0;
    mutable std::once_flag _synthesis;
    mutable std::atomic<bool> _ready = false;
    mutable std::vector<int16_t> _samples;
};
