/*
 * Places and bends the trajectory lines from the positions and steering of the vehicle's wheels.
 * TrySetVehicle checks the vehicle and subscribes to its dashboard, and Initialize, which relies
 * on those checks, builds one frame for the first axle and one for the last. While active, OnFrame
 * turns both frames, poses the line of the lever's direction in its frame and passes it the steer
 * angle. The lines outlive a change of vehicle; the frames are rebuilt by each Initialize.
 */
#include "cockpit/guidance/movement_trajectory.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "cockpit/guidance/movement_trajectory_settings.h"
#include "cockpit/guidance/trajectory_line.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"

namespace Game::MovementTrajectorySystem {

using Draxel::VehiclePhysics::Axle;
using Draxel::VehiclePhysics::VehicleController;

namespace {

SceneObject* VisualOf(const Draxel::VehiclePhysics::Wheel& wheel) {
    const auto* controller = wheel.GetWheelController();
    return controller ? controller->Visual() : nullptr;
}

bool HasVisuals(const Axle& axle) {
    return VisualOf(axle.leftWheel) && VisualOf(axle.rightWheel);
}

// Drops the height and restores unit length, so a slope does not tilt the frames: (3, 4, 0)
// becomes (1, 0, 0).
Vec3 Horizontal(Vec3 vector) {
    vector.y = 0;
    return Normalized(vector);
}

}  // namespace

void MovementTrajectory::Describe(Fields<MovementTrajectory>& fields) {
    fields.Inherit<Component>();
}

void MovementTrajectory::OnCreate() {
    _settings = &MovementTrajectorySettings::Instance();
}

// References whose line no longer exists are skipped, so callers need not test the pointers.
std::vector<TrajectoryLine*> MovementTrajectory::Lines() const {
    std::vector<TrajectoryLine*> lines;
    for (const Ref<TrajectoryLine>& line : _lines) {
        if (TrajectoryLine* live = line.Get()) lines.push_back(live);
    }
    return lines;
}

void MovementTrajectory::ShowLines(bool visible) {
    for (TrajectoryLine* line : Lines()) line->SetLineVisible(visible);
}

// Initialize may follow only when this returned true. The old subscription is cancelled first, so
// a dashboard change on the previous vehicle can no longer reach this component. The vehicle
// reference is replaced even when a later check fails.
bool MovementTrajectory::TrySetVehicle(Game::Vehicle::VehicleInfo& vehicle) {
    _dashboardDisposable.Cancel();
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    VehicleController* physics = skin ? skin->GetVehicleController() : nullptr;
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    _vehicleController = physics;
    if (!physics || !dashboards) return false;
    const std::vector<Axle>& axles = physics->axles;
    // The first axle's visuals frame the forward line, as the last one's do the reverse line.
    if (axles.empty() || !HasVisuals(axles.front()) || !HasVisuals(axles.back())) return false;
    // Takes the first axle whose steer coefficient is not nearly zero: coefficients 0 and 1 give
    // index 1. A value of -1 means none was found, and OnFrame tests for it too.
    _rotatingAxle = -1;
    for (size_t i = 0; i < axles.size() && _rotatingAxle < 0; ++i) {
        if (!NearlyEqual(axles[i].geometry.steerCoefficient, 0)) _rotatingAxle = static_cast<int>(i);
    }
    if (_rotatingAxle < 0) return false;
    _dashboardDisposable =
        Observe(dashboards->CurrentDashboard(), [this](const Ref<Game::Input::BaseVehicleDashboard>& now) {
            _currentDashboard = now;
            // Only hiding is done here; OnFrame shows the right line again once a drive dashboard
            // is current and the other conditions hold.
            if (!RefCast<Game::Input::DriveVehicleDashboard>(now)) ShowLines(false);
        });
    return true;
}

// Relies on the checks of TrySetVehicle: the axles, visuals and wheel controllers are used without
// a test. Each call creates a new frame object below the host, so the old info must be disposed of
// first.
MovementTrajectory::DirectionalInfo MovementTrajectory::MakeInfo(bool forward) {
    const Axle& axle = forward ? _vehicleController->axles.front() : _vehicleController->axles.back();
    DirectionalInfo info;
    info.IsForward = forward;
    info.LeftWheelTransform = VisualOf(axle.leftWheel);
    info.RightWheelTransform = VisualOf(axle.rightWheel);
    info.DirectionalTransform =
        &GetWorld().CreateObject(forward ? "ForwardDirectionalTransform" : "BackDirectionalTransform", &Host());
    info.TireRadius = axle.leftWheel.GetWheelController()->TireRadius();
    info.DistanceBetweenWheels =
        glm::distance(info.LeftWheelTransform->Position(), info.RightWheelTransform->Position());
    return info;
}

void MovementTrajectory::Initialize() {
    World& world = GetWorld();
    // Disposed before being overwritten, or the earlier frame objects would stay behind below the
    // host.
    _forwardInfo.Dispose(world);
    _backInfo.Dispose(world);
    _forwardInfo = MakeInfo(true);
    _backInfo = MakeInfo(false);
    const Vec3 backLeft = _backInfo.LeftWheelTransform->Position();
    const Vec3 along = _forwardInfo.LeftWheelTransform->Position() - backLeft;
    // On a vehicle with one axle both positions belong to the same wheel and the length is 0; the
    // threshold avoids normalising that.
    const Vec3 heading = glm::length(along) > 1e-5f ? Normalized(along) : Vec3(0);
    // The up direction comes from the heading and the wheel's right: (0, 0, 1) crossed with (1, 0,
    // 0) gives (0, 1, 0).
    _backInfo.DirectionalTransform->SetRotation(
        LookRotation(heading, glm::cross(heading, _backInfo.LeftWheelTransform->Right())));

    const std::vector<Axle>& axles = _vehicleController->axles;
    _betweenAxlesDistance =
        glm::distance(VisualOf(axles.front().rightWheel)->Position(), VisualOf(axles.back().rightWheel)->Position());

    // Lines are made once and reused for later vehicles. When the template is missing the list
    // stays empty, so the next Initialize tries again.
    if (_lines.empty()) {
        const Template* line = _settings->lineTemplate.Get();
        if (!line) {
            Log::Error("MovementTrajectorySettings has no line template");
        } else {
            for (bool forward : {true, false}) {
                auto* made = world.Instantiate(*line, &Host()).Find<TrajectoryLine>();
                if (!made) continue;
                made->SetIsForward(forward);
                _lines.emplace_back(made);
            }
        }
    }
    for (TrajectoryLine* line : Lines()) {
        const DirectionalInfo& info = line->IsForward() ? _forwardInfo : _backInfo;
        line->Host().SetPosition(info.OffsetPosition(_settings->Data().linesHeight));
        line->Initialize(*_vehicleController, info.DistanceBetweenWheels, _betweenAxlesDistance);
    }
    _isActive = true;
}

// With forward (0, 0, 1), up (0, 1, 0), a wheel middle at (0, 0.4, 0), radius 0.4 and height 0.02,
// the forward line starts at (0, 0.02, 0.4) and the reverse line at (0, 0.02, -0.4). The height
// lifts the line off the ground.
Vec3 MovementTrajectory::DirectionalInfo::OffsetPosition(float height) const {
    const SceneObject& frame = *DirectionalTransform;
    const Vec3 middle = (LeftWheelTransform->Position() + RightWheelTransform->Position()) * 0.5f;
    const Vec3 forward = frame.Forward(), up = frame.Up();
    const Vec3 beyond = IsForward ? forward - up : -up - forward;
    return middle + TireRadius * beyond + up * height;
}

// The wheel objects belong to the vehicle and are only let go; the frame was created by MakeInfo
// and is destroyed. An info that was never filled passes through unharmed.
void MovementTrajectory::DirectionalInfo::Dispose(World& world) {
    LeftWheelTransform = nullptr;
    RightWheelTransform = nullptr;
    if (SceneObject* frame = DirectionalTransform.Get()) world.Destroy(frame);
    DirectionalTransform = nullptr;
}

// The rear frame follows the body, along the line from the rear left to the front left wheel,
// while the front frame follows the wheel itself. The wheel's right direction is used because
// rolling about the axle does not change it: (1, 0, 0) crossed with up gives (0, 0, 1).
void MovementTrajectory::Turn() {
    const Vec3 frontLeft = _forwardInfo.LeftWheelTransform->Position();
    const Vec3 backLeft = _backInfo.LeftWheelTransform->Position();
    _backInfo.DirectionalTransform->SetRotation(LookRotation(Horizontal(frontLeft - backLeft), Axes::Up));
    // The steered wheel's own heading.
    const Vec3 wheelHeading = glm::cross(_forwardInfo.LeftWheelTransform->Right(), Axes::Up);
    _forwardInfo.DirectionalTransform->SetRotation(LookRotation(Horizontal(wheelHeading), Axes::Up));
}

void MovementTrajectory::OnFrame() {
    if (!_isActive) return;
    auto* dashboard = dynamic_cast<Game::Input::DriveVehicleDashboard*>(_currentDashboard.Get());
    VehicleController* vehicle = _vehicleController.Get();
    // The frame is tested as well, because SetIsActive can switch the component on before
    // Initialize has made one.
    if (!dashboard || !vehicle || _rotatingAxle < 0 || !_forwardInfo.DirectionalTransform) return;
    Turn();
    const Game::Input::DashboardLever* lever = dashboard->DriverShifter();
    // Only a lever value above 0 selects the forward line; 0, a negative value or no lever selects
    // the reverse line.
    const bool movingForward = lever && static_cast<int>(lever->LeverValue()) > 0;
    const float steerAngle = vehicle->axles[static_cast<size_t>(_rotatingAxle)].leftWheel.SteerAngle();
    for (TrajectoryLine* line : Lines()) {
        if (line->IsForward() != movingForward) {
            line->SetLineVisible(false);
            continue;
        }
        const DirectionalInfo& info = line->IsForward() ? _forwardInfo : _backInfo;
        line->Host().SetPose(info.OffsetPosition(_settings->Data().linesHeight), info.DirectionalTransform->Rotation());
        line->UpdateLine(steerAngle);
        // Shown only after pose and shape are updated, so a line coming back does not appear in
        // its old place.
        line->SetLineVisible(true);
    }
}

void MovementTrajectory::OnDestroy() {
    // The observer captures this component, so it is cancelled before the frames are taken down.
    _dashboardDisposable.Cancel();
    _forwardInfo.Dispose(GetWorld());
    _backInfo.Dispose(GetWorld());
}

}  // namespace Game::MovementTrajectorySystem
