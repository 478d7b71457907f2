// The coupling step: reverse the truck up to a parked trailer. A marker stands around the trailer's hitch. The
// trailer is held kinematic from timeToSetInactive seconds after the scene starts, so that the approaching truck
// cannot push it away; as soon as the two hitch points are within MinDistance the drive ends, and 0.1 s later the
// trailer is dynamic again and the truck's coupling mode attaches it, after which the step reports Finished. Meeting
// the hitch cancels a hold that has not begun yet, so a trailer coupled early is never frozen on the hitch.
#pragma once

#include "levels/scenario/base_scenario_handler.h"

class Template;

namespace Game::Vehicle {
class CouplingVehicleController;
class DriverVehicleController;
class ParkingBounds;
}  // namespace Game::Vehicle

namespace Game::Scenario {

class ZoneVisual;

class CouplingHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<CouplingHandler>& fields);

    /// m between the hitch points at which the truck couples.
    static constexpr float MinDistance = 1;
    /// s from the hitch meeting to the attach.
    static constexpr float AttachDelay = 0.1f;

    Ref<Template> visualZoneTemplate;          // a ZoneVisual
    Ref<Game::Vehicle::ParkingBounds> bounds;  // the marker's footprint
    float verticalOffset = 0.1f;               // m of the marker above the step
    Ref<SceneObject> arrowPoint;               // may be empty
    float timeToSetInactive = 2;               // s from the scene's start to the hold
    Ref<Game::Vehicle::VehicleInfo> trailer;
    /// Once coupled, the truck's parking mode requires the sensors of both.
    bool updateTriggerCount = false;

    HandlerType Type() const override { return _type; }
    ZoneVisual* Marker() const { return _zoneVisual.Get(); }
    bool HitchMet() const { return _hitchMet; }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FitMarker();
    void TurnMarkerWithTrailer();
    void Couple();
    void SetTrailerKinematic(bool kinematic);

    HandlerType _type = HandlerType::Coupling;
    Ref<ZoneVisual> _zoneVisual;
    Ref<Game::Vehicle::CouplingVehicleController> _couplingVehicleController;
    Ref<Game::Vehicle::DriverVehicleController> _driverVehicleController;
    Ref<Game::Input::DriveVehicleDashboard> _dashboard;
    Subscription _checkDistanceDisposable;
    Subscription _setInactiveDisposable;
    bool _hitchMet = false;
};

}  // namespace Game::Scenario
