// The two inputs of a vehicle, each in [-1, 1]: horizontal steers (positive to the right), vertical drives
// (positive forward). The driver mode writes them every frame; the physics step reads them, and an inactive vehicle
// reads 0 whatever was written.
#pragma once

namespace Draxel::VehiclePhysics {

class VehicleController;

class InputStates {
public:
    float Horizontal() const;
    void SetHorizontal(float value);
    float Vertical() const;
    void SetVertical(float value);
    void SetController(VehicleController* vc) { _vc = vc; }

private:
    float _horizontal = 0;
    float _vertical = 0;
    VehicleController* _vc = nullptr;
};

}  // namespace Draxel::VehiclePhysics
