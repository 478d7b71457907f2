// The sounds the game needs, as recipes: engines, vehicle machinery, feedback and music.
#pragma once

#include "engine/audio/sound_recipe.h"

#include <string>
#include <vector>

namespace GameSounds {

SoundRecipe CarStart();
SoundRecipe CarIdle();
SoundRecipe CarStop();
SoundRecipe TruckStart();
SoundRecipe TruckIdle();
SoundRecipe TruckStop();
SoundRecipe ReverseBeeper();
SoundRecipe PoliceSiren();
SoundRecipe DumpBodyHydraulics();
SoundRecipe UiClick();
SoundRecipe Coin();
SoundRecipe WinJingle();
SoundRecipe LoseSting();
/// Music while driving; there are PlayMusicCount variants.
SoundRecipe PlayMusic(int variant);
inline constexpr int PlayMusicCount = 3;
SoundRecipe MenuMusic();

struct Named {
    std::string name;
    SoundRecipe recipe;
};
/// Every sound above.
std::vector<Named> All();

}  // namespace GameSounds
