/*
 * Builds the game's sounds as recipes, which are descriptions of tones and notes and hold no
 * samples. Engine noises start from an Engine and music from an Arrangement; Idle, Start, Stop and
 * Compose turn these into layers or note sequences, while the short effects write their recipes
 * out directly. Instruments are lists of tones sounded together, each with its own share of the
 * volume. Nothing is kept between calls: each call builds a new recipe, and All gathers them under
 * their names.
 */
#include "engine/audio/game_sounds.h"

#include "engine/audio/music_notation.h"

namespace GameSounds {
namespace {

// ---- Engines: an idle loop of continuous tones, from which the start and the stop are made.

struct Engine {
    // Other pitches and speeds are made from copies of these tones, so a change here is heard in
    // the start and the stop as well as in the idle.
    std::vector<Tone> idle;  // at the idle's speed
    float firing = 0;        // Hz of the cylinders' beat at idle
    float crankRate = 0;     // Hz of the starter's strokes
    float crankSeconds = 0;
    // Start sweeps up by this much and back down by the same amount, so the engine ends at its
    // idle pitch whatever the value.
    float rev = 0;  // semitones the engine revs by as it catches
};

// The pitched layers are multiples of the firing rate, here 28, 56 and 112 Hz, and the tremolos
// beat at 28 Hz, so the layers are heard as one engine. The frequencies are whole numbers of Hz,
// which the one-second idle loop relies on.
Engine Car() {
    const float firing = 28;
    return {
        .idle =
            {{.waveform = Waveform::Saw,
              .frequency = 2 * firing,
              .tremolo = {.rate = firing, .depth = 0.45f},
              .lowPass = 500,
              .volume = 0.3f},
             {.waveform = Waveform::Square, .frequency = firing, .pulseWidth = 0.3f, .lowPass = 260, .volume = 0.28f},
             {.frequency = 4 * firing, .tremolo = {.rate = firing, .depth = 0.3f}, .volume = 0.08f},
             {.waveform = Waveform::Noise,
              .frequency = 1800,
              .tremolo = {.rate = firing, .depth = 0.8f},
              .lowPass = 1400,
              .highPass = 250,
              .volume = 0.12f}},
        .firing = firing,
        .crankRate = 9,
        .crankSeconds = 0.7f,
        .rev = 9};
}

// Lower and duller than the car, with 18, 36 and 72 Hz and tighter low-pass filters. The noise is
// switched on and off by a square tremolo at 36 Hz, two bursts for each beat of the firing rate,
// almost down to silence at a depth of 0.95.
Engine Truck() {
    const float firing = 18;
    return {
        .idle =
            {{.waveform = Waveform::Saw,
              .frequency = 2 * firing,
              .tremolo = {.rate = firing, .depth = 0.5f},
              .lowPass = 380,
              .volume = 0.3f},
             {.waveform = Waveform::Square, .frequency = firing, .pulseWidth = 0.25f, .lowPass = 200, .volume = 0.3f},
             {.frequency = 4 * firing, .volume = 0.1f},
             {.waveform = Waveform::Noise,
              .frequency = 3500,
              .tremolo = {.waveform = Waveform::Square, .rate = 2 * firing, .depth = 0.95f},
              .lowPass = 3800,
              .highPass = 900,
              .volume = 0.14f},
             {.frequency = 2100, .volume = 0.015f}},
        .firing = firing,
        .crankRate = 6,
        .crankSeconds = 1.0f,
        .rev = 7};
}

// Each layer has no length of its own and carries the plain tone without an envelope, so the sound
// is steady across the join. A tone of 28 Hz fits 28 cycles into the one second; one of 28.5 Hz
// would end half a cycle off and click.
SoundRecipe Idle(const Engine& engine) {
    SoundRecipe recipe{.length = 1, .loop = true};
    for (const Tone& tone : engine.idle) recipe.layers.push_back({.tone = tone});
    return recipe;
}

// Adds the idle's tones once more as a stretch of a longer sound. Transpose is the offset in
// semitones at which the stretch begins, and sweep is how far the pitch moves by its end.
void AddIdle(SoundRecipe& recipe, const Engine& engine, float start, float length, float transpose, float sweep,
             const Envelope& envelope) {
    // Takes each tone by value, because the engine's own must stay as they are for the next
    // stretch.
    for (Tone tone : engine.idle) {
        tone.transpose = transpose;
        tone.sweep = sweep;
        // The sweep takes as long as the stretch, so the pitch arrives just as the next stretch
        // begins.
        tone.sweepTime = length;
        tone.envelope = envelope;
        recipe.layers.push_back({.start = start, .length = length, .tone = tone});
    }
}

// Cranking, then three joined stretches of idle tones: revving up, falling back and running level.
// For the car the crank lasts 0.7 s, the engine catches at 0.6, peaks at 0.95, is back at idle
// pitch at 1.45 and holds it until 1.9.
SoundRecipe Start(const Engine& engine) {
    SoundRecipe recipe;
    const Envelope crankEnvelope{.attack = 0.02f, .release = 0.08f};
    // The tonal layer and the noise layer below pulse at the same rate and so make one stroke
    // together. The truck's 6 Hz over 1.0 s gives six strokes, the car's 9 Hz over 0.7 s a little
    // over six.
    const Modulation strokes{.waveform = Waveform::Square, .rate = engine.crankRate, .depth = 0.7f};
    recipe.layers.push_back({.length = engine.crankSeconds,
                             .tone = {.waveform = Waveform::Saw,
                                      .frequency = 140,
                                      .tremolo = strokes,
                                      .lowPass = 900,
                                      .envelope = crankEnvelope,
                                      .volume = 0.14f}});
    recipe.layers.push_back(
        {.length = engine.crankSeconds,
         .tone = {.waveform = Waveform::Noise,
                  .frequency = 2500,
                  .tremolo = {.waveform = Waveform::Square, .rate = engine.crankRate, .depth = 0.9f},
                  .lowPass = 2000,
                  .highPass = 300,
                  .envelope = crankEnvelope,
                  .volume = 0.12f}});
    // It catches, revs and settles to the idle that the idle loop carries on.
    const float caught = engine.crankSeconds - 0.1f;
    // The release of one stretch runs on under the attack of the next, which hides the seam.
    // Without that overlap the sound would dip at each join.
    const Envelope crossfade{.attack = 0.05f, .release = 0.1f};
    AddIdle(recipe, engine, caught, 0.35f, 0, engine.rev, {.attack = 0.03f, .release = 0.1f});
    // Starts where the stretch before it ended and sweeps back by the same amount: for the car 9 -
    // 9 = 0, the pitch at which the last stretch sets in.
    AddIdle(recipe, engine, caught + 0.35f, 0.5f, engine.rev, -engine.rev, crossfade);
    // Level in pitch and loudness, so that the idle loop can take over from it without a jump.
    AddIdle(recipe, engine, caught + 0.85f, 0.45f, 0, 0, crossfade);
    return recipe;
}

// Sets in at idle pitch and almost at once, so it can follow the idle loop. Over 0.9 s the pitch
// falls by 10 semitones, to about 0.56 of its frequency (the car's 28 Hz to about 16), while the
// decay to a sustain of 0 takes the loudness down with it.
SoundRecipe Stop(const Engine& engine, bool airBrake) {
    SoundRecipe recipe;
    AddIdle(recipe, engine, 0, 0.9f, 0, -10, {.attack = 0.005f, .decay = 0.9f, .sustain = 0, .release = 0.05f});
    // A low thump while the engine is nearly silent, falling an octave as it dies away.
    recipe.layers.push_back({.start = 0.75f,
                             .length = 0.05f,
                             .tone = {.frequency = 70,
                                      .sweep = -12,
                                      .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0},
                                      .volume = 0.25f}});
    if (airBrake) {
        // Begins at 1.0 s, after the engine's 0.9 s and its short release have ended. The long
        // release lets the hiss trail off.
        recipe.layers.push_back({.start = 1.0f,
                                 .length = 0.3f,
                                 .tone = {.waveform = Waveform::Noise,
                                          .frequency = 44100,
                                          .lowPass = 9000,
                                          .highPass = 2500,
                                          .envelope = {.attack = 0.01f, .release = 0.5f},
                                          .volume = 0.16f}});
    }
    return recipe;
}

// ---- Music: a loop of bars with chords, a bass, an arpeggio, a melody and drums.

std::vector<Tone> ElectricPiano() {
    // No tone here has a frequency, as the notes supply the pitch. The layer an octave up fades in
    // 0.4 s against 1.5 s for the others, so a note begins bright and then mellows.
    return {{.envelope = {.attack = 0.003f, .decay = 1.5f, .sustain = 0.15f, .release = 0.35f}, .volume = 0.09f},
            {.transpose = 12,
             .envelope = {.attack = 0.002f, .decay = 0.4f, .sustain = 0, .release = 0.2f},
             .volume = 0.03f},
            {.waveform = Waveform::Triangle,
             .envelope = {.attack = 0.003f, .decay = 1.5f, .sustain = 0.15f, .release = 0.35f},
             .volume = 0.022f}};
}

// The second saw is 0.12 semitones sharp, a factor of about 1.007. At 440 Hz the two lie some 3 Hz
// apart and beat slowly against each other, which gives the pad its movement. The release of 0.9 s
// carries one chord over into the next.
std::vector<Tone> WarmPad() {
    const Envelope swell{.attack = 0.35f, .release = 0.9f};
    return {{.waveform = Waveform::Saw, .lowPass = 1100, .envelope = swell, .volume = 0.047f},
            {.waveform = Waveform::Saw, .transpose = 0.12f, .lowPass = 1100, .envelope = swell, .volume = 0.047f},
            {.waveform = Waveform::Triangle, .transpose = -12, .envelope = swell, .volume = 0.04f}};
}

// With a sustain of 0 a note is silent after its 0.22 s decay, however long the grid holds it.
std::vector<Tone> Pluck() {
    return {{.waveform = Waveform::Square,
             .pulseWidth = 0.3f,
             .lowPass = 2400,
             .envelope = {.attack = 0.002f, .decay = 0.22f, .sustain = 0, .release = 0.08f},
             .volume = 0.1f}};
}

std::vector<Tone> SoftLead() {
    const Envelope envelope{.attack = 0.03f, .decay = 0.3f, .sustain = 0.7f, .release = 0.2f};
    // Both tones share one vibrato, so they move together instead of drifting against each other.
    const Modulation vibrato{.rate = 5, .depth = 0.12f};
    return {{.waveform = Waveform::Triangle, .vibrato = vibrato, .envelope = envelope, .volume = 0.22f},
            {.waveform = Waveform::Square, .vibrato = vibrato, .lowPass = 1600, .envelope = envelope, .volume = 0.03f}};
}

// 19 semitones is an octave and a fifth, almost exactly three times the frequency. That overtone
// fades first and leaves the plain tone ringing.
std::vector<Tone> Bell() {
    return {{.envelope = {.attack = 0.002f, .decay = 1.0f, .sustain = 0.1f, .release = 0.5f}, .volume = 0.2f},
            {.transpose = 19,
             .envelope = {.attack = 0.001f, .decay = 0.3f, .sustain = 0, .release = 0.1f},
             .volume = 0.04f}};
}

std::vector<Tone> Bass() {
    const Envelope envelope{.attack = 0.005f, .decay = 0.25f, .sustain = 0.6f, .release = 0.06f};
    return {{.waveform = Waveform::Triangle, .envelope = envelope, .volume = 0.17f},
            {.waveform = Waveform::Square, .lowPass = 420, .envelope = envelope, .volume = 0.045f}};
}

// Drums carry their own frequency, because Compose gives their notes no pitches. The body drops 26
// semitones in 0.09 s, from 160 Hz to about 36, and the short burst of noise on top gives the hit
// its edge.
std::vector<Tone> Kick() {
    return {{.frequency = 160,
             .sweep = -26,
             .sweepTime = 0.09f,
             .envelope = {.attack = 0.001f, .decay = 0.28f, .sustain = 0, .release = 0.03f},
             .volume = 0.4f},
            {.waveform = Waveform::Noise,
             .frequency = 44100,
             .highPass = 3000,
             .envelope = {.attack = 0.0005f, .decay = 0.01f, .sustain = 0, .release = 0.005f},
             .volume = 0.08f}};
}

// The noise is the rattle and the falling tone the drum's body. The tone ends in less than half
// the time of the noise, so the hit closes on noise alone.
std::vector<Tone> Snare() {
    return {{.waveform = Waveform::Noise,
             .frequency = 44100,
             .lowPass = 9000,
             .highPass = 1500,
             .envelope = {.attack = 0.001f, .decay = 0.16f, .sustain = 0, .release = 0.05f},
             .volume = 0.32f},
            {.waveform = Waveform::Triangle,
             .frequency = 190,
             .sweep = -4,
             .envelope = {.attack = 0.001f, .decay = 0.07f, .sustain = 0, .release = 0.02f},
             .volume = 0.28f}};
}

std::vector<Tone> Hat() {
    return {{.waveform = Waveform::Noise,
             .frequency = 44100,
             .highPass = 7500,
             .envelope = {.attack = 0.0005f, .decay = 0.035f, .sustain = 0, .release = 0.02f},
             .volume = 0.3f}};
}

// The attack of 10 ms, twenty times the hat's, makes it a soft brush where the hat is a tick.
std::vector<Tone> Shaker() {
    return {{.waveform = Waveform::Noise,
             .frequency = 44100,
             .lowPass = 11000,
             .highPass = 5000,
             .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0, .release = 0.03f},
             .volume = 0.15f}};
}

// A piece described as data, which Compose turns into a recipe. A part is left out by leaving its
// line empty. The number of chords sets the length of the piece, and the melody has to fill the
// same number of bars, as nothing compares the two.
struct Arrangement {
    float tempo = 100;
    std::vector<std::string> chords;  // one a bar of four beats
    std::string melody;
    std::vector<Tone> lead;
    std::vector<Tone> keys;
    std::string keysRhythm;  // eighths of a bar: 'x' strikes the chord, held to the next strike
    std::vector<Tone> arpeggio;
    std::string arpeggioLine;  // eighths: a digit plays that note of the chord an octave up
    std::string bassLine;      // eighths: 'r' the root, 'f' the fifth, 'o' the octave, held to the next
    // The drums have defaults, so a piece needs to name one only to replace it.
    std::vector<Tone> kick = Kick();
    std::vector<Tone> snare = Snare();
    std::vector<Tone> hat = Hat();
    std::string kickLine;  // sixteenths of a bar: 'x' a hit, 'o' a soft one
    std::string snareLine;
    std::string hatLine;
    float volume = 1;
};

/// Notes on a grid of `stepBeats`, one bar of `pattern` per chord; `pitches` gives the pitches of a mark.
template <class Pitches>
std::vector<Note> OnGrid(const Arrangement& music, std::string_view pattern, float stepBeats, Pitches pitches) {
    // "x..x..x." on a grid of 0.5 gives strikes at beats 0, 1.5 and 3 lasting 1.5, 1.5 and 1
    // beats; the second bar's begin at 4, 5.5 and 7. Eight marks at 0.5 or sixteen at 0.25 fill
    // the four beats of a bar.
    std::vector<Note> notes;
    if (pattern.empty()) return notes;
    const float barBeats = 4;
    for (size_t bar = 0; bar < music.chords.size(); ++bar) {
        for (size_t step = 0; step < pattern.size(); ++step) {
            // A dot is either a rest or the rest of a held note. Before the first mark of a bar it
            // is silence, so ".x.x.x.x" begins half a beat late.
            if (pattern[step] == '.') continue;
            // The search stops at the end of the pattern, so a note is never held over into the
            // next bar, where the chord may have changed.
            size_t next = step + 1;
            while (next < pattern.size() && pattern[next] == '.') ++next;
            Note note{.beat = static_cast<float>(bar) * barBeats + static_cast<float>(step) * stepBeats,
                      .beats = static_cast<float>(next - step) * stepBeats,
                      .pitches = pitches(music.chords[bar], pattern[step]),
                      .volume = pattern[step] == 'o' ? 0.5f : 1};
            notes.push_back(std::move(note));
        }
    }
    return notes;
}

// Sixteen chords of four beats at a tempo of 104 last 16 * 4 * 60 / 104 = 36.9 s. The loop is cut
// to that length, so it comes round on the beat.
SoundRecipe Compose(const Arrangement& music) {
    SoundRecipe recipe{
        .length = static_cast<float>(music.chords.size()) * 4 * 60 / music.tempo, .loop = true, .volume = music.volume};
    // Drops parts without notes, so an empty line or melody adds no sequence to the recipe.
    auto play = [&](const std::vector<Tone>& instrument, std::vector<Note> notes) {
        if (!notes.empty())
            recipe.sequences.push_back({.instrument = instrument, .tempo = music.tempo, .notes = notes});
    };
    auto chord = [](const std::string& name, char) { return ChordPitches(name); };
    // No pitches: the drum's tones then sound at the frequencies they were written with.
    auto hit = [](const std::string&, char) { return std::vector<int>{}; };
    // The mark must be a digit. It counts from 0 through the chord's notes and wraps round at
    // their number, so a '3' on a three-note chord is its first note again. Adding 12 lifts the
    // line an octave above the chord.
    auto arpeggio = [](const std::string& name, char mark) {
        const std::vector<int> pitches = ChordPitches(name);
        return std::vector<int>{pitches[static_cast<size_t>(mark - '0') % pitches.size()] + 12};
    };
    // The fifth is a fixed 7 semitones above the root, whatever the kind of chord. A mark other
    // than 'f' or 'o' plays the root.
    auto bass = [](const std::string& name, char mark) {
        const int root = ChordRoot(name, 36);
        return std::vector<int>{root + (mark == 'f' ? 7 : mark == 'o' ? 12 : 0)};
    };
    // Chords, arpeggio and bass are written in eighths, 0.5 beats a mark, and the drums in
    // sixteenths, 0.25 a mark. The melody is not on the grid; its text gives each note its own
    // length.
    play(music.keys, OnGrid(music, music.keysRhythm, 0.5f, chord));
    play(music.arpeggio, OnGrid(music, music.arpeggioLine, 0.5f, arpeggio));
    play(music.lead, Melody(music.melody));
    play(Bass(), OnGrid(music, music.bassLine, 0.5f, bass));
    play(music.kick, OnGrid(music, music.kickLine, 0.25f, hit));
    play(music.snare, OnGrid(music, music.snareLine, 0.25f, hit));
    play(music.hat, OnGrid(music, music.hatLine, 0.25f, hit));
    return recipe;
}

// The keys' rhythm groups the eight eighths as 3 + 3 + 2, which pushes against the even beat of
// the drums. The last bar's G leads back to the opening C when the piece loops.
Arrangement SunnyRoute() {
    return {.tempo = 104,
            .chords = {"C", "G", "Am", "F", "C", "G", "Am", "F", "Dm", "G", "Em", "Am", "F", "G", "C", "G"},
            .melody =
                "E5 G5/2 E5/2 D5 C5 | D5 B4/2 D5/2 G5*2 | C5 E5/2 A5/2 G5 E5 | F5*1.5 E5/2 C5*2 | "
                "E5 G5/2 C6/2 B5 G5 | A5/2 G5/2 D5 - B4/2 D5/2 | E5 A5 G5/2 E5/2 C5 | D5*3 - | "
                "F5 A5/2 F5/2 E5 D5 | B4/2 D5/2 G5 F5/2 E5/2 D5 | E5 G5/2 B5/2 A5 G5 | A5*2 C6 B5 | "
                "A5 F5/2 A5/2 C6 A5 | G5/2 F5/2 E5/2 D5/2 G5*2 | E5 C5/2 E5/2 G5 E5 | D5*2 B4 -",
            .lead = SoftLead(),
            .keys = ElectricPiano(),
            .keysRhythm = "x..x..x.",
            .arpeggio = Pluck(),
            .arpeggioLine = "0.1.2.1.",
            .bassLine = "r..r..fo",
            .kickLine = "x.......x.x.....",
            .snareLine = "....x.......x...",
            .hatLine = "..x...x...x...x.",
            .volume = 0.8f};
}

// The pad is struck once a bar because it swells for 0.35 s, longer than an eighth at this tempo
// (0.33 s), so faster chords would never reach full volume. The G# that ends the melody belongs to
// the last chord, E, which pulls back to the opening A minor.
Arrangement NightShift() {
    return {.tempo = 92,
            .chords = {"Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G", "Am", "Am", "Dm", "Em", "F", "E"},
            .melody =
                "A4*1.5 C5/2 E5 D5 | C5*2 A4 F4 | G4*1.5 A4/2 C5 E5 | D5*3 - | "
                "A4*1.5 C5/2 E5 A5 | G5/2 F5/2 E5 C5 A4 | G4 C5 E5 G5 | F5*2 D5*2 | "
                "C5*1.5 D5/2 E5 F5 | D5*1.5 E5/2 F5 G5 | E5*3 - | A4/2 B4/2 C5/2 D5/2 E5*2 | "
                "F5*2 E5 D5 | E5*2 D5 B4 | C5*2 A4 C5 | B4*2 G#4*2",
            .lead = SoftLead(),
            .keys = WarmPad(),
            .keysRhythm = "x.......",
            .arpeggio = Pluck(),
            .arpeggioLine = "0121012101210121",
            .bassLine = "r...r.r.",
            .kickLine = "x.....x.x.......",
            .snareLine = "....x.......x...",
            .hatLine = "o.x.o.x.o.x.o.x.",
            .volume = 0.8f};
}

// The keys play between the beats and the kick on all four of them. The arpeggio is left empty,
// and OnGrid returns no notes for an empty line, so that part drops out. The hat alternates hits
// at full and half volume.
Arrangement Workday() {
    return {.tempo = 116,
            .chords = {"F", "Dm", "Gm", "C", "F", "Dm", "Bb", "C", "Bb", "C", "Am", "Dm", "Gm", "C", "F", "C"},
            .melody =
                "A4/2 C5/2 F5 E5/2 F5/2 C5 | D5 F5/2 A5/2 F5 D5 | Bb4/2 D5/2 G5 F5/2 D5/2 Bb4 | "
                "C5*2 E5/2 G5/2 C5 | A5 G5/2 F5/2 C5 F5 | A5/2 G5/2 F5/2 E5/2 D5*2 | D5 F5 Bb5/2 A5/2 G5 | "
                "E5*2 G5 - | F5/2 D5/2 Bb4 D5 F5 | G5/2 E5/2 C5 E5 G5 | A5 E5/2 C5/2 E5 A5 | "
                "F5*1.5 E5/2 D5*2 | D5/2 Bb4/2 G4 Bb4 D5 | E5/2 G5/2 C6 Bb5 G5 | A5 F5 C5 F5 | G5*2 E5 C5",
            .lead = SoftLead(),
            .keys = ElectricPiano(),
            .keysRhythm = ".x.x.x.x",
            .arpeggio = {},
            .arpeggioLine = "",
            .bassLine = "r.o.r.fo",
            .kickLine = "x...x...x...x...",
            .snareLine = "....x.......x..o",
            .hatLine = "xoxoxoxoxoxoxoxo",
            .volume = 0.75f};
}

// The slowest of the pieces. Seventh chords lie under it as one long pad a bar, and the kick plays
// only at half volume. The empty snare line leaves the snare out.
Arrangement Garage() {
    Arrangement music{
        .tempo = 84,
        .chords = {"Cmaj7", "Am7", "Dm7", "G7", "Cmaj7", "Am7", "Dm7", "G7", "Fmaj7", "Em7", "Dm7", "G7", "Em7", "A7",
                   "Dm7", "G7"},
        .melody =
            "E5*2 G5 B5 | A5*2 G5 E5 | F5*2 A5 C6 | B5*3 - | E5 G5/2 B5/2 C6 B5 | A5*2 E5*2 | F5 D5 A5 F5 | "
            "G5*3 - | A5*2 C6 A5 | G5*2 B5 G5 | F5 A5 C6 A5 | G5 F5 D5 B4 | B4*2 D5 G5 | C#5*2 E5 G5 | "
            "F5*2 E5 D5 | D5*2 B4 -",
        .lead = Bell(),
        .keys = WarmPad(),
        .keysRhythm = "x.......",
        .arpeggio = ElectricPiano(),
        .arpeggioLine = "0..1..2.",
        .bassLine = "r.....f.",
        .kickLine = "o.......o.......",
        .snareLine = "",
        .hatLine = "..x...x...x...x.",
        .volume = 0.9f};
    // Puts the shaker in place of the default hat; hatLine stays as written and is now played by
    // it.
    music.hat = Shaker();
    return music;
}

}  // namespace

SoundRecipe CarStart() {
    return Start(Car());
}

SoundRecipe CarIdle() {
    return Idle(Car());
}

SoundRecipe CarStop() {
    return Stop(Car(), false);
}

SoundRecipe TruckStart() {
    return Start(Truck());
}

SoundRecipe TruckIdle() {
    return Idle(Truck());
}

// The air brake outlasts the engine, so this recipe runs longer than the car's stop.
SoundRecipe TruckStop() {
    return Stop(Truck(), true);
}

// The beep fills the first 0.45 s, and the pause is simply the rest of the 0.9 s loop. Both layers
// have the same pitch and envelope, so they are heard as one beep; to change the rhythm, change
// the loop's length and both layers together.
SoundRecipe ReverseBeeper() {
    SoundRecipe recipe{.length = 0.9f, .loop = true};
    const Envelope beep{.attack = 0.004f, .release = 0.01f};
    recipe.layers.push_back(
        {.length = 0.45f,
         .tone = {.waveform = Waveform::Square, .frequency = 1150, .lowPass = 3500, .envelope = beep, .volume = 0.3f}});
    recipe.layers.push_back({.length = 0.45f, .tone = {.frequency = 1150, .envelope = beep, .volume = 0.1f}});
    return recipe;
}

SoundRecipe PoliceSiren() {
    SoundRecipe recipe{.length = 4, .loop = true};
    // The wail is a very slow, deep vibrato. At 0.25 Hz it completes one cycle in the four-second
    // loop, so the pitch joins up where it repeats; a new rate needs a length that again holds
    // whole cycles. Both layers share it and slide together.
    const Modulation wail{.rate = 0.25f, .depth = 7};
    recipe.layers.push_back(
        {.tone = {.waveform = Waveform::Saw, .frequency = 950, .vibrato = wail, .lowPass = 3000, .volume = 0.3f}});
    recipe.layers.push_back(
        {.tone = {.waveform = Waveform::Triangle, .frequency = 950, .vibrato = wail, .volume = 0.2f}});
    return recipe;
}

// The pitched layers are octaves of one another: 49, 98 and 392 Hz. The slow movements fit the
// two-second loop in whole cycles, 48 at 24 Hz, 6 at 3 Hz and 1 at 0.5 Hz, so none of them jumps
// at the join.
SoundRecipe DumpBodyHydraulics() {
    SoundRecipe recipe{.length = 2, .loop = true};
    recipe.layers.push_back({.tone = {.waveform = Waveform::Saw,
                                      .frequency = 98,
                                      .tremolo = {.rate = 24, .depth = 0.35f},
                                      .lowPass = 700,
                                      .volume = 0.18f}});
    recipe.layers.push_back(
        {.tone = {.waveform = Waveform::Square, .frequency = 49, .pulseWidth = 0.4f, .lowPass = 240, .volume = 0.18f}});
    recipe.layers.push_back({.tone = {.frequency = 392, .vibrato = {.rate = 0.5f, .depth = 0.1f}, .volume = 0.05f}});
    recipe.layers.push_back({.tone = {.waveform = Waveform::Noise,
                                      .frequency = 44100,
                                      .tremolo = {.rate = 3, .depth = 0.4f},
                                      .lowPass = 7000,
                                      .highPass = 2500,
                                      .volume = 0.06f}});
    return recipe;
}

SoundRecipe UiClick() {
    SoundRecipe recipe;
    // Let go after 5 ms, before its decay of 25 ms has run out, so the short release ends the
    // click. The noise is shorter still and only sharpens the start.
    recipe.layers.push_back({.length = 0.005f,
                             .tone = {.frequency = 2000,
                                      .sweep = -7,
                                      .sweepTime = 0.02f,
                                      .envelope = {.attack = 0.0005f, .decay = 0.025f, .sustain = 0, .release = 0.01f},
                                      .volume = 0.45f}});
    recipe.layers.push_back({.length = 0.002f,
                             .tone = {.waveform = Waveform::Noise,
                                      .frequency = 44100,
                                      .highPass = 4000,
                                      .envelope = {.attack = 0.0002f, .decay = 0.006f, .sustain = 0, .release = 0.003f},
                                      .volume = 0.15f}});
    return recipe;
}

// At a tempo of 600 a beat lasts 0.1 s, so the beats read as tenths of a second: B5 for 0.08 s,
// then E6 for 0.3 s.
SoundRecipe Coin() {
    const Envelope ring{.attack = 0.002f, .decay = 0.35f, .sustain = 0.25f, .release = 0.15f};
    SoundRecipe recipe;
    recipe.sequences.push_back(
        {.instrument = {{.waveform = Waveform::Square, .lowPass = 7000, .envelope = ring, .volume = 0.16f},
                        {.transpose = 12, .envelope = ring, .volume = 0.08f}},
         .tempo = 600,
         .notes = {{.beat = 0, .beats = 0.8f, .pitches = {NoteNumber("B5")}},
                   {.beat = 0.8f, .beats = 3, .pitches = {NoteNumber("E6")}}}});
    return recipe;
}

SoundRecipe WinJingle() {
    const Envelope bright{.attack = 0.003f, .decay = 0.25f, .sustain = 0.5f, .release = 0.3f};
    const std::vector<Tone> horn = {
        {.waveform = Waveform::Square, .pulseWidth = 0.25f, .lowPass = 4500, .envelope = bright, .volume = 0.12f},
        {.waveform = Waveform::Triangle, .envelope = bright, .volume = 0.2f}};
    SoundRecipe recipe;
    // Four quarter-beat notes, one of 0.75 and one more quarter add up to 2 beats, which is where
    // the final C6 is added and the chord and the bass join in.
    std::vector<Note> fanfare = Melody("G4/4 C5/4 E5/4 G5/4 C6*0.75 G5/4");
    fanfare.push_back({.beat = 2, .beats = 2, .pitches = {NoteNumber("C6")}});
    recipe.sequences.push_back({.instrument = horn, .tempo = 150, .notes = fanfare});
    recipe.sequences.push_back({.instrument = ElectricPiano(),
                                .tempo = 150,
                                .notes = {{.beat = 2, .beats = 2, .pitches = ChordPitches("C")}}});
    recipe.sequences.push_back(
        {.instrument = Bass(), .tempo = 150, .notes = {{.beat = 2, .beats = 2, .pitches = {NoteNumber("C3")}}}});
    // This start is in seconds: at a tempo of 150 a beat is 0.4 s, so 0.8 is the same beat 2. A
    // new tempo needs a new start here, or the bells come apart from the chord.
    recipe.sequences.push_back({.instrument = Bell(), .tempo = 150, .start = 0.8f, .notes = Melody("C7/4 E7/4 G7/4")});
    recipe.volume = 0.9f;
    return recipe;
}

SoundRecipe LoseSting() {
    const Envelope held{.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.15f};
    std::vector<Tone> horn = {
        {.waveform = Waveform::Saw, .lowPass = 1100, .envelope = held, .volume = 0.16f},
        {.waveform = Waveform::Square, .transpose = -12, .lowPass = 600, .envelope = held, .volume = 0.08f}};
    SoundRecipe recipe;
    // Each note of 0.9 beats is followed by a rest of 0.1, so the three steps fall on whole beats
    // with a gap between them, and the last note can enter at beat 3.
    recipe.sequences.push_back({.instrument = horn, .tempo = 133, .notes = Melody("G4*0.9 -/10 F#4*0.9 -/10 F4*0.9")});
    // The first sequence already has its own copy of the horn, so these changes reach only the
    // final note. It wobbles and sinks by a semitone over 1.2 s; held for 0.9 s with a 0.4 s
    // release, it is still sinking as it fades.
    for (Tone& tone : horn) {
        tone.vibrato = {.rate = 6, .depth = 0.3f};
        tone.sweep = -1;
        tone.sweepTime = 1.2f;
        tone.envelope.release = 0.4f;
    }
    recipe.sequences.push_back(
        {.instrument = horn, .tempo = 133, .notes = {{.beat = 3, .beats = 2, .pitches = {NoteNumber("E4")}}}});
    return recipe;
}

// The remainder wraps variants past the last piece round to the first. A negative remainder, from
// a negative variant, ends in the default. A further piece needs both a case here and a higher
// PlayMusicCount.
SoundRecipe PlayMusic(int variant) {
    switch (variant % PlayMusicCount) {
        case 0: return Compose(SunnyRoute());
        case 1: return Compose(NightShift());
        default: return Compose(Workday());
    }
}

SoundRecipe MenuMusic() {
    return Compose(Garage());
}

// Composes all the sounds anew on each call, so a caller that needs the list more than once does
// better to keep it.
std::vector<Named> All() {
    std::vector<Named> sounds = {{"car_start", CarStart()},
                                 {"car_idle", CarIdle()},
                                 {"car_stop", CarStop()},
                                 {"truck_start", TruckStart()},
                                 {"truck_idle", TruckIdle()},
                                 {"truck_stop", TruckStop()},
                                 {"reverse_beeper", ReverseBeeper()},
                                 {"police_siren", PoliceSiren()},
                                 {"dump_body_hydraulics", DumpBodyHydraulics()},
                                 {"ui_click", UiClick()},
                                 {"coin", Coin()},
                                 {"win_jingle", WinJingle()},
                                 {"lose_sting", LoseSting()},
                                 {"menu_music", MenuMusic()}};
    // Names count from 1 and variants from 0: play_music_1 is PlayMusic(0).
    for (int i = 0; i < PlayMusicCount; ++i) sounds.push_back({"play_music_" + std::to_string(i + 1), PlayMusic(i)});
    return sounds;
}

}  // namespace GameSounds
