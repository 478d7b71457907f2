// The tow bar's work mode, on the towing vehicle's root and listed in its skin's modes. Its step names the car to take
// (or none, to put the towed one down). Taking waits until the physics of both vehicles is ready, has the bar take
// the car, then hands the car to the towing skin's trailer link as a rigid hitch and merges the car's parking
// sensors into the towing skin's; the step is called back `finishDelay` after the take began, long enough for the
// merge to have happened when the next parking step reads the sensor count. Putting down lets go of the link and the
// sensors, then has the bar lower the car. The car stays on the bar from step to step until a put-down.
#pragma once

#include "engine/reactive/subscription.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {

class ParkingVehicleController;
class RigidHitch;

class RigidHitchVehicleController final : public BaseVehicleController {
public:
    static void Describe(Fields<RigidHitchVehicleController>& fields);

    /// s after which a finished step calls back.
    static constexpr float FinishCallbackDelay = 0.4f;

    Ref<Draxel::VehiclePhysics::VehicleController> currentVehicleController;  // the towing skin's physics
    /// A car taken at once as the scene starts.
    bool attachOnPlay = false;
    Ref<Draxel::VehiclePhysics::VehicleController> hitchTargetVehicle;
    float finishDelay = 0.2f;  // s from the start of a take to the step's callback
    Ref<RigidHitch> rigidHitch;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::RigidHitchController; }
    void PreInitialize(VehicleVariant&) override {}
    /// Takes the target, or without one puts the towed car down.
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;

    /// A target is taken at the next start; none puts the towed car down then.
    void SetTargetToCouplingVehicle(Draxel::VehiclePhysics::VehicleController* target, bool updateTriggerCount);
    /// Calls back at once, changing nothing, while a car is already on the bar.
    void TryAttachTrailer(bool immediately, Callback callback);
    void TryDetachTrailer(Callback callback);

    Draxel::VehiclePhysics::VehicleController* HitchedVehicle() const { return _hitchedVehicle.Get(); }

protected:
    void OnStart() override;

private:
    bool TakeWhenReady(bool immediately, const Callback& callback);
    void Hitch(bool immediately);

    Ref<Draxel::VehiclePhysics::VehicleController> _hitchedVehicle;
    Ref<Draxel::VehiclePhysics::VehicleController> _hitchTargetVehicle;
    bool _updateTriggerCount = false;
    Subscription _tryAttachTrailerDisposable;
    Subscription _finishTimer;
    Subscription _finishedTimer;
};

}  // namespace Game::Vehicle
