/*
 * Maps the sound recipe's fields to designer data and keeps one clip made from them, built on
 * demand.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/content/fields.h"

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("layers", &AudioClip::layers);
    fields.Optional("sequences", &AudioClip::sequences);
    fields.Optional("length", &AudioClip::length);
    fields.Optional("loop", &AudioClip::loop);
    fields.Optional("volume", &AudioClip::volume);
    fields.Optional("seed", &AudioClip::seed);
}

std::shared_ptr<const Clip> AudioClip::GetClip() {
    const SoundRecipe& recipe = *this;
    // Compared with the recipe the clip was built from, so editing a field is enough to get a new
    // clip on the next call. Whoever still holds the old clip keeps it alive.
    if (!_clip || _clip->Recipe() != recipe) _clip = std::make_shared<const Clip>(recipe);
    return _clip;
}

void AudioClip::OnLoad() {
    if (World* world = World::CurrentOrNull()) world->System<AudioSystem>().Device().Prepare(GetClip());
}
