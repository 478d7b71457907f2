// What a scenario step asks the player to do, as the HUD's task bubble says it. Level data stores the numbers.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::Scenario {

NAMED_ENUM(TaskType, None = 0, ReachBusStop = 1, DeliverPassengers = 2, ReachTunnel = 3, ReachPort = 4, ReachCrane = 5,
           LoadTruck = 6, LeaveTrailerInGreenArea = 7, ReachWarehouse = 8, ReachTrain = 9, LoadCargo = 10,
           MoveContainer = 11, DeliverGoods = 12, ReachCrashSite = 13, MoveObstacle = 14, GrabCar = 15,
           ReachServiceStation = 16, ReachGasStation = 17, PickUpTrailer = 18, ReachFactory = 19, ReachGreenArea = 20,
           UnloadTruck = 21, ReachFire = 22, ExtinguishFire = 23, ReachBrokenCar = 24, PlaceCar = 25, LoadTractor = 26,
           ReachPassenger = 27, ParkOnTrain = 28, ReachTowYard = 29, FixRoad = 30, RescuePeople = 31, ReachTruck = 32,
           ReachMarket = 33, ReachGarage = 34, ReachParkingArea = 35, ReachBarn = 36, SortGoods = 37,
           UnloadTractor = 38, PickUpBrokenCar = 39, ReachJunkyard = 40, GetOnCarCarrier = 41, ReachCamp = 42,
           ReachElevator = 43, FollowSuspect = 44, HideFromPolice = 45, DeliverPassenger = 46, HarvestField = 47);

}  // namespace Game::Scenario
