// The kinds of work mode a skin can offer; each mode reports its own.
#pragma once

enum class VehicleControllerType {
    None = 0,
    DriverController = 1,
    ParkingController = 2,
    TowTruckController = 3,
    CouplingController = 4,
    CraneController = 5,
    HarvesterController = 6,
    Fire = 7,
    TrolleybusController = 8,
    CarLoaderController = 9,
    TaxiController = 10,
    ForkliftController = 11,
    LawnMowerController = 12,
    BallCraneController = 13,
    RigidHitchController = 14,
    BusController = 15,
    AerialPlatform = 16,
    CarCraneController = 17,
    CartTrainController = 18,
};
