// Shifts a vehicle body's centre of mass by an offset a designer may tune while the game runs (m, in the body's
// frame, from where the colliders put it at start).
#pragma once

#include "engine/scene/component.h"

class Body;

namespace Draxel::VehiclePhysics {

class CenterOfMass final : public Component {
public:
    static void Describe(Fields<CenterOfMass>& fields);

    Vec3 centerOfMassOffset{0};

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Body> _rb;
    Vec3 _centerOfMass{0};
    Vec3 _prevOffset{0};
};

}  // namespace Draxel::VehiclePhysics
