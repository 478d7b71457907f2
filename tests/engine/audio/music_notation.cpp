/*
 * Turns text into note numbers and timed notes. NoteNumber is the base: ChordRoot and Melody both
 * call it, and ChordPitches builds its voicing on ChordRoot. Nothing is kept between calls.
 */
#include "engine/audio/music_notation.h"

#include <cstdlib>
#include <numeric>
#include <string>

// Expects a capital A to G, an optional accidental, then the octave. "Bb3" gives 11 - 1 + 12 * 4 =
// 58.
int NoteNumber(std::string_view name) {
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7};  // A to G above C
    int note = Steps[name.at(0) - 'A'];
    size_t at = 1;
    if (at < name.size() && name[at] == '#') ++note, ++at;
    if (at < name.size() && name[at] == 'b') --note, ++at;
    return note + 12 * (std::atoi(std::string(name.substr(at)).c_str()) + 1);
}

int ChordRoot(std::string_view name, int lowest) {
    const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    int root = NoteNumber(std::string(name.substr(0, rootLength)) + "0");
    while (root < lowest) root += 12;
    return root;
}

// A quality not listed here leaves the major triad in place.
std::vector<int> ChordPitches(std::string_view name, int centre) {
    const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const std::string_view quality = name.substr(rootLength);
    std::vector<int> steps = {0, 4, 7};
    if (quality == "m") steps = {0, 3, 7};
    if (quality == "7") steps = {0, 4, 7, 10};
    if (quality == "maj7") steps = {0, 4, 7, 11};
    if (quality == "m7") steps = {0, 3, 7, 10};
    if (quality == "sus4") steps = {0, 5, 7};
    if (quality == "sus2") steps = {0, 2, 7};

    // Of every inversion, the one whose middle lies nearest the centre.
    const int root = ChordRoot(name, centre - 18);
    std::vector<int> best;
    float bestDistance = 1e9f;
    // Each inversion moves the lowest note up one chord step, over three octaves. For "C" around
    // 64 the root is 48, and inversion 3 gives 60, 64, 67, whose middle of 63.67 is nearest.
    for (size_t inversion = 0; inversion < steps.size() * 3; ++inversion) {
        std::vector<int> pitches;
        for (size_t i = 0; i < steps.size(); ++i) {
            const size_t step = inversion + i;
            pitches.push_back(root + steps[step % steps.size()] + 12 * static_cast<int>(step / steps.size()));
        }
        const float middle =
            static_cast<float>(std::accumulate(pitches.begin(), pitches.end(), 0)) / static_cast<float>(pitches.size());
        const float distance = std::abs(middle - static_cast<float>(centre));
        // Strictly less, so on a tie the lower voicing stays.
        if (distance < bestDistance) bestDistance = distance, best = pitches;
    }
    return best;
}

std::vector<Note> Melody(std::string_view text) {
    std::vector<Note> notes;
    float beat = 0;
    size_t at = 0;
    while (at < text.size()) {
        // A bar line is skipped only where a word would start, so it needs a space before it.
        if (text[at] == ' ' || text[at] == '|') {
            ++at;
            continue;
        }
        const size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end;
        float beats = 1;
        if (const size_t mark = word.find_first_of("*/"); mark != std::string_view::npos) {
            const float factor = std::strtof(std::string(word.substr(mark + 1)).c_str(), nullptr);
            beats = word[mark] == '*' ? factor : 1 / factor;
            word = word.substr(0, mark);
        }
        if (word != "-") notes.push_back({.beat = beat, .beats = beats, .pitches = {NoteNumber(word)}});
        // Rests advance the time too: in "C5/2 - G5" the last note starts at beat 1.5.
        beat += beats;
    }
    return notes;
}
