// The crane steps on the shipped log truck in the log yard: the stick swings the grapple over a log, the footprint
// turns green, the button takes it and lays it on the bed, and the step finishes once the last log is down. Played
// through the work mode as the crane dashboard feeds it: one stick vector a frame and the action button.
#include <glm/geometric.hpp>

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "levels/steps/transfer_cargo_handler.h"
#include "support/game_test.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/crane_vehicle_controller.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::CargoSystem::CargoItem;
using Game::CargoSystem::CargoState;
using Game::CraneSystem::CraneControllerState;
using Game::CraneSystem::CraneVehicleController;
using Game::CraneSystem::ProjectorState;
using Game::Scenario::TransferCargoHandler;

class CraneStep : public GameTest {
protected:
    CraneStep() { UseShippedContent(); }

    void SetUp() override {
        GameTest::SetUp();
        SceneLoad& load = GetWorld().LoadScene("levels/level_09", World::LoadMode::Additive);
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
        ASSERT_TRUE(load.IsDone() && !load.Failed());
        Step();
        SceneObject* root = load.GetScene()->FindRoot("Level09");
        ASSERT_NE(root, nullptr);
        step = root->FindInChildren<TransferCargoHandler>();
        ASSERT_NE(step, nullptr);
        vehicle = root->FindInChildren<Game::Vehicle::VehicleInfo>();
        ASSERT_NE(vehicle, nullptr);
        vehicle->CurrentVehicleVariant()->TryGetController(crane);
        ASSERT_NE(crane, nullptr);
        step->Initialize(vehicle);
        step->StartHandler();
        // The test is the dashboard: it hands the crane a vector a frame and presses its button.
        step->Dashboard()->Finish();
        StepSeconds(1);
    }

    Vec3 Hook() const { return crane->craneController->JawRotator()->Position(); }

    /// Where the hook's anchor stands: the grapple swings below it.
    Vec3 Anchor() const { return crane->craneController->jawFollowPoint->Host().Position(); }

    /// Frames of stick that bring the hook's anchor over `goal` (world x and z), slowing near it, then of no stick
    /// while the grapple settles, until the footprint turns green; false when it never does.
    bool SteerOver(const Vec3& goal, double seconds = 12) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Vec3 off = goal - Anchor();
            const Vec2 along(off.x, off.z);
            const float distance = glm::length(along);
            const bool green = crane->craneProjector->CurrentState() == ProjectorState::Correct;
            if (green && distance < 0.4f) return true;
            const Vec2 stick = distance > 0.2f ? along / distance * Clamp(distance / 1.5f, 0.2f, 1.f) : Vec2(0);
            crane->VehicleInput(stick);
            Step();
        }
        return false;
    }

    /// Presses the button and waits for the crane to call back; false when it never does.
    bool Press(double seconds = 6) {
        bool done = false;
        crane->AdditionalButtonInput(Callback(step, [&done] { done = true; }));
        for (int frame = 0; frame < seconds * 60 && !done; ++frame) {
            crane->VehicleInput({0, 0});
            Step();
        }
        return done;
    }

    CargoItem* NextLog() const {
        for (const Ref<CargoItem>& item : step->unloadContainer->CargoItems())
            if (item && item->CurrentState().Get() == CargoState::Available) return item.Get();
        return nullptr;
    }

    TransferCargoHandler* step = nullptr;
    Game::Vehicle::VehicleInfo* vehicle = nullptr;
    CraneVehicleController* crane = nullptr;
};

TEST_F(CraneStep, TheGrappleTakesEachLogAndLaysItOnTheBedUntilTheStepIsDone) {
    ASSERT_EQ(crane->CurrentState(), CraneControllerState::Movement);
    for (int delivered = 1; delivered <= 3; ++delivered) {
        CargoItem* log = NextLog();
        ASSERT_NE(log, nullptr) << "log " << delivered;
        ASSERT_TRUE(SteerOver(log->Host().Position())) << "over log " << delivered;
        ASSERT_TRUE(Press()) << "take " << delivered;
        ASSERT_EQ(crane->CurrentState(), CraneControllerState::TransferCargo) << "take " << delivered;
        EXPECT_EQ(log->CurrentState().Get(), CargoState::Transportation);

        const Vec3 bed = step->loadedContainer->Host().Position();
        ASSERT_TRUE(SteerOver(bed + (Anchor() - log->Host().Position()))) << "over the bed with log " << delivered;
        ASSERT_TRUE(Press()) << "drop " << delivered;
        StepSeconds(1.5);
        EXPECT_TRUE(step->loadedContainer->ContainsCargo(*log)) << "log " << delivered;
        EXPECT_EQ(step->LoadedCargoCount(), delivered);
        const Vec3 lies = log->Host().Position() - bed;
        EXPECT_LT(std::abs(lies.y), 0.8f) << "log " << delivered << " lies on the bed";
    }
    StepSeconds(1);
    EXPECT_TRUE(step->IsFinished());
}

TEST_F(CraneStep, APressOverNothingCallsBackAtOnceAndTakesNothing) {
    ASSERT_TRUE(Press(0.05)) << "the footprint is neutral over the bare apron";
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::Movement);
    EXPECT_EQ(crane->CurrentItem(), nullptr);
}

}  // namespace
