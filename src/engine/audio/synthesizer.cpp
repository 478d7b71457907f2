/*
 * Renders a recipe by flattening it into parts and summing them into one buffer. Synthesize fixes
 * the length first, since the buffer size and the open-ended parts depend on it, then has
 * CollectParts turn layers and notes into a flat list. A PartRenderer per part generates the wave,
 * applies gain and filters, and adds the result to the mix. The recipe's volume and the clipping
 * come last, once all parts are summed.
 */
#include "engine/audio/synthesizer.h"

#include <array>
#include <cstdint>

#include "engine/audio/sound_recipe.h"
#include "engine/core/math.h"

namespace {

using Envelope = SoundRecipe::Envelope;
using Modulation = SoundRecipe::Modulation;
using Tone = SoundRecipe::Tone;
using Waveform = SoundRecipe::Waveform;

// One tone sounding from a start time, as layers and the notes of sequences all become.
struct Part {
    Tone tone;
    float start = 0;      // s
    float length = 0;     // s before the release
    float frequency = 0;  // Hz before transposition
    bool continuous = false;
    uint32_t index = 0;  // tells the noise of one part from another's

    // A continuous part has no release, so its tail must not count.
    float End() const { return start + length + (continuous ? 0 : tone.envelope.release); }
};

float SecondsPerBeat(const SoundRecipe::Sequence& sequence) {
    // The floor of 1 beat per minute keeps a zero or negative tempo from dividing by zero or
    // running backwards; 120 gives 0.5 s.
    return 60 / std::max(sequence.tempo, 1.0f);
}

// Layers come first, then each sequence note by note, with one part for every pairing of pitch and
// tone: a chord of three on an instrument of two tones makes six.
std::vector<Part> CollectParts(const SoundRecipe& recipe) {
    std::vector<Part> parts;
    for (const SoundRecipe::Layer& layer : recipe.layers) {
        parts.push_back({.tone = layer.tone,
                         .start = layer.start,
                         .length = layer.length,
                         .frequency = layer.tone.frequency,
                         .continuous = recipe.loop && layer.length <= 0});
    }
    for (const SoundRecipe::Sequence& sequence : recipe.sequences) {
        const float beat = SecondsPerBeat(sequence);
        for (const SoundRecipe::Note& note : sequence.notes) {
            for (const Tone& tone : sequence.instrument) {
                Part part{.tone = tone, .start = sequence.start + note.beat * beat, .length = note.beats * beat};
                // Scales this part's own copy of the tone, so the instrument keeps its volume for
                // the next note.
                part.tone.volume *= note.volume;
                if (note.pitches.empty()) {
                    part.frequency = tone.frequency;
                    parts.push_back(part);
                }
                for (int pitch : note.pitches) {
                    part.frequency = NoteFrequency(static_cast<float>(pitch));
                    parts.push_back(part);
                }
            }
        }
    }
    // The index is the position in the list, so inserting a part shifts those after it and changes
    // their noise.
    for (size_t i = 0; i < parts.size(); ++i) parts[i].index = static_cast<uint32_t>(i);
    return parts;
}

// Mixes the bits so that neighbouring inputs give unrelated outputs. Each step can be undone, so
// no two inputs share an output; 0 stays 0.
uint32_t Scramble(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

/// A level in [-1, 1] that depends only on its arguments.
float RandomLevel(uint32_t seed, uint32_t part, uint32_t step) {
    const uint32_t bits = Scramble(seed * 0x9e3779b9U ^ Scramble(part * 0x85ebca6bU ^ Scramble(step)));
    // The top 24 bits fit a float exactly: 0 gives -1, and the largest value lands just below 1.
    return static_cast<float>(bits >> 8) * (2.0f / 16777216.0f) - 1;
}

/// Softens the jump of a wave that steps at phase 0; `increment` is the phase moved per sample.
float StepCorrection(float phase, float increment) {
    if (increment <= 0) return 0;
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

/// A sine of a phase in cycles, from a table: the game synthesises millions of samples.
float FastSine(float phase) {
    // The table holds one entry more than Size, so index + 1 stays valid at the last index, and
    // phase 1 reads the closing entry.
    constexpr int Size = 4096;
    static const std::array<float, Size + 1> table = [] {
        std::array<float, Size + 1> values{};
        for (int i = 0; i <= Size; ++i) values[i] = static_cast<float>(std::sin(2 * 3.14159265358979 * i / Size));
        return values;
    }();
    const float at = phase * Size;
    const int index = Clamp(static_cast<int>(at), 0, Size - 1);
    return LerpUnclamped(table[index], table[index + 1], at - static_cast<float>(index));
}

/// The waveform at a phase in cycles, [0, 1). Saw and square are corrected against aliasing.
float Wave(Waveform waveform, float phase, float increment, float pulseWidth) {
    switch (waveform) {
        case Waveform::Sine: return FastSine(phase);
        case Waveform::Saw: return 2 * phase - 1 - StepCorrection(phase, increment);
        case Waveform::Triangle: {
            // Shifted a quarter cycle so that the triangle starts at 0 and rises like the sine:
            // phase 0.25 gives 1, phase 0.75 gives -1.
            const float shifted = phase < 0.75f ? phase + 0.25f : phase - 0.75f;
            return 1 - 4 * std::abs(shifted - 0.5f);
        }
        case Waveform::Square: {
            const float high = phase < pulseWidth ? 1.0f : -1.0f;
            // The phase counted from the falling edge at pulseWidth, wrapped below, so that one
            // correction serves both edges.
            const float edge = phase + 1 - pulseWidth;
            const float edges =
                StepCorrection(phase, increment) - StepCorrection(edge < 1 ? edge : edge - 1, increment);
            // The last term removes the average, which would otherwise be a constant offset: at
            // pulse width 0.25 the wave runs between 1.5 and -0.5, averaging 0.
            return high + edges - (2 * pulseWidth - 1);
        }
        case Waveform::Noise: return 0;  // stepped levels, made by the caller
    }
    return 0;
}

/// A modulation's wave at a time, in [-1, 1].
float ModulationLevel(const Modulation& modulation, float seconds, uint32_t part) {
    const float cycles = modulation.rate * seconds;
    if (modulation.waveform == Waveform::Noise) {
        // One level per cycle, held until the next. The seed here is a constant, so the recipe's
        // seed does not alter noise modulation.
        return RandomLevel(0x5eed, part, static_cast<uint32_t>(FloorToInt(cycles)));
    }
    // Increment 0 turns off the edge softening, which matters only at audible rates.
    return Wave(modulation.waveform, Repeat(cycles, 1), 0, 0.5f);
}

// An attack or decay of 0 fails its comparison and so never divides. The decay is a squared curve:
// halfway down to a sustain of 0.5 the level is 0.625.
float EnvelopeBeforeRelease(const Envelope& envelope, float seconds) {
    if (seconds < envelope.attack) return seconds / envelope.attack;
    const float afterAttack = seconds - envelope.attack;
    if (afterAttack < envelope.decay) {
        const float remaining = 1 - afterAttack / envelope.decay;
        return envelope.sustain + (1 - envelope.sustain) * remaining * remaining;
    }
    return envelope.sustain;
}

float EnvelopeLevel(const Envelope& envelope, float seconds, float length) {
    if (seconds < length) return EnvelopeBeforeRelease(envelope, seconds);
    // The release starts from the level reached by then, not from the sustain level: a note of
    // 0.05 s with an attack of 0.1 s fades from 0.5, without a jump.
    const float held = EnvelopeBeforeRelease(envelope, length);
    if (envelope.release <= 0) return 0;
    const float remaining = 1 - (seconds - length) / envelope.release;
    return remaining > 0 ? held * remaining * remaining : 0;
}

/// The filter constant of a one-pole filter at a cut-off.
float PoleCoefficient(float cutoff, int sampleRate) {
    // The limits keep the result strictly between 0 and 1, so the filter state moves toward its
    // input without overshooting.
    const float clamped = Clamp(cutoff, 1.0f, 0.45f * static_cast<float>(sampleRate));
    return 1 - std::exp(-2 * Pi * clamped / static_cast<float>(sampleRate));
}

/// Samples between updates of pitch and loudness, which glide in between.
constexpr int ControlStep = 16;

/// Writes one part into the mix. A part of a loop wraps round, and a continuous one is tuned to whole cycles
/// per loop and played twice so that its filters start the loop in the state they end it with.
class PartRenderer {
public:
    PartRenderer(const Part& part, uint32_t seed, int sampleRate, int clipSamples)
        : _part(part), _tone(part.tone), _seed(seed), _rate(static_cast<float>(sampleRate)) {
        // Limits are applied to the renderer's own copy of the tone, before anything below is
        // derived from it.
        Envelope& envelope = _tone.envelope;
        envelope.attack = std::max(envelope.attack, 0.0f);
        envelope.decay = std::max(envelope.decay, 0.0f);
        envelope.sustain = Clamp01(envelope.sustain);
        _tone.pulseWidth = Clamp(_tone.pulseWidth, 0.05f, 0.95f);
        _first = RoundToInt(part.start * _rate);
        // A part that decays to nothing ends there.
        const bool fadesOut = envelope.sustain == 0 && envelope.attack + envelope.decay <= part.length;
        const float seconds = fadesOut ? envelope.attack + envelope.decay : part.End() - part.start;
        _count = part.continuous ? clipSamples : RoundToInt(std::max(seconds, 0.0f) * _rate);
        const float loopSeconds = static_cast<float>(clipSamples) / _rate;
        _sweepTime = _tone.sweepTime > 0 ? _tone.sweepTime : (part.continuous ? loopSeconds : part.length);
        // Lets Increment skip the glide and vibrato for the many blocks of a steady tone.
        _constantPitch = _tone.sweep == 0 && (_tone.vibrato.rate <= 0 || _tone.vibrato.depth == 0);
        if (part.continuous) {
            _tone.vibrato.rate = WholeCyclesPer(loopSeconds, _tone.vibrato.rate);
            _tone.tremolo.rate = WholeCyclesPer(loopSeconds, _tone.tremolo.rate);
            double cycles = 0;
            // A dry run with _tuning still 1, after _count and the modulation rates are set, as
            // both affect the sum. A total of 440.3 cycles gives a factor of 440 / 440.3, so the
            // loop closes on whole cycles.
            ForEachSample([&cycles](int, float increment, float) { cycles += increment; });
            if (cycles > 0) _tuning = static_cast<float>(std::max(1.0, std::round(cycles)) / cycles);
        }
    }

    void AddTo(std::vector<float>& mix, bool wrap) {
        // This pass writes nothing and only settles the filters. Phase and noise steps restart in
        // each Run, so both passes generate the same wave.
        if (_part.continuous) Run(nullptr, false);
        Run(&mix, wrap);
    }

private:
    static float WholeCyclesPer(float seconds, float rate) {
        // At least one cycle for a rate that is on: 1.3 Hz over 2 s is 2.6 cycles, rounded to 3,
        // so 1.5 Hz. A rate of 0 stays off.
        return rate > 0 && seconds > 0 ? std::max(1.0f, std::round(rate * seconds)) / seconds : rate;
    }

    /// Phase moved per sample at sample `i`.
    float Increment(int i) const {
        const float seconds = static_cast<float>(i) / _rate;
        float semitones = _tone.transpose;
        if (!_constantPitch) {
            // Past the sweep time the pitch holds at the full offset; a sweep time of 0 applies it
            // at once.
            semitones += _tone.sweep * Clamp01(_sweepTime > 0 ? seconds / _sweepTime : 1);
            if (_tone.vibrato.rate > 0) {
                semitones += _tone.vibrato.depth * ModulationLevel(_tone.vibrato, seconds, _part.index);
            }
        }
        // A wave needs two samples per cycle, whereas noise may take a new level on every sample.
        const float limit = _tone.waveform == Waveform::Noise ? _rate : 0.5f * _rate;
        return Clamp(_part.frequency * std::exp2(semitones / 12), 0.0f, limit) / _rate * _tuning;
    }

    /// Loudness at sample `i`, before the filters.
    float Gain(int i) const {
        const float seconds = static_cast<float>(i) / _rate;
        float gain = _part.continuous ? 1 : EnvelopeLevel(_tone.envelope, seconds, _part.length);
        if (_tone.tremolo.rate > 0) {
            // The wave's top takes away the whole depth and its bottom nothing: at depth 0.5 the
            // gain moves between 0.5 and 1.
            gain *=
                1 - Clamp01(_tone.tremolo.depth) * (0.5f + 0.5f * ModulationLevel(_tone.tremolo, seconds, _part.index));
        }
        return gain * _tone.volume;
    }

    /// Calls visit(sample, increment, gain) for each sample of the part, with pitch and loudness worked out every
    /// ControlStep samples.
    template <class Visit>
    void ForEachSample(Visit visit) const {
        // The end of each block is the start of the next, so each point is computed once: 1000
        // samples take 63 blocks and 64 evaluations instead of 1000.
        float increment = Increment(0);
        float gain = Gain(0);
        for (int block = 0; block < _count; block += ControlStep) {
            const int end = std::min(block + ControlStep, _count);
            const float nextIncrement = Increment(end);
            const float nextGain = Gain(end);
            for (int i = block; i < end; ++i) {
                const float t = static_cast<float>(i - block) * (1.0f / ControlStep);
                visit(i, LerpUnclamped(increment, nextIncrement, t), LerpUnclamped(gain, nextGain, t));
            }
            increment = nextIncrement;
            gain = nextGain;
        }
    }

    void Run(std::vector<float>* mix, bool wrap) {
        const float lowPass = _tone.lowPass > 0 ? PoleCoefficient(_tone.lowPass, static_cast<int>(_rate)) : 0;
        const float highPass = _tone.highPass > 0 ? PoleCoefficient(_tone.highPass, static_cast<int>(_rate)) : 0;
        const int size = mix ? static_cast<int>(mix->size()) : 0;
        const bool noise = _tone.waveform == Waveform::Noise;
        float phase = 0;
        uint32_t step = 0;
        float level = RandomLevel(_seed, _part.index, 0);
        ForEachSample([&](int i, float increment, float gain) {
            if (!noise) level = Wave(_tone.waveform, phase, increment, _tone.pulseWidth);
            float sample = level * gain;
            // The low-pass output is the state itself; the high-pass then subtracts its own
            // running average from that. Gain was applied earlier, so the filters also smooth the
            // envelope.
            if (lowPass > 0) sample = _lowState += lowPass * (sample - _lowState);
            if (highPass > 0) sample -= _highState += highPass * (sample - _highState);
            phase += increment;
            if (phase >= 1) {
                phase -= std::floor(phase);
                // Noise changes level only when the phase wraps, which is how the frequency sets
                // its pace.
                if (noise) level = RandomLevel(_seed, _part.index, ++step);
            }
            // Must come before the modulo, as size is 0 without a mix.
            if (!mix) return;
            int at = _first + i;
            // In a loop of 1000 samples, position 1010 lands on 10; without wrapping it is
            // dropped.
            if (wrap) at %= size;
            if (at >= 0 && at < size) (*mix)[at] += sample;
        });
    }

    // Held by reference, so the caller's part must outlive the renderer.
    const Part& _part;
    Tone _tone;
    uint32_t _seed;
    float _rate;
    int _first = 0;
    int _count = 0;
    float _sweepTime = 0;
    bool _constantPitch = true;
    float _tuning = 1;
    // Filter states are members, not locals of Run, so that the second pass of a continuous part
    // picks up where the first ended.
    float _lowState = 0;
    float _highState = 0;
};

}  // namespace

float NoteFrequency(float note) {
    // Twelve steps double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
    return 440 * std::exp2((note - 69) / 12);
}

float RecipeLength(const SoundRecipe& recipe) {
    float length = recipe.length;
    if (length <= 0) {
        for (const Part& part : CollectParts(recipe)) {
            // Parts without a length are skipped, since they take theirs from the result; a recipe
            // of nothing else has length 0.
            if (part.length > 0) length = std::max(length, part.End());
        }
    }
    return Clamp(length, 0.0f, MaxClipLength);
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    const float length = RecipeLength(recipe);
    std::vector<float> mix(static_cast<size_t>(std::max(RoundToInt(length * static_cast<float>(sampleRate)), 0)));
    if (mix.empty()) return mix;
    for (Part& part : CollectParts(recipe)) {
        if (part.length <= 0 && !part.continuous) part.length = length - part.start;
        // A negative position would stay negative through the wrap's % and be dropped.
        if (part.start < 0) part.start = 0;
        PartRenderer(part, recipe.seed, sampleRate, static_cast<int>(mix.size())).AddTo(mix, recipe.loop);
    }
    // Clipping after the volume leaves headroom: two peaks of 0.8 that add to 1.6 come out as 0.8
    // at volume 0.5.
    for (float& sample : mix) sample = Clamp(sample * recipe.volume, -1.0f, 1.0f);
    return mix;
}
