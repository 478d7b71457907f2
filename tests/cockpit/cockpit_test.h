// The fixture of the cockpit tests: the vehicle tests' real physics and rigs, a skin with its dashboards from the
// shipped content, and fingers that touch the dashboard's widgets through the input system, as a player does.
#pragma once

#include <vector>

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/input/input_system.h"
#include "engine/render/components/camera.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/vehicle_test.h"

/// A work mode that writes down what it is sent.
class InputLog final : public BaseInputVehicleController {
public:
    static void Describe(Fields<InputLog>& fields);
    std::vector<Vec2> inputs;
    VehicleControllerType ControllerType() const override { return VehicleControllerType::DriverController; }
    void PreInitialize(Game::Vehicle::VehicleVariant&) override {}
    void Started(Callback) override {}
    void Finished(bool, Callback) override {}
    void VehicleInput(Vec2 input) override { inputs.push_back(input); }
    void AdditionalButtonInput(Callback) override {}
};

class CockpitTest : public VehicleTest {
protected:
    using DriveVehicleDashboard = Game::Input::DriveVehicleDashboard;
    using DashboardController = Game::Input::DashboardController;
    using DashboardSteering = Game::Input::DashboardSteering;

    void RegisterTypes(TypeRegistry& types) override;

    /// A vehicle of one skin on flat ground, settled; the skin has a dashboard controller that offers `templates`.
    Rig Vehicle(const VehicleTuning& tuning, VehicleType type, std::vector<const char*> templates, float yaw = 0);
    Rig Car(std::vector<const char*> templates = {"dashboards/car_dashboard"}, float yaw = 0) {
        return Vehicle(CarTuning, VehicleType::Car, std::move(templates), yaw);
    }
    DashboardController& Dashboards(const Rig& rig) { return *rig.object->Find<DashboardController>(); }
    Game::Vehicle::VehicleInfo& InfoOf(const Rig& rig) {
        return *rig.object->FindInParents<Game::Vehicle::VehicleInfo>();
    }
    /// Created, bound to the car's driver mode (or `mode`), and shown once its show animation has played.
    DriveVehicleDashboard& Drive(Rig& rig, BaseInputVehicleController* mode = nullptr);

    /// Created by the skin's controller, bound by `initialize` and shown once its show animation has played.
    template <class T, class Bind>
    T& Show(Rig& rig, Bind initialize) {
        auto* dashboard = Dashboards(rig).CreateDashboard<T>();
        initialize(*dashboard);
        Dashboards(rig).ShowDashboard();
        while (!dashboard->IsShown().Get()) Step();
        return *dashboard;
    }

    Camera& DashboardCamera(const Game::Input::BaseVehicleDashboard& dashboard) const;
    Vec2 ScreenOf(const Game::Input::BaseVehicleDashboard& dashboard, const Vec3& world) const;
    /// A point on the wheel's rim, `degrees` clockwise from its top as the driver sees it.
    Vec3 RimPoint(const DriveVehicleDashboard& dashboard, float degrees) const;

    void Press(Vec2 screen, int touch = MouseTouchId);
    void MoveTo(Vec2 screen, int touch = MouseTouchId);
    void Release(Vec2 screen, int touch = MouseTouchId);
    /// A finger on the wheel's rim from `from` to `to` degrees, a few degrees a frame; it stays down.
    void TurnWheel(const DriveVehicleDashboard& dashboard, float from, float to, int touch = MouseTouchId);

    InputSystem& Input() { return GetWorld().System<InputSystem>(); }
};
