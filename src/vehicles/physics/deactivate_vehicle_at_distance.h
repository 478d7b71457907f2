// Parks a vehicle that is far from the player: beyond `distance` (m) its physics and wheels are switched off and its
// body frozen as kinematic; within it they come back. It waits 30 frames after start, and does nothing at a
// distance of 0.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Body;

namespace Draxel::VehiclePhysics {

class VehicleController;
class WheelController;

class DeactivateVehicleAtDistance final : public Component {
public:
    static void Describe(Fields<DeactivateVehicleAtDistance>& fields);

    float distance = 10;  // m
    Ref<SceneObject> player;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<VehicleController> _vc;
    std::vector<Ref<WheelController>> _wcs;
    Ref<Body> _rb;
};

}  // namespace Draxel::VehiclePhysics
