// The forklift's fork. The forklift itself drives on the driver mode from the drive dashboard; this mode moves the
// fork while the player holds "forklift_up" or "forklift_down", playing the fork's timeline forward to lift and
// backward to lower, the mast's motor sounding while it moves.
//
// Rays from points on the fork look up for a pallet: when all of them see the same one it is outlined as takeable,
// and lifting takes it, provided it stands within `cargoAllowedTiltAngle` of the fork. A carried pallet only goes
// down to the carry height (`bottomAnimationThreshold` of the timeline) outside its slot; inside its slot lowering
// goes all the way, the dashboard's input is held off, and the pallet is grounded by its own elevation check or at
// the bottom. A take below the carry height keeps rising until it is reached, even when the button is let go. The
// fork's zones stop it when something is under it or over it, and a carried pallet's own top zone when something
// is over the pallet. The step releases the pallet (`DropCargo`) once it is grounded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vehicles/modes/base_vehicle_controller.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::CargoSystem {
class ForkliftCargo;
}

namespace Game::Input {
class DriveVehicleDashboard;
}

namespace Game::Vehicle {

class ForkliftTrigger;
class VehicleSoundSettings;

class ForkliftVehicleController final : public BaseVehicleController {
public:
    static void Describe(Fields<ForkliftVehicleController>& fields);

    static constexpr const char* ForkUpCommand = "forklift_up";
    static constexpr const char* ForkDownCommand = "forklift_down";

    /// The fork carriage; a taken pallet rides under it.
    Ref<SceneObject> forkTransform;
    Ref<ForkliftTrigger> bottomTrigger;
    Ref<ForkliftTrigger> topTrigger;
    /// Begin state: the fork down; end state: the fork up.
    Ref<Veltweens::VeltweenAnimation> forkAnimation;
    /// The carry height, as a share of the timeline's duration.
    float bottomAnimationThreshold = 0.15f;
    /// Each casts along its own up axis.
    std::vector<Ref<SceneObject>> cargoRaycastRoots;
    std::vector<std::string> cargoRaycastLayers{"CargoItem"};
    float cargoRaycastDistance = 0.2f;  // m
    float cargoAllowedTiltAngle = 10;   // degrees

    VehicleControllerType ControllerType() const override { return VehicleControllerType::ForkliftController; }
    void PreInitialize(VehicleVariant& vehicleVariant) override;
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;

    /// Puts the pallet on the fork when it stands square to it.
    void TakeCargo(CargoSystem::ForkliftCargo& cargo);
    /// Lets the carried pallet go; nothing for any other.
    void DropCargo(CargoSystem::ForkliftCargo& cargo);

    void DriveVehicleDashboard_OnButtonDown(const std::string& command);
    void DriveVehicleDashboard_OnButtonUp(const std::string& command);

    Event<>& OnCanTakeCargo() { return _onCanTakeCargo; }
    Event<>& OnCanDropCargo() { return _onCanDropCargo; }
    Event<>& OnCargoDropped() { return _onCargoDropped; }

    CargoSystem::ForkliftCargo* TakenCargo() const { return _takenCargo.Get(); }
    CargoSystem::ForkliftCargo* CargoAbove() const { return _cargoAbove.Get(); }
    bool CanLiftFork() const { return _canLiftFork; }
    bool CanLowerFork() const { return _canLowerFork; }

protected:
    void OnDestroy() override;

private:
    struct RayEntry {
        Ref<SceneObject> root;
        Ref<CargoSystem::ForkliftCargo> cargo;
    };

    /// The carry height in seconds of the timeline.
    float BottomAnimationThreshold() const;
    void UpdateRays();
    void SearchCargo();
    void MoveForkUp();
    void MoveForkDown();
    void StopFork();
    void ForceDropCargo();
    void AllowLift(bool allowed);
    void AllowLower(bool allowed);
    void SetTopTrigger();
    void StopSound();
    Game::Input::DriveVehicleDashboard* Dashboard() const;
    void SetIgnoreInput(bool ignore);
    void StartSound();

    bool _canLiftFork = true;
    bool _canLowerFork = true;
    bool _isWaitingForAnimation = false;
    bool _isCanTakeCargo = false;
    std::vector<RayEntry> _cargoesAbove;
    Ref<VehicleVariant> _vehicleVariant;
    std::function<void()> _onAnimationFinish;
    Ref<SceneObject> _savedCargoParent;
    Ref<CargoSystem::ForkliftCargo> _takenCargo;
    Ref<CargoSystem::ForkliftCargo> _cargoAbove;
    Ref<VehicleSoundSettings> _soundSettings;

    Subscription _updateForkliftDisposable;
    Subscription _cargoTriggerDisposable;
    Subscription _topTriggerDisposable;
    Subscription _bottomTriggerDisposable;
    Subscription _buttonHoldDisposable;
    Subscription _cargoInRangeDisposable;
    Subscription _atBegin;
    Subscription _atEnd;
    Subscription _forceDrop;

    Event<> _onCanTakeCargo;
    Event<> _onCanDropCargo;
    Event<> _onCargoDropped;
};

}  // namespace Game::Vehicle
