// The names of the designer's camera presets, which steps, triggers and actions use to ask for one.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::CameraSystem {

NAMED_ENUM(CameraPresetType, None = 0, FireTruck1 = 1, EuroTruck1 = 2, EuroTruck2 = 3, GreenCrane1 = 4, LogTruck1 = 5,
           Tractor1 = 6, GreenCrane2 = 7, EuroTruck3 = 8, Car1 = 9, FireTruck2 = 10, Car2 = 11, CarEvacuation = 12,
           LogTruck2 = 13, CarEvacuation2 = 14, EuroTruckTunnel = 15, CarLowHeight = 16, CraneTopDown = 17, Bus_1 = 18,
           CarUphill = 19, Far_Low = 20, CartTrain = 21, Tractor2 = 22, Forklift1 = 31, Forklift2 = 32);

}  // namespace Game::CameraSystem
