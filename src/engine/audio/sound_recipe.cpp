/*
 * Binds the text keys of a recipe's building blocks to their struct members. Each Describe hands
 * Fields pairs of a key and a member pointer, all of them optional, with the key spelled like the
 * member. A member added to one of these structs needs its own line here, whereas the defaulted
 * operator== takes it in by itself.
 */
#include "engine/audio/sound_recipe.h"

#include "engine/content/fields.h"

void SoundRecipe::Envelope::Describe(Fields<Envelope>& fields) {
    fields.Optional("attack", &Envelope::attack);
    fields.Optional("decay", &Envelope::decay);
    fields.Optional("sustain", &Envelope::sustain);
    fields.Optional("release", &Envelope::release);
}

void SoundRecipe::Modulation::Describe(Fields<Modulation>& fields) {
    fields.Optional("waveform", &Modulation::waveform);
    fields.Optional("rate", &Modulation::rate);
    fields.Optional("depth", &Modulation::depth);
}

void SoundRecipe::Tone::Describe(Fields<Tone>& fields) {
    fields.Optional("waveform", &Tone::waveform);
    fields.Optional("frequency", &Tone::frequency);
    fields.Optional("transpose", &Tone::transpose);
    fields.Optional("pulseWidth", &Tone::pulseWidth);
    fields.Optional("sweep", &Tone::sweep);
    fields.Optional("sweepTime", &Tone::sweepTime);
    // Vibrato and tremolo share the Modulation type and so the same three keys; only the
    // synthesizer gives their depth a different meaning.
    fields.Optional("vibrato", &Tone::vibrato);
    fields.Optional("tremolo", &Tone::tremolo);
    fields.Optional("lowPass", &Tone::lowPass);
    fields.Optional("highPass", &Tone::highPass);
    fields.Optional("envelope", &Tone::envelope);
    fields.Optional("volume", &Tone::volume);
}

void SoundRecipe::Layer::Describe(Fields<Layer>& fields) {
    fields.Optional("start", &Layer::start);
    fields.Optional("length", &Layer::length);
    fields.Optional("tone", &Layer::tone);
}

void SoundRecipe::Note::Describe(Fields<Note>& fields) {
    fields.Optional("beat", &Note::beat);
    fields.Optional("beats", &Note::beats);
    fields.Optional("pitches", &Note::pitches);
    fields.Optional("volume", &Note::volume);
}

void SoundRecipe::Sequence::Describe(Fields<Sequence>& fields) {
    // A list of the same Tone type that a layer holds singly, so both accept the same tone keys.
    fields.Optional("instrument", &Sequence::instrument);
    fields.Optional("tempo", &Sequence::tempo);
    fields.Optional("start", &Sequence::start);
    fields.Optional("notes", &Sequence::notes);
}
