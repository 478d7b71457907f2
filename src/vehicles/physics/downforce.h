// Presses a vehicle onto the road harder the faster it goes: at each point, a force down the body's up axis of
// maxForce (N) times (forward speed / maxDownforceSpeed)², unclamped, added every frame.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Draxel::VehiclePhysics {

class VehicleController;

class Downforce final : public Component {
public:
    static void Describe(Fields<Downforce>& fields);

    struct DownforcePoint {
        static void Describe(Fields<DownforcePoint>& fields);

        Vec3 position{0};    // in the body's frame
        float maxForce = 0;  // N at maxDownforceSpeed
    };

    std::vector<DownforcePoint> downforcePoints;
    float maxDownforceSpeed = 1;  // m/s

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<VehicleController> _vc;
};

}  // namespace Draxel::VehiclePhysics
