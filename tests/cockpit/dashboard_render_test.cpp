// The drive dashboard as the player sees it: over a street seen from the street camera, the dash fills the bottom
// of the screen and the wheel most of its width; the trajectory line lies ahead of the car. Set SHIFTWORK_PICTURES to a
// folder to keep the pictures.
#include <cstdlib>
#include <filesystem>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "cockpit/guidance/movement_trajectory.h"
#include "cockpit_test.h"
#include "engine/platform/window.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/render/shapes/box_shape.h"
#include "vehicles/physics/wheel_controller.h"

namespace {

// Draws a vehicle on a simple street into an offscreen window and measures its dashboard by
// comparing pictures pixel by pixel. A test dresses the vehicle, then ShowOverTheStreet builds the
// street, starts drawing and takes a picture with the dashboard switched off. The test then works
// the controls, takes a second picture with Frame and passes both to the checks. Both pictures
// must come from the same window and camera, since any difference between them counts as
// dashboard.
class DashboardPicture : public CockpitTest {
protected:
    static constexpr Vec2Int Size{540, 960};

    // Drawing is switched off before the window goes, so the render system is not left drawing to
    // a window that no longer exists. The window is null if a test ended before it was opened.
    void TearDown() override {
        if (_window) GetWorld().System<RenderSystem>().SetDrawing(false);
        _window.reset();
    }

    void StartDrawing() {
        _window = OpenOffscreen(Size);
        ASSERT_TRUE(_window);
        RenderSystem& render = GetWorld().System<RenderSystem>();
        render.SetDrawing(true);
        // The screen takes its size and viewport from the opened window, so the positions that
        // ScreenOf returns can be used as pixels of the picture.
        render.SetScreen(_window->DrawableSize(), _window->GameViewport());
    }

    void Box(const Vec3& center, const Vec3& size, uint32_t color) {
        MeshData data;
        MeshBuilder builder(data);
        BoxShape{center, size, 0, Color::FromHex(color)}.Build(builder);
        GetWorld().CreateObject("Street").Add<MeshRenderer>()->SetMesh(std::move(data));
    }

    /// A pavement with a road along z, the street's sun, and the street camera behind and above the vehicle.
    void Street(const Rig& rig) {
        // The tops rise in small steps, pavement at 0, road at 0.01 and lane marks at 0.03, so
        // that no two surfaces share a plane and flicker into each other.
        Box({0, -0.05f, 0}, {80, 0.1f, 120}, 0xE6D5BC);
        Box({0, -0.04f, 0}, {9, 0.1f, 120}, 0x6C7792);
        // A mark is 3 long and they start 6 apart, which leaves gaps of 3.
        for (float z = -50; z < 60; z += 6) Box({0, 0.02f, z}, {0.18f, 0.02f, 3}, 0xFBF8F1);
        Box({9, 2, 18}, {6, 4, 8}, 0xFA9A80);
        Box({-9, 2.5f, 24}, {6, 5, 10}, 0xA5E2CB);
        SceneObject& sun = GetWorld().CreateObject("Sun");
        // The sun and the camera below name the same two layers, so what this camera draws is also
        // what the sun lights.
        sun.Add<Light>()->layers = std::vector<std::string>{"Default", "Vehicle"};
        SceneObject& eye = GetWorld().CreateObject("StreetCamera");
        // The tilt of 40 degrees is applied first and the turn of 10 degrees about the vertical
        // second, which keeps the horizon level. Stepping back 38 along the resulting view
        // direction puts the vehicle's position in the centre of this camera's view.
        const Quat look = AngleAxis(10, Axes::Up) * AngleAxis(40, Axes::Right);
        eye.SetPose(rig.Position() + look * Vec3(0, 0, -38), look);
        Camera* camera = eye.Add<Camera>();
        camera->layers = std::vector<std::string>{"Default", "Vehicle"};
        camera->farPlane = 200;
    }

    void Dress(Rig& rig, const char* body, const char* wheel) {
        auto& shape = GetWorld().CreateObject("Model", rig.object);
        // A new object does not get the vehicle's layer here by itself, so it is set by hand, as
        // for the wheels below.
        shape.SetLayer(rig.object->Layer());
        shape.Add<MeshRenderer>()->model = GetWorld().Assets().Load<Model>(std::string("models/vehicles/") + body);
        for (auto* controller : rig.wheels) {
            SceneObject& visual = *controller->Visual();
            visual.SetLayer(rig.object->Layer());
            // One wheel model serves both sides: wheels whose parent lies at negative x are
            // mirrored, so their outer face points away from the vehicle.
            if (visual.Parent()->LocalPosition().x < 0) visual.SetLocalScale({-1, 1, 1});
            visual.Add<MeshRenderer>()->model =
                GetWorld().Assets().Load<Model>(std::string("models/vehicles/") + wheel);
        }
    }

    Image Frame() {
        // The step draws the frame that is then read back, so each picture also moves the world on
        // by one step.
        Step();
        return GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    }

    static void Keep(const Image& image, const char* name) {
        // Without the variable nothing is written, and a failed save can fail a test only when
        // pictures were asked for.
        const char* folder = std::getenv("SHIFTWORK_PICTURES");
        if (folder) {
            EXPECT_TRUE(SavePng(image, (std::filesystem::path(folder) / name).string()));
        }
    }

    /// The share of each row of pixels that differ between two pictures.
    static std::vector<float> ChangedRows(const Image& a, const Image& b) {
        std::vector<float> rows;
        for (int y = 0; y < a.height; ++y) {
            int changed = 0;
            // A pixel counts as changed on any difference in its bytes, however slight. The second
            // picture is read at the first one's coordinates, so both need the same size.
            for (int x = 0; x < a.width; ++x) changed += a.Bytes(x, y) != b.Bytes(x, y);
            rows.push_back(float(changed) / a.width);
        }
        return rows;
    }

    /// The dash covers the bottom 30% of the screen and leaves the street above it.
    static void CheckCover(const Image& with, const Image& without) {
        const std::vector<float> rows = ChangedRows(with, without);
        // Averages the changed share over a band of rows given as fractions of the height, with 0
        // at the top. For 960 rows, 0.75 to 1 means rows 720 to 959.
        const auto share = [&rows](float from, float to) {
            float sum = 0;
            const int a = int(from * rows.size()), b = int(to * rows.size());
            for (int y = a; y < b; ++y) sum += rows[size_t(y)];
            return sum / float(b - a);
        };
        EXPECT_GT(share(0.75f, 1), 0.97f) << "the dash covers the bottom of the screen";
        // Above it only the trajectory line, a vehicle-wide strip on the road, may differ.
        EXPECT_LT(share(0, 0.6f), 0.05f) << "and leaves the street above it";
        // The dash's top edge, where rows become mostly dashboard.
        size_t top = rows.size();
        while (top > 0 && rows[top - 1] > 0.5f) --top;
        // The walk up from the bottom stops at the first row with no more than half its pixels
        // changed, so changes higher in the street do not move the edge. An edge at row 672 of 960
        // gives exactly 0.3.
        EXPECT_NEAR(1 - float(top) / rows.size(), 0.3f, 0.04f) << "the dash is the bottom 30%";
    }

    void Check(DriveVehicleDashboard& dashboard, const Image& with, const Image& without) {
        CheckCover(with, without);
        // The rim's outer edge: its tube lies 3 cm beyond the rim points; the driver's right is the wheel's -x.
        const Vec3 outwards = 0.03f * dashboard.DriverSteering()->Host().Right();
        // Right() points to the driver's left, so adding the offset on the left and subtracting it
        // on the right moves both points outwards. At a width of 540 the expected span is about
        // 302 pixels, give or take 16.
        const float left = ScreenOf(dashboard, RimPoint(dashboard, -90) + outwards).x;
        const float right = ScreenOf(dashboard, RimPoint(dashboard, 90) - outwards).x;
        EXPECT_NEAR(std::abs(left - right) / Size.x, 0.56f, 0.03f) << "the wheel is 56% of the width";
    }

    /// The street beside the vehicle, then its dashboard shown: the picture of the street alone comes first.
    template <class Make>
    auto& ShowOverTheStreet(Rig& rig, Image& without, Make make) {
        // The maker returns a pointer because a lambda's deduced return type would drop a
        // reference and try to copy the dashboard.
        Street(rig);
        StartDrawing();
        auto& dashboard = *make();
        // The dashboard already exists when the first picture is taken and is only switched off
        // for that frame, so the scene around it is the same in both.
        dashboard.Host().SetActive(false);
        without = Frame();
        dashboard.Host().SetActive(true);
        return dashboard;
    }
    DriveVehicleDashboard& ShowOverTheStreet(Rig& rig, Image& without) {
        return ShowOverTheStreet(rig, without, [&] { return &Drive(rig); });
    }

    std::unique_ptr<Window> _window;
};

TEST_F(DashboardPicture, ThePoliceCarsDashOverTheStreet) {
    Rig rig = Car({"dashboards/police_car_dashboard"});
    Dress(rig, "police_car", "car_wheel");
    Image without;
    DriveVehicleDashboard& dashboard = ShowOverTheStreet(rig, without);
    // Created after the street picture, so the line shows up as a difference above the dash, which
    // CheckCover limits to 5% there.
    auto* trajectory = GetWorld().CreateObject("Level").Add<Game::MovementTrajectorySystem::MovementTrajectory>();
    ASSERT_TRUE(trajectory->TrySetVehicle(InfoOf(rig)));
    trajectory->Initialize();
    // The wheel stays held and turned while the picture is taken, so the trajectory is that of a
    // steered vehicle.
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    TurnWheel(dashboard, 0, 35);
    StepSeconds(0.5);
    const Image with = Frame();
    Keep(with, "police_car_dashboard.png");
    Check(dashboard, with, without);
}

TEST_F(DashboardPicture, TheDumpTrucksDashOverTheStreet) {
    Rig rig = Vehicle(TruckTuning, VehicleType::DumpTruck, {"dashboards/dump_truck_dashboard"});
    Dress(rig, "dump_truck", "dump_truck_wheel");
    // Dress adds only a body and wheels, so the tipper, a model of its own, is placed behind the
    // cab here.
    auto& tipper = GetWorld().CreateObject("Tipper", rig.object);
    tipper.SetLocalPosition({0, 1.17f, -3.24f});
    tipper.Add<MeshRenderer>()->model = GetWorld().Assets().Load<Model>("models/vehicles/dump_truck_body");
    Image without;
    DriveVehicleDashboard& dashboard = ShowOverTheStreet(rig, without);
    const Image with = Frame();
    Keep(with, "dump_truck_dashboard.png");
    Check(dashboard, with, without);
}

TEST_F(DashboardPicture, TheCraneDashOverTheStreetLitByItsState) {
    using Game::Input::CraneVehicleDashboard;
    Rig rig = Vehicle(TruckTuning, VehicleType::EuroTruck, {"dashboards/crane_dashboard"});
    Dress(rig, "euro_truck", "truck_wheel");
    auto* mode = rig.object->Add<InputLog>();
    Image without;
    // The short overload makes only a drive dashboard, so this test passes its own maker, which
    // also hands the crane its mode.
    CraneVehicleDashboard& dashboard = ShowOverTheStreet(rig, without, [&] {
        return &Show<CraneVehicleDashboard>(rig, [&](CraneVehicleDashboard& crane) { crane.Initialize(mode); });
    });
    const Vec2 stick = ScreenOf(dashboard, dashboard.Joystick()->Host().Position());
    Press(stick);
    // The stick is held off centre for the first picture, so the cover is measured with the
    // dashboard in use.
    MoveTo(stick + Vec2(30, -20));
    StepSeconds(0.2);
    const Image available = Frame();
    Keep(available, "crane_dashboard.png");
    CheckCover(available, without);

    // Locked while the crane works: the button and the stick's lamp dim.
    Release(stick);
    dashboard.Button()->ChangeAvailableInput(false);
    dashboard.Joystick()->ChangeAvailableInput(false);
    // The lamps get time to change before the second picture is taken.
    StepSeconds(0.4);
    const Image locked = Frame();
    Keep(locked, "crane_dashboard_locked.png");
    const Vec2 button = ScreenOf(dashboard, dashboard.Button()->Host().Position());
    // Green minus red at the button's centre measures colour, not brightness: any grey, light or
    // dark, gives about 0, so a merely darker green would not pass as grey.
    const auto green = [&](const Image& image) {
        const auto pixel = image.Bytes(int(button.x), int(button.y));
        return int(pixel[1]) - int(pixel[0]);
    };
    EXPECT_GT(green(available), 60) << "lit green while it may be pressed";
    EXPECT_LT(green(locked), 20) << "grey while the crane works";
}

TEST_F(DashboardPicture, TheJoystickDashOverTheStreet) {
    using Game::Input::JoystickDashboard;
    Rig rig = Vehicle(TruckTuning, VehicleType::EuroTruck, {"dashboards/joystick_dashboard"});
    Dress(rig, "euro_truck", "truck_wheel");
    auto* mode = rig.object->Add<InputLog>();
    Image without;
    JoystickDashboard& dashboard = ShowOverTheStreet(rig, without, [&] {
        return &Show<JoystickDashboard>(rig, [&](JoystickDashboard& aim) { aim.Initialize(mode); });
    });
    const Vec2 stick = ScreenOf(dashboard, dashboard.Joystick()->Host().Position());
    Press(stick);
    MoveTo(stick + Vec2(-40, 10));
    StepSeconds(0.2);
    const Image with = Frame();
    Keep(with, "joystick_dashboard.png");
    // Check measures a steering wheel's rim and takes a drive dashboard, so here only the cover is
    // compared.
    CheckCover(with, without);
}

}  // namespace
