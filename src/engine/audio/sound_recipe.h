// A recipe from which a sound is synthesised: plain data that designer data describes, so the game ships no
// recordings. A recipe is a mix of parts: layers (one tone placed in time) and sequences (notes played by an
// instrument at a tempo, with chords). Times are in seconds, frequencies in hertz, pitch offsets in semitones and
// volumes are linear amplitudes (1 = full scale). The same recipe always gives the same samples.
//
// A looping recipe is exactly `length` long and wraps seamlessly: what sounds past its end (a release tail, a note
// that runs over) is heard at its start, and every wave in it is tuned to a whole number of cycles per loop.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/named_enum.h"

template <class T>
class Fields;

struct SoundRecipe {
    NAMED_MEMBER_ENUM(Waveform, Sine, Square, Saw, Triangle, Noise);

    /// How loud a part is over its life, relative to its volume. The release begins when the part's length is over.
    struct Envelope {
        static void Describe(Fields<Envelope>& fields);
        bool operator==(const Envelope&) const = default;

        float attack = 0.005f;  // s from silence to full
        float decay = 0;        // s from full to the sustain level
        float sustain = 1;      // level held until the release, 0..1
        float release = 0.05f;  // s from there to silence
    };

    /// A slow wave that moves a tone's pitch (vibrato) or loudness (tremolo).
    struct Modulation {
        static void Describe(Fields<Modulation>& fields);
        bool operator==(const Modulation&) const = default;

        Waveform waveform = Waveform::Sine;
        float rate = 0;   // Hz; 0 is off
        float depth = 0;  // semitones either way for pitch; share of the loudness taken away at the trough, 0..1
    };

    /// One sounding voice: a waveform with its pitch movement, filters and envelope.
    struct Tone {
        static void Describe(Fields<Tone>& fields);
        bool operator==(const Tone&) const = default;

        Waveform waveform = Waveform::Sine;
        float frequency = 440;    // Hz; a sequence's notes replace it. Noise picks a new level this often
        float transpose = 0;      // semitones, for octaves and detuned copies in an instrument
        float pulseWidth = 0.5f;  // share of a square's cycle spent high, 0.05..0.95
        float sweep = 0;          // semitones the pitch glides by
        float sweepTime = 0;      // s the glide takes; 0 is the tone's whole length
        Modulation vibrato;
        Modulation tremolo;
        float lowPass = 0;   // Hz, one-pole cut-off; 0 is off
        float highPass = 0;  // Hz, one-pole cut-off; 0 is off
        Envelope envelope;
        float volume = 1;
    };

    /// A tone placed in the clip. In a looping recipe a layer of length 0 runs all the way round, with no attack
    /// or release; elsewhere length 0 means up to the recipe's length.
    struct Layer {
        static void Describe(Fields<Layer>& fields);
        bool operator==(const Layer&) const = default;

        float start = 0;   // s
        float length = 0;  // s before the release
        Tone tone;
    };

    /// One step of a sequence: a note, a chord, or (with no pitches) a hit at the instrument's own frequency.
    struct Note {
        static void Describe(Fields<Note>& fields);
        bool operator==(const Note&) const = default;

        float beat = 0;            // beats from the sequence's start
        float beats = 1;           // beats held
        std::vector<int> pitches;  // note numbers: 60 is middle C, 69 the A at 440 Hz
        float volume = 1;
    };

    /// Notes played by an instrument in time. Every note sounds each tone of the instrument at its pitch.
    struct Sequence {
        static void Describe(Fields<Sequence>& fields);
        bool operator==(const Sequence&) const = default;

        std::vector<Tone> instrument;
        float tempo = 120;  // beats per minute
        float start = 0;    // s
        std::vector<Note> notes;
    };

    bool operator==(const SoundRecipe&) const = default;

    std::vector<Layer> layers;
    std::vector<Sequence> sequences;
    float length = 0;  // s; 0 is until the last part has faded (a looping recipe needs it)
    bool loop = false;
    float volume = 1;
    uint32_t seed = 1;  // for the noise
};
