// Traffic the designer placed by hand on one path piece: a single vehicle that sets off at once or at the player's
// first touch of the dashboard, a group whose speed follows a curve over its piece, and a chase, in which the chased
// vehicle slows down as the player falls behind and speeds up as the player closes in, its trails stretching with the
// distance. None of them removes its vehicles: a vehicle drives its piece once and stands at its end, unless another
// owner removes it; a chased vehicle that is gone ends the chase's work.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "foundation/kit/values/min_max.h"
#include "levels/traffic/traffic_vehicle.h"

class Trail;

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Scenario {
class BaseScenarioHandler;
class ScenarioController;
}  // namespace Game::Scenario

namespace Game::Traffic {

class TrafficPath;

class SingleTrafficHandler final : public Component {
public:
    static void Describe(Fields<SingleTrafficHandler>& fields);

    Ref<BaseTrafficVehicle> trafficVehicle;
    Ref<TrafficPath> vehiclePath;
    Ref<Game::Scenario::ScenarioController> scenario;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void StartVehicle();

    Subscription _waitInputDisposable;
};

class SpecialTrafficController final : public Component {
public:
    static void Describe(Fields<SpecialTrafficController>& fields);

    Ref<TrafficPath> trafficPath;
    bool isCirclePath = false;
    std::vector<Ref<BaseTrafficVehicle>> trafficVehicles;
    bool setMaxSpeedForCustomTraffic = true;
    float vehicleSpeedModifier = 1;
    Curve speedCurve;  // acceleration factor over the share of the piece driven

    void StartMovement();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ControlSpeed();

    Subscription _controlSpeedDisposable;
};

class ChaseTrafficHandler final : public Component {
public:
    static void Describe(Fields<ChaseTrafficHandler>& fields);

    Ref<SceneObject> arrowFX;
    Ref<Game::Scenario::BaseScenarioHandler> startedHandler;
    Ref<BaseTrafficVehicle> trafficVehicle;
    Ref<Game::Vehicle::VehicleInfo> playerVehicle;
    MinMaxFloat distance;     // m over which the speed is controlled
    MinMaxFloat speedFactor;  // acceleration factor allowed
    std::vector<Ref<Trail>> trails;
    MinMaxFloat distanceRange;    // m over which the trail time is controlled
    MinMaxFloat trailsTimeRange;  // s
    MinMaxFloat modifyPerSpeed;

    bool IsChasing() const { return _chaseControlDisposable.IsActive(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartChase();
    void ControlChase();
    void FinishChase(BaseTrafficVehicle& vehicle);

    Subscription _waitStartDisposable;
    Subscription _chaseControlDisposable;
    Subscription _finishChase;
};

}  // namespace Game::Traffic
