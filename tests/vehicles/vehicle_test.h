// The fixture of the vehicle tests: the game's shipped settings, real physics, and the rigs of vehicle_rig.h.
#pragma once

#include "engine/content/type_registry.h"
#include "support/game_test.h"
#include "vehicle_rig.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

class VehicleTest : public GameTest {
protected:
    VehicleTest() { UseShippedContent(); }
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<DamageLog>("DamageLog");
    }

    /// Frames of 1/60 s with the same input every frame, as a dashboard sends it.
    void Drive(Rig& rig, Vec2 input, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            rig.driver->VehicleInput(input);
            Step();
        }
    }
};
