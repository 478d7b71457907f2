// The parking work mode: it owns the vehicle's parking sensors, small trigger colliders that are on only while a
// parking step runs, and how many of them must be inside a finish zone at once for the vehicle to count as parked
// (`TriggerCount`). Towing modes append a trailer's sensors to the list while it is coupled, so that the two park
// as one.
#pragma once

#include <vector>

#include "vehicles/modes/base_vehicle_controller.h"

class Collider;

namespace Game::Vehicle {

class ParkingBounds;

class ParkingVehicleController final : public BaseVehicleController {
public:
    static void Describe(Fields<ParkingVehicleController>& fields);

    std::vector<Ref<Collider>> parkingColliders;
    int triggerCount = 4;
    Ref<ParkingBounds> parkingBounds;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::ParkingController; }
    /// Makes every sensor a trigger.
    void PreInitialize(VehicleVariant& vehicleVariant) override;
    /// Switches the sensors on.
    void Started(Callback callback) override;
    /// Switches them off, whatever the outcome.
    void Finished(bool success, Callback callback) override;
    void ChangeEnableParkingTriggers(bool enabled);

    /// The list itself, which towing modes extend and shrink.
    std::vector<Ref<Collider>>& ParkingColliders() { return parkingColliders; }
    int TriggerCount() const { return triggerCount; }
    void SetTriggerCount(int count) { triggerCount = count; }
    ParkingBounds* GetParkingBounds() const { return parkingBounds.Get(); }
};

}  // namespace Game::Vehicle
