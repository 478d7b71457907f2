// A round gauge of the drive dashboard: its needle shows what the vehicle the dashboard drives is doing, its speed
// or its engine's revs. The needle turns about its local z axis, which faces the driver, from `zeroAngle` degrees at
// nothing to `fullAngle` at `fullScale`, and eases towards the reading as a real needle would, never past either
// end. Until the dashboard names its vehicle, and once that vehicle is gone, the gauge reads nothing.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Input {

class DashboardGauge final : public Component {
public:
    /// Speed in km/h either way; EngineRevs the engine's share of its revs, 0 to 1, which rises while the throttle is
    /// held.
    NAMED_MEMBER_ENUM(Reading, Speed = 0, EngineRevs = 1);

    static void Describe(Fields<DashboardGauge>& fields);

    Ref<SceneObject> needle;
    Reading reading = Reading::Speed;
    float fullScale = 60;   // in the reading's unit
    float zeroAngle = 125;  // degrees anticlockwise from the top, as the driver sees it
    float fullAngle = -125;
    float smoothTime = 0.15f;  // s the needle takes to catch up, about

    void Follow(Draxel::VehiclePhysics::VehicleController* vehicle);
    /// The needle's angle now, degrees.
    float NeedleAngle() const { return _angle; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float Read() const;
    void Turn();

    Ref<Draxel::VehiclePhysics::VehicleController> _vehicle;
    float _angle = 0;
    float _velocity = 0;
};

}  // namespace Game::Input
