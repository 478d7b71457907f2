// A sound asset: a synthesis recipe written in designer data (`return AudioClip { loop = true, layers = { ... } }`)
// and the clip made from it. Loading it starts the synthesis on the audio device's worker, so that it is ready by
// the time it is played and the game's start never waits for it.
#pragma once

#include <memory>

#include "engine/audio/sound_recipe.h"
#include "engine/scene/asset.h"

class Clip;

class AudioClip final : public Asset, public SoundRecipe {
public:
    static void Describe(Fields<AudioClip>& fields);

    /// The clip of the recipe as it is now; a recipe changed since the last call gives a new clip.
    std::shared_ptr<const Clip> GetClip();

    void OnLoad() override;

private:
    std::shared_ptr<const Clip> _clip;
};
