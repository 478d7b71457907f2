// The vocabulary every scenario step shares: how far a step has got, and what kind of job it is. Kinds without a
// step class keep their numbers, which level data stores.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::Scenario {

NAMED_ENUM(ScenarioHandlerState, None = 0, Started = 1, Finished = 2, Failed = 3);

enum class HandlerType {
    None = 0,
    Parking = 1,
    Coupling = 2,
    Harvester = 3,
    TransferCargo = 4,
    TowTruck = 5,
    Fire = 6,
    Trolleybus = 7,
    Uncoupling = 8,
    FinishLine = 9,
    CircleArea = 10,
    TransferCar = 11,
    Taxi = 12,
    Forklift = 13,
    LawnMower = 14,
    BallCrane = 15,
    RigidHitch = 16,
    SortingCargo = 17,
    Bulldozer = 18,
    Bus = 19,
    AerialPlatform = 20,
    CarCrane = 21,
    CartTrain = 22,
};

}  // namespace Game::Scenario
