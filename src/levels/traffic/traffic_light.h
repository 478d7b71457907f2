// Traffic lights and area detectors. A light is an interaction object whose state says whether traffic may drive:
// activated is go, deactivated is stop, when its colliders on the road (on the layer the obstacle checks see) stand
// in the traffic's way. A switcher runs a cycle of steps, each waiting its own time and then setting some lights at
// once. An area detector activates its interaction objects while traffic of one kind is inside its areas (a
// crossing's barriers and bells while a train passes) and deactivates them when the last of it has left; a vehicle
// destroyed inside counts as gone.
#pragma once

#include <vector>

#include "levels/traffic/traffic_vehicle.h"
#include "levels/world/interaction_object.h"

namespace Game::Traffic {

class TrafficLightObject final : public Game::World::InteractionObject {
public:
    static void Describe(Fields<TrafficLightObject>& fields);

    Ref<Collider> lightCollider;
    std::vector<Ref<Collider>> lightColliders;

protected:
    void OnStateChange(Game::World::InteractionObjectState state, bool immediately) override;
};

class TrafficLightSwitcher final : public Component {
public:
    struct TrafficLightInfo {
        static void Describe(Fields<TrafficLightInfo>& fields);
        Game::World::InteractionObjectState driveOpportunity = Game::World::InteractionObjectState::None;
        Ref<TrafficLightObject> trafficLight;
    };
    struct SwitcherInfo {
        static void Describe(Fields<SwitcherInfo>& fields);
        float timer = 0;  // s before this step is applied
        std::vector<TrafficLightInfo> switchInfo;
    };

    static void Describe(Fields<TrafficLightSwitcher>& fields);

    std::vector<TrafficLightInfo> initInfo;
    std::vector<SwitcherInfo> switcherSteps;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static void Apply(const std::vector<TrafficLightInfo>& lights);
    void ArmTimer();

    int _currentStateNumber = 0;
    int _stepsCount = 0;
    Subscription _switcherTimerDisposable;
};

class TrafficAreaDetector final : public Component {
public:
    static void Describe(Fields<TrafficAreaDetector>& fields);

    std::vector<Ref<Game::World::InteractionObject>> interactionObjects;
    std::vector<Ref<Collider>> detectAreas;
    TrafficVehicleType detectedType = TrafficVehicleType::None;

    /// Colliders of the detected kind inside its areas.
    int TrafficInAreaCount() const { return static_cast<int>(_inside.size()); }

protected:
    void OnCreate() override;

private:
    void Enter(const Ref<Collider>& other);
    void Exit(const Ref<Collider>& other);
    void SetAll(Game::World::InteractionObjectState state);

    std::vector<Ref<Collider>> _inside;
    std::vector<Subscription> _detectDisposable;
};

}  // namespace Game::Traffic
