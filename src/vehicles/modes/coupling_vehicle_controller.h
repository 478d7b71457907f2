// The coupling work mode of a towing vehicle, on the vehicle's root and listed in each of its skins' modes. Its step
// names a trailer to couple (or none, to uncouple the current one); once the physics of both vehicles' current skins
// is ready it hangs the trailer's root under the towing vehicle's root, hands the trailer to the towing skin's
// trailer link, which joins them at once or pulls the trailer in at `speedToAttach`, and merges the trailer's parking
// sensors into the towing skin's. A trailer stays coupled from step to step until an uncoupling step. It remembers the
// link and the sensor list it coupled into, so that uncoupling after a skin change lets go of the right ones.
#pragma once

#include "engine/reactive/subscription.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {

class ParkingVehicleController;
class TrailerHandler;
class VehicleInfo;

class CouplingVehicleController final : public BaseVehicleController {
public:
    static void Describe(Fields<CouplingVehicleController>& fields);

    /// s after which a finished step calls back.
    static constexpr float FinishDelay = 0.4f;

    Ref<VehicleInfo> currentVehicleInfo;
    /// A trailer coupled at once as the scene starts.
    bool attachOnPlay = false;
    Ref<VehicleInfo> targetVehicleInfo;
    float speedToAttach = 7;  // share of the gap closed per second while the link pulls the trailer in

    VehicleControllerType ControllerType() const override { return VehicleControllerType::CouplingController; }
    void PreInitialize(VehicleVariant&) override {}
    /// Couples the target, calling back once the trailer is in; without one, uncouples and calls back at once.
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;

    /// A target couples at the next start; none uncouples then.
    void SetTargetToCouplingVehicle(VehicleInfo* target, bool updateTriggerCount);
    /// Nothing while a trailer is coupled; otherwise waits for both vehicles' physics and couples the target.
    void TryAttachTrailer(bool immediately, Callback callback);
    void TryDetachTrailer(bool changeTriggerCount);

    VehicleInfo* TargetVehicleInfo() const { return targetVehicleInfo.Get(); }
    VehicleInfo* CoupledVehicle() const { return _coupledVehicle.Get(); }

protected:
    void OnStart() override;

private:
    bool AttachWhenReady(bool immediately, const Callback& callback);
    void MergeParkingSensors(VehicleVariant& tower, VehicleVariant& trailer);

    Ref<VehicleInfo> _coupledVehicle;
    Ref<VehicleInfo> _targetVehicleInfo;
    Ref<TrailerHandler> _trailerHandler;
    bool _updateTriggerCount = false;
    Subscription _tryAttachTrailerDisposable;
    Ref<Draxel::VehiclePhysics::VehicleController> _towingLink;
    Ref<ParkingVehicleController> _mergedInto;
};

}  // namespace Game::Vehicle
