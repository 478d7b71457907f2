// Small components of vehicles and props: a delayed freeze that lets a prop settle under gravity for 1.5 s before
// it turns kinematic, and two markers that only tag objects.
#pragma once

#include "engine/scene/component.h"

class Body;

namespace Game::Vehicle {

class DelayedFreeze final : public Component {
public:
    static void Describe(Fields<DelayedFreeze>& fields);

    static constexpr float Delay = 1.5f;  // s

protected:
    void OnCreate() override;

private:
    Ref<Body> _vehicleRigidbody;
};

class UnlockVehicleHandler final : public Component {
public:
    static void Describe(Fields<UnlockVehicleHandler>& fields);
};

class VehiclePathFollower final : public Component {
public:
    static void Describe(Fields<VehiclePathFollower>& fields);
};

}  // namespace Game::Vehicle
