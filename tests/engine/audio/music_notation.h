// A short notation for writing music as recipes: note names, chord names, melodies and rhythms as text.
#pragma once

#include "engine/audio/sound_recipe.h"

#include <string_view>
#include <vector>

/// "C4" is 60, "A4" 69; sharps with '#', flats with 'b'.
int NoteNumber(std::string_view name);

/// The notes of a chord ("C", "Am", "G7", "Fmaj7", "Dm7", "Csus4"), voiced close around `centre`.
std::vector<int> ChordPitches(std::string_view name, int centre = 64);

/// The root of a chord, in the octave from `lowest`.
int ChordRoot(std::string_view name, int lowest);

/// Notes from words such as "E5 D5/2 C5/2 - G5*2": a note name or '-' for a rest, lasting one beat, or that times
/// the number after '*', or divided by the number after '/'.
std::vector<Note> Melody(std::string_view text);
