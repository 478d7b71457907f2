/*
 * Renders small recipes with Synthesize and checks the samples by measurement instead of against
 * stored audio. Most tests wrap a single tone with OneTone, cut a time window out of the result
 * with Stretch, and read its RMS, peak or zero crossings through MeasureSound. A tone crosses zero
 * twice per cycle, so expected counts are written as 2 * frequency * seconds. The windows are
 * placed to keep clear of attacks, pitch changes and note boundaries that would blur the figure
 * being checked.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_levels.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesizer.h"
#include "engine/core/math.h"

namespace {

using Envelope = SoundRecipe::Envelope;
using Modulation = SoundRecipe::Modulation;
using Note = SoundRecipe::Note;
using Tone = SoundRecipe::Tone;
using Waveform = SoundRecipe::Waveform;

constexpr int Rate = ClipSampleRate;

// Gives the recipe and its one layer the same length, so the clip ends when the note is let go and
// a release would fall outside it.
SoundRecipe OneTone(Tone tone, float length = 1) {
    SoundRecipe recipe{.length = length};
    recipe.layers.push_back({.length = length, .tone = tone});
    return recipe;
}

// Takes the window in seconds and truncates to whole samples. The span points into `samples` and
// is not range-checked, so the vector must outlive it and the window must lie inside the clip.
std::span<const float> Stretch(const std::vector<float>& samples, float from, float to) {
    return std::span(samples).subspan(static_cast<size_t>(from * Rate), static_cast<size_t>((to - from) * Rate));
}

/// The largest step from one sample to the next, with the step from the last sample round to the first if it loops.
float LargestStep(const std::vector<float>& samples, bool aroundTheEnd) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return aroundTheEnd ? std::abs(samples.front() - samples.back()) : largest;
}

TEST(Synthesizer, WaveformsHaveTheirPitchAndLoudness) {
    struct Case {
        Waveform waveform;
        float rms;
    };
    // RMS of a full-scale wave: 1/√2 ≈ 0.7071 for a sine, 1 for a square, 1/√3 ≈ 0.5774 for both
    // saw and triangle.
    const Case cases[] = {
        {Waveform::Sine, 0.7071f}, {Waveform::Square, 1}, {Waveform::Saw, 0.5774f}, {Waveform::Triangle, 0.5774f}};
    for (const Case& test : cases) {
        const std::vector<float> samples =
            Synthesize(OneTone({.waveform = test.waveform, .frequency = 441, .envelope = {.attack = 0}}));
        const SoundLevels levels = MeasureSound(Stretch(samples, 0.1f, 0.9f));
        EXPECT_NEAR(levels.zeroCrossings, 2 * 441 * 0.8f, 4) << static_cast<int>(test.waveform);
        EXPECT_NEAR(levels.rms, test.rms, 0.03f) << static_cast<int>(test.waveform);
        EXPECT_LE(levels.peak, 1);
    }
}

TEST(Synthesizer, SameRecipeSameSamplesAndTheSeedChangesTheNoise) {
    SoundRecipe recipe = OneTone({.waveform = Waveform::Noise, .frequency = 8000, .lowPass = 3000});
    // A chord with vibrato is added so that the comparison covers sequences and modulation as well
    // as the noise layer.
    recipe.sequences.push_back({.instrument = {{.waveform = Waveform::Saw, .vibrato = {.rate = 5, .depth = 0.5f}}},
                                .notes = {{.beat = 0, .pitches = {60, 64, 67}}}});
    EXPECT_EQ(Synthesize(recipe), Synthesize(recipe));
    SoundRecipe reseeded = recipe;
    reseeded.seed = 2;
    EXPECT_NE(Synthesize(recipe), Synthesize(reseeded));
    // Two silent clips would be equal too, so the recipe must also be shown to make sound.
    EXPECT_GT(MeasureSound(Synthesize(recipe)).rms, 0.05f);
}

TEST(Synthesizer, EnvelopeShapesTheLoudness) {
    const Envelope envelope{.attack = 0.2f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f};
    const std::vector<float> samples = Synthesize(OneTone({.envelope = envelope}, 0.8f));
    EXPECT_EQ(samples.size(), static_cast<size_t>(0.8f * Rate));
    // With a straight ramp the first 0.05 s of a 0.2 s attack climbs to a quarter, whose RMS is
    // 0.25/√3 ≈ 0.14 of full, under the 0.2 allowed.
    const float rising = MeasureSound(Stretch(samples, 0, 0.05f)).rms;
    const float full = MeasureSound(Stretch(samples, 0.19f, 0.21f)).rms;
    // Attack and decay are over at 0.4 s and the note is held until 0.8 s, so this window sees the
    // sustain level alone.
    const float sustained = MeasureSound(Stretch(samples, 0.45f, 0.75f)).rms;
    EXPECT_LT(rising, 0.2f * full);
    EXPECT_NEAR(sustained / full, 0.5f, 0.03f);

    SoundRecipe fading = OneTone({.envelope = envelope}, 0.5f);
    fading.length = 0;  // up to the end of the release
    // The layer's 0.5 s plus the 0.3 s release.
    EXPECT_FLOAT_EQ(RecipeLength(fading), 0.8f);
    const std::vector<float> faded = Synthesize(fading);
    // A straight fall from 0.5 would still stand at about 0.083 here, with 0.05 s of 0.3 s left,
    // so the bound also asks for a release that drops faster at first.
    EXPECT_LT(MeasureSound(Stretch(faded, 0.75f, 0.8f)).peak, 0.02f);
}

TEST(Synthesizer, SweepGlidesThePitch) {
    // Twelve semitones are an octave: 300 Hz glides to 600 Hz in the first half second and stays
    // there.
    const std::vector<float> samples = Synthesize(OneTone({.frequency = 300, .sweep = 12, .sweepTime = 0.5f}));
    const int before = MeasureSound(Stretch(samples, 0, 0.05f)).zeroCrossings;
    const int after = MeasureSound(Stretch(samples, 0.6f, 0.9f)).zeroCrossings;
    EXPECT_NEAR(before, 2 * 300 * 0.05f, 2);
    EXPECT_NEAR(after, 2 * 600 * 0.3f, 3);
}

TEST(Synthesizer, FiltersTakeAwayTheFarSide) {
    // The level of a steady tone does not depend on its frequency, so this one reference also
    // serves the 50 Hz case.
    const float plain = MeasureSound(Synthesize(OneTone({.frequency = 4000}))).rms;
    EXPECT_LT(MeasureSound(Synthesize(OneTone({.frequency = 4000, .lowPass = 200}))).rms, 0.1f * plain);
    EXPECT_GT(MeasureSound(Synthesize(OneTone({.frequency = 4000, .highPass = 200}))).rms, 0.9f * plain);
    EXPECT_LT(MeasureSound(Synthesize(OneTone({.frequency = 50, .highPass = 2000}))).rms, 0.1f * plain);
}

TEST(Synthesizer, TremoloAndVibratoMoveLoudnessAndPitch) {
    const std::vector<float> pulsing = Synthesize(OneTone({.tremolo = {.rate = 1, .depth = 1}}));
    // The trough of the first cycle is at a quarter second, the crest at three quarters.
    EXPECT_LT(MeasureSound(Stretch(pulsing, 0.2f, 0.3f)).rms, 0.1f);
    EXPECT_GT(MeasureSound(Stretch(pulsing, 0.7f, 0.8f)).rms, 0.6f);

    // A square vibrato holds the pitch still in each half of its one-second cycle: an octave up at
    // 600 Hz, then an octave down at 150 Hz. Both windows avoid the switch at 0.5 s.
    const std::vector<float> wobbling =
        Synthesize(OneTone({.frequency = 300, .vibrato = {.waveform = Waveform::Square, .rate = 1, .depth = 12}}));
    EXPECT_NEAR(MeasureSound(Stretch(wobbling, 0.1f, 0.4f)).zeroCrossings, 2 * 600 * 0.3f, 4);
    EXPECT_NEAR(MeasureSound(Stretch(wobbling, 0.6f, 0.9f)).zeroCrossings, 2 * 150 * 0.3f, 4);
}

TEST(Synthesizer, SequencePlaysNotesAndChordsInTime) {
    SoundRecipe recipe;
    recipe.sequences.push_back(
        {.instrument = {{.envelope = {.attack = 0.001f, .release = 0.001f}, .volume = 0.3f}},
         .tempo = 120,
         .notes = {{.beat = 0, .beats = 1, .pitches = {69}}, {.beat = 2, .beats = 2, .pitches = {57, 64, 69}}}});
    // At tempo 120 a beat is half a second. The chord starts at beat 2, or 1 s, lasts two beats to
    // 2 s, and its release adds the last 0.001 s.
    EXPECT_NEAR(RecipeLength(recipe), 2.001f, 1e-4f);
    const std::vector<float> samples = Synthesize(recipe);
    EXPECT_NEAR(MeasureSound(Stretch(samples, 0.05f, 0.45f)).zeroCrossings, 2 * 440 * 0.4f, 4);
    EXPECT_EQ(MeasureSound(Stretch(samples, 0.55f, 0.95f)).peak, 0);
    const SoundLevels chord = MeasureSound(Stretch(samples, 1.05f, 1.95f));
    // Each sine at volume 0.3 has a mean square of 0.045; three of different pitch add up to
    // 0.135, whose root is 0.3 * √1.5 ≈ 0.367.
    EXPECT_NEAR(chord.rms, 0.3f * std::sqrt(1.5f), 0.01f) << "three tones of equal loudness";
}

TEST(Synthesizer, NotesHaveTheirFrequencies) {
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440);
    EXPECT_FLOAT_EQ(NoteFrequency(81), 880);
    // Note 60 lies nine semitones below 69: 440 * 2^(-9/12).
    EXPECT_NEAR(NoteFrequency(60), 261.626f, 1e-3f);
}

TEST(Synthesizer, LoopsJoinWithoutAJump) {
    // None of these fits a whole number of cycles into the loop untuned.
    const Tone tones[] = {{.waveform = Waveform::Saw, .frequency = 55.3f, .lowPass = 700},
                          {.waveform = Waveform::Square, .frequency = 27.1f, .pulseWidth = 0.3f, .lowPass = 300},
                          {.frequency = 950, .vibrato = {.waveform = Waveform::Triangle, .rate = 0.27f, .depth = 7}},
                          {.frequency = 882, .tremolo = {.rate = 0.6f, .depth = 0.5f}},
                          {.waveform = Waveform::Noise,
                           .frequency = 3000,
                           .tremolo = {.rate = 13.3f, .depth = 0.8f},
                           .lowPass = 300,
                           .highPass = 50}};
    for (const Tone& tone : tones) {
        SoundRecipe recipe{.length = 0.77f, .loop = true};
        recipe.layers.push_back({.tone = tone});
        const std::vector<float> samples = Synthesize(recipe);
        ASSERT_EQ(samples.size(), static_cast<size_t>(RoundToInt(0.77 * Rate)));
        // The step across the seam is held against the steepest step inside the same clip, so a
        // waveform with sharp edges sets its own allowance.
        EXPECT_LE(LargestStep(samples, true), LargestStep(samples, false)) << static_cast<int>(tone.waveform);
        // A window of 0.01 s holds about half a cycle at 55.3 Hz, but 9.5 cycles at 950 Hz.
        if (tone.waveform == Waveform::Noise || tone.frequency < 200) continue;  // too few cycles to compare
        const SoundLevels head = MeasureSound(Stretch(samples, 0, 0.01f));
        const SoundLevels tail = MeasureSound(Stretch(samples, 0.76f, 0.77f));
        EXPECT_NEAR(head.rms / tail.rms, 1, 0.04f) << tone.frequency << " Hz: the loudness jumps";
        EXPECT_NEAR(head.zeroCrossings, tail.zeroCrossings, 2) << tone.frequency << " Hz: the pitch jumps";
    }

    // A note that runs over the end is heard at the start.
    SoundRecipe wrapping{.length = 1, .loop = true};
    // The layer runs from 0.8 s to 1.2 s in a loop of 1 s, so its last 0.2 s lands on the first
    // 0.2 s of the clip.
    wrapping.layers.push_back({.start = 0.8f, .length = 0.4f, .tone = {.envelope = {.attack = 0.001f}}});
    const std::vector<float> samples = Synthesize(wrapping);
    EXPECT_GT(MeasureSound(Stretch(samples, 0.05f, 0.15f)).rms, 0.5f);
    EXPECT_EQ(MeasureSound(Stretch(samples, 0.3f, 0.7f)).peak, 0);
}

TEST(Synthesizer, LengthIsCapped) {
    const SoundRecipe endless{.length = 1e9f};
    EXPECT_EQ(RecipeLength(endless), MaxClipLength);
    EXPECT_TRUE(Synthesize(SoundRecipe{}).empty());
}

}  // namespace
