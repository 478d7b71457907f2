// Turns a recipe into mono samples. Pure and deterministic: it reads nothing but its arguments, so it runs on any
// thread and the same recipe always gives the same samples.
#pragma once

#include <vector>

struct SoundRecipe;

inline constexpr int ClipSampleRate = 44100;  // Hz, of every synthesised clip
inline constexpr float MaxClipLength = 120;   // s; a longer recipe is cut here

/// Seconds the recipe lasts: its length, or until its last part has faded, and at most MaxClipLength.
float RecipeLength(const SoundRecipe& recipe);

/// Samples in [-1, 1]; louder peaks are clipped.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate = ClipSampleRate);

/// Hz of a note number: 69 is the A at 440 Hz, and each step is a semitone.
float NoteFrequency(float note);
