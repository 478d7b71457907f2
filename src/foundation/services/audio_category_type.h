// The mixer category of every sound: each has its own group, volume switch and limit of tracked sounds in the audio
// manager. The values are saved in designer data by name and compared by value.
#pragma once

#include "engine/content/named_enum.h"

NAMED_ENUM(AudioCategoryType, Master = 0, Music = 1, UI = 2, Effects = 3, VehicleSound = 4, VehicleEngine = 5);
