// The kinds of vehicle (the key for skins, camera presets, unlocks and offers) and the kinds of skin, numbered by
// tens per vehicle family.
#pragma once

#include "engine/content/named_enum.h"

// The numbers are written out and run without a gap from 0 to 38, so a new kind can be appended as
// 39 without shifting the others.
NAMED_ENUM(VehicleType, None = 0, EuroTruck = 1, EuroTruckWithTrailer = 2, Tractor = 3, TractorWithTrailer = 4,
           TowTruck = 5, FireTruck = 6, Crawler = 7, SmallFarmCrane = 8, TruckCrane = 9, LogTruck = 10, LogTrailer = 11,
           LogTruckWithTrailer = 12, Trolleybus = 13, Pickup = 14, Buggy = 15, Car = 16, Taxi = 17, PoliceCar = 18,
           SchoolBus = 19, DumpTruck = 20, Forklift = 21, LawnMower = 22, BallCrane = 23, Bulldozer = 24,
           AmericanTruck = 25, OldTractor = 26, Ladder = 27, BaggageCar = 28, CityBus = 29, Airplane = 30,
           CarCrane = 31, PickupRigidHitch = 32, Jeep = 33, BusinessAirplane = 34, SportCarFerrari = 35,
           SportCarLamborghini = 36, SportCarPorsche = 37, CartTrain = 38);

// The tens give the family and the units count within it: 63 is the third tow truck skin, 11 the
// first fire truck skin. The police skins take 1 to 3 and so share their ten with Default, which
// means that dividing by ten gives 0 for both.
NAMED_ENUM(VehicleVariantType, Default = 0, PoliceFuture = 1, PoliceAmericanOld = 2, PoliceJeep = 3,
           FireTruckFuture = 11, FireTruckOld = 12, TaxiFuture = 21, TaxiLondonOld = 22, TaxiPeugeot = 23,
           EuroTruckZombie = 31, EuroTruckFuture = 32, EuroTruckBlueRed = 33, PickupFuture = 41, PickupOld = 42,
           CityBusFuture = 51, CityBusLondon = 52, TowTruckFuture = 61, TowTruckOld = 62, TowTruckZombie = 63,
           TractorOld = 71, TractorFuture = 72, JeepFuture = 81, JeepGelik = 82);
