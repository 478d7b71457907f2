// The forklift's levels as shipped: drive up to a pallet with the tines under its deck, hold "forklift_up" to take
// it, carry it to the slot and hold "forklift_down" to set it down there, until the slot is full. Played through the
// driver mode and the drive dashboard's button events, as the dashboard's widgets raise them.
#include <glm/geometric.hpp>

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "levels/steps/forklift_cargo_handler.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/forklift/forklift_cargo_container.h"
#include "vehicles/forklift/forklift_trigger.h"
#include "vehicles/forklift/forklift_vehicle_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"

namespace {

using Game::CargoSystem::ForkliftCargo;
using Game::CargoSystem::ForkliftCargoContainer;
using Game::Scenario::ForkliftCargoHandler;
using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::ForkliftVehicleController;
using PalletState = ForkliftCargo::CargoState;
using SlotState = ForkliftCargoContainer::ContainerState;

class ForkliftLevel : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    ForkliftLevel() { UseShippedContent(); }

    void SetUp() override {
        GameTest::SetUp();
        SceneLoad& load = GetWorld().LoadScene(GetParam(), World::LoadMode::Additive);
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
        ASSERT_TRUE(load.IsDone() && !load.Failed());
        Step();
        for (SceneObject* root : load.GetScene()->Roots()) {
            if (!step) step = root->FindInChildren<ForkliftCargoHandler>();
            if (!vehicle) vehicle = root->FindInChildren<Game::Vehicle::VehicleInfo>();
        }
        ASSERT_NE(step, nullptr);
        ASSERT_NE(vehicle, nullptr);
        vehicle->CurrentVehicleVariant()->TryGetController(fork);
        vehicle->CurrentVehicleVariant()->TryGetController(driver);
        ASSERT_NE(fork, nullptr);
        ASSERT_NE(driver, nullptr);
        step->Initialize(vehicle);
        step->StartHandler();
        dashboard = step->Dashboard();
        ASSERT_NE(dashboard, nullptr);
        StepSeconds(1);
    }

    Body& Forklift() const { return *vehicle->CurrentVehicleVariant()->VehicleRigidbody(); }
    ForkliftCargoContainer& Slot() const { return *step->cargoContainer; }

    /// Frames of throttle `along` (+1 forward, -1 back) steered towards `goal` until the forklift's centre is
    /// within `near` of it or it has stood still against something for a second; then it brakes to a stop.
    void DriveTo(Vec2 goal, float along, float near = 0.15f, float fastest = 1.5f, double seconds = 20) {
        double still = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const SceneObject& car = Forklift().Host();
            const Vec2 at(car.Position().x, car.Position().z), to = goal - at;
            if (glm::length(to) < near) break;
            const Vec2 forward = glm::normalize(Vec2(car.Forward().x, car.Forward().z));
            const Vec2 right(car.Right().x, car.Right().z);
            const Vec2 heading = forward * along;
            float steer = glm::length(to) < 0.8f ? 0.f : std::atan2(glm::dot(to, right * along), glm::dot(to, heading)) / 1.2f;
            steer = Clamp(steer * along, -1.f, 1.f);
            const float speed = glm::length(Vec2(Forklift().Velocity().x, Forklift().Velocity().z));
            still = speed < 0.05f ? still + 1.0 / 60 : 0;
            if (still > 1) break;
            driver->VehicleInput({steer, speed < fastest ? along : 0.f});
            Step();
        }
        for (int frame = 0; frame < 90; ++frame) {
            driver->VehicleInput({0, 0});
            Step();
        }
    }

    /// Holds a fork button for `seconds`, or until `done` says so.
    void Hold(const char* command, double seconds, const std::function<bool()>& done = {}) {
        dashboard->OnButtonDown.Raise(command);
        for (int frame = 0; frame < seconds * 60 && !(done && done()); ++frame) {
            driver->VehicleInput({0, 0});
            Step();
        }
        dashboard->OnButtonUp.Raise(command);
    }

    /// Puts the forklift down at rest `at`, facing `heading`, as it would stand after driving there.
    void PlaceForklift(const Vec3& at, const Vec3& heading) {
        Body& body = Forklift();
        body.Host().SetPose({at.x, body.Host().Position().y, at.z}, LookRotation(heading));
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
        StepSeconds(1);
    }

    float ForkHeight() const { return fork->forkTransform->LocalPosition().y; }

    ForkliftCargoHandler* step = nullptr;
    Game::Vehicle::VehicleInfo* vehicle = nullptr;
    ForkliftVehicleController* fork = nullptr;
    DriverVehicleController* driver = nullptr;
    Game::Input::DriveVehicleDashboard* dashboard = nullptr;
};

TEST_P(ForkliftLevel, PalletsAreTakenCarriedAndSetDownInTheSlotUntilItIsFull) {
    const int places = Slot().slotsToFill;
    for (int placed = 0; placed < places; ++placed) {
        ForkliftCargo& pallet = *step->cargoItems[static_cast<size_t>(placed)];
        // Up to the pallet, tines first, until the forklift's front meets the load.
        const Vec3 p = pallet.Host().Position(), f = pallet.Host().Forward();
        PlaceForklift(p - f * 3.f, f);
        DriveTo(Vec2(p.x - f.x * 1.4f, p.z - f.z * 1.4f), 1, 0.15f, 0.6f);
        ASSERT_EQ(fork->CargoAbove(), &pallet) << pallet.Host().Path();
        Hold(ForkliftVehicleController::ForkUpCommand, 1.5);
        ASSERT_EQ(fork->TakenCargo(), &pallet);
        EXPECT_EQ(pallet.CurrentState().Get(), PalletState::Lifted);
        EXPECT_EQ(Slot().CurrentState().Get(), SlotState::Available);

        // Back out, then from a few metres before its place in the slot straight in and a firm stop, the pallet's
        // middle over the place. Places stand 1.5 m apart along the slot.
        DriveTo(Vec2(p.x - f.x * 3.2f, p.z - f.z * 3.2f), -1, 0.3f);
        const SceneObject& slot = Slot().Host();
        const Vec3 d = slot.Forward();
        const Vec3 s = slot.Position() + slot.Right() * ((static_cast<float>(placed) - (places - 1) / 2.f) * 1.5f);
        PlaceForklift(s - d * 6.f, d);
        DriveTo(Vec2(s.x - d.x * 1.65f, s.z - d.z * 1.65f), 1, 0.12f);
        EXPECT_EQ(pallet.Host().Parent(), fork->forkTransform.Get()) << "the pallet rode on the fork";
        ASSERT_TRUE(pallet.IsInContainerRange().Get()) << pallet.Host().Path();
        Hold(ForkliftVehicleController::ForkDownCommand, 6,
             [&] { return pallet.CurrentState().Get() == PalletState::Locked; });
        EXPECT_EQ(pallet.CurrentState().Get(), PalletState::Locked);
        EXPECT_EQ(fork->TakenCargo(), nullptr);
        EXPECT_FALSE(dashboard->IgnoreInput());
        EXPECT_LT(pallet.Host().Position().y, 0.03f) << "the pallet stands on the floor";
        if (placed + 1 < places) {
            EXPECT_EQ(Slot().CurrentState().Get(), SlotState::UnAvailable) << "closed until the next lift";
        }
        DriveTo(Vec2(s.x - d.x * 4.f, s.z - d.z * 4.f), -1, 0.4f);
    }
    EXPECT_EQ(Slot().CurrentState().Get(), SlotState::Filled);
    EXPECT_TRUE(step->IsFinished());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ForkliftLevel, testing::Values("levels/level_19", "levels/level_20"));

}  // namespace
