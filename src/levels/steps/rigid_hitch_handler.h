// The tow-bar step, in one of two modes. TakeCar: the player reverses the tow vehicle up to a broken-down car, whose
// grip point a marker shows; the car is held kinematic from timeToSetInactive seconds after the scene starts, so that
// the approach cannot push it away. Once the two hitch points are within minimalDistance, the tow vehicle stands
// inside the car's sector and both face the same way, the tow vehicle is stopped and 0.1 s later its rigid-hitch mode
// takes the car; the step reports Finished when the mode calls back. Meeting the hitch cancels a hold that has not
// begun yet. DropCar: a nested parking step, made from parkingHandlerTemplate, has the player park the tow vehicle and
// its load in a zone; when it is Finished the step is too, and its finish has the mode put the car down. A fail puts
// the car down as well.
#pragma once

#include "engine/content/named_enum.h"
#include "levels/scenario/base_scenario_handler.h"

class Template;

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {
class DriverVehicleController;
class ParkingBounds;
class RigidHitchVehicleController;
}  // namespace Game::Vehicle

namespace Game::Scenario {

class ParkingHandler;
class ZoneVisual;

class RigidHitchHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<RigidHitchHandler>& fields);

    NAMED_MEMBER_ENUM(RigidHitchType, None = 0, TakeCar = 1, DropCar = 2);

    /// s from the take conditions being met to the take.
    static constexpr float TakeDelay = 0.1f;

    RigidHitchType type = RigidHitchType::TakeCar;
    Ref<Template> parkingHandlerTemplate;      // DropCar: a ParkingHandler
    Ref<Template> visualZoneTemplate;          // TakeCar: a ZoneVisual at the car
    Ref<Game::Vehicle::ParkingBounds> bounds;  // TakeCar: the marker's footprint
    float verticalOffset = 0.1f;               // m of the marker above the step
    Ref<SceneObject> arrowPoint;               // may be empty
    float timeToSetInactive = 2;               // s from the scene's start to the hold
    Ref<Game::Vehicle::VehicleInfo> trailer;   // TakeCar: the car to take
    float minimalDistance = 0;                 // m between the hitch points that allows the take
    /// Once the car is on the bar, the tow vehicle's parking mode requires the sensors of both.
    bool updateTriggerCount = false;
    float sectorAngle = 20;   // degrees between the car's forward and the way from its hitch point to the tow vehicle's
    float vehicleAngle = 20;  // degrees between the two hitch points' forward directions

    HandlerType Type() const override { return _type; }
    ZoneVisual* Marker() const { return _zoneVisual.Get(); }
    ParkingHandler* Parking() const { return _parkingHandler.Get(); }
    bool HitchMet() const { return _hitchMet; }
    /// Whether the take may start with the tow vehicle's hitch point at `towing` and the car's at `car`.
    bool CanTake(const Pose& towing, const Pose& car) const;

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitializeDropCar(Game::Vehicle::VehicleInfo& currentVehicle);
    void InitializeTakeCar(Game::Vehicle::VehicleInfo& currentVehicle);
    void FitMarker();
    void StartTakeCar();
    void Take();
    void SetTrailerKinematic(bool kinematic);
    void FinishTakeCar(bool success, const Callback& callback);
    void FinishDropCar(bool success, const Callback& callback);

    HandlerType _type = HandlerType::RigidHitch;
    Ref<ZoneVisual> _zoneVisual;
    Ref<Game::Vehicle::RigidHitchVehicleController> _rigidHitchVehicleController;
    Ref<Game::Vehicle::DriverVehicleController> _driverVehicleController;
    Ref<Game::Input::DriveVehicleDashboard> _dashboard;
    Ref<ParkingHandler> _parkingHandler;
    Subscription _checkDistanceDisposable;
    Subscription _setInactiveDisposable;
    Subscription _parkingWatch;
    Subscription _takeTimer;
    bool _hitchMet = false;
    bool _finishing = false;
};

}  // namespace Game::Scenario
