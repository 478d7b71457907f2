// The trajectory line of a level: while the player drives with the drive dashboard, one strip shows where the
// vehicle will go, ahead of the front wheels with the lever forward, behind the rear wheels in reverse. The level
// hands it each step's vehicle (`TrySetVehicle`, then `Initialize`) and switches it on and off (`SetIsActive`);
// every frame it turns its two frames with the wheels and has the line of the lever's direction follow the front
// wheel's steer angle. Any dashboard other than a drive dashboard hides both lines.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Draxel::VehiclePhysics {
class VehicleController;
class Wheel;
}  // namespace Draxel::VehiclePhysics

namespace Game::Input {
class BaseVehicleDashboard;
}

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::MovementTrajectorySystem {

class MovementTrajectorySettings;
class TrajectoryLine;

class MovementTrajectory final : public Component {
public:
    static void Describe(Fields<MovementTrajectory>& fields);

    /// Takes the vehicle's current skin: its physics and the dashboards on its object. False for a vehicle that
    /// cannot have a line: no such skin, physics or dashboards, no steering axle, or a wheel without a visual on its
    /// first or last axle.
    bool TrySetVehicle(Game::Vehicle::VehicleInfo& vehicle);
    /// Measures the vehicle, makes the lines on first use and places them; then active.
    void Initialize();

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    /// The forward line, then the reverse line; empty before the first `Initialize`.
    std::vector<TrajectoryLine*> Lines() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The frame one line stands in: at its axle, turned with the vehicle.
    class DirectionalInfo {
    public:
        Ref<SceneObject> LeftWheelTransform;
        Ref<SceneObject> RightWheelTransform;
        Ref<SceneObject> DirectionalTransform;
        bool IsForward = true;
        float TireRadius = 0;
        float DistanceBetweenWheels = 0;

        /// Where its line starts: on the ground one tyre radius beyond its wheels.
        Vec3 OffsetPosition(float height) const;
        void Dispose(World& world);
    };

    DirectionalInfo MakeInfo(bool forward);
    void ShowLines(bool visible);
    void Turn();

    MovementTrajectorySettings* _settings = nullptr;
    DirectionalInfo _forwardInfo;
    DirectionalInfo _backInfo;
    std::vector<Ref<TrajectoryLine>> _lines;
    Ref<Draxel::VehiclePhysics::VehicleController> _vehicleController;
    /// The left wheel of the first axle that steers.
    int _rotatingAxle = -1;
    Ref<Game::Input::BaseVehicleDashboard> _currentDashboard;
    float _betweenAxlesDistance = 0;
    Subscription _dashboardDisposable;
    bool _isActive = false;
};

}  // namespace Game::MovementTrajectorySystem
