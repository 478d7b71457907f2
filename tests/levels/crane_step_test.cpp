// The jaw crane's levels as shipped: the stick swings the grapple over a load, the footprint turns green, the button
// takes it and lays it in its zone (a sorting bin only takes its own kind), and the step finishes once the last load
// is down. Played through the work mode as the crane dashboard feeds it: one stick vector a frame and the button.
#include <glm/geometric.hpp>

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/render/components/projector.h"
#include "engine/scene/scene.h"
#include "levels/steps/crane_cargo_handler.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/cargo/sorting_cargo_container.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/crane_vehicle_controller.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::CargoSystem::CargoContainer;
using Game::CargoSystem::CargoItem;
using Game::CargoSystem::CargoState;
using Game::CraneSystem::CraneControllerState;
using Game::CraneSystem::CraneVehicleController;
using Game::CraneSystem::ProjectorState;
using Game::Scenario::CraneCargoHandler;

struct CraneLevel {
    const char* path;
    const char* root;
};

class CraneStep : public GameTest, public testing::WithParamInterface<CraneLevel> {
protected:
    CraneStep() { UseShippedContent(); }

    void SetUp() override {
        GameTest::SetUp();
        SceneLoad& load = GetWorld().LoadScene(GetParam().path, World::LoadMode::Additive);
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
        ASSERT_TRUE(load.IsDone() && !load.Failed());
        Step();
        SceneObject* root = load.GetScene()->FindRoot(GetParam().root);
        ASSERT_NE(root, nullptr);
        step = root->FindInChildren<CraneCargoHandler>();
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

    CargoItem* NextLoad() const {
        for (const Ref<CargoContainer>& source : step->Sources()) {
            for (const Ref<CargoItem>& item : source->CargoItems())
                if (item && item->CurrentState().Get() == CargoState::Available) return item.Get();
        }
        return nullptr;
    }

    /// The target that takes this load: a bin of its kind, or any target.
    CargoContainer* ZoneFor(const CargoItem& load) const {
        for (const Ref<CargoContainer>& target : step->Targets()) {
            const auto* bin = dynamic_cast<const Game::CargoSystem::SortingCargoContainer*>(target.Get());
            if (!bin || bin->AvailableType() == load.Type()) return target.Get();
        }
        return nullptr;
    }

    CraneCargoHandler* step = nullptr;
    Game::Vehicle::VehicleInfo* vehicle = nullptr;
    CraneVehicleController* crane = nullptr;
};

TEST_P(CraneStep, TheGrappleTakesEachLoadAndLaysItInItsZoneUntilTheStepIsDone) {
    ASSERT_EQ(crane->CurrentState(), CraneControllerState::Movement);
    std::vector<std::pair<CargoItem*, CargoContainer*>> laid;
    for (int delivered = 1; delivered <= step->CargoToDeliver(); ++delivered) {
        CargoItem* load = NextLoad();
        ASSERT_NE(load, nullptr) << "load " << delivered;
        ASSERT_TRUE(SteerOver(load->Host().Position())) << "over load " << delivered;
        ASSERT_TRUE(Press()) << "take " << delivered;
        ASSERT_EQ(crane->CurrentState(), CraneControllerState::TransferCargo) << "take " << delivered;
        // Loads lying side by side: the grapple takes the one under it.
        load = crane->CurrentItem();
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->CurrentState().Get(), CargoState::Transportation);
        StepSeconds(1);
        const Vec3 hangs = load->Host().Position() - Hook();
        EXPECT_LT(glm::length(Vec2(hangs.x, hangs.z)), 0.5f) << "load " << delivered << " hangs in the grapple";

        CargoContainer* zone = ZoneFor(*load);
        ASSERT_NE(zone, nullptr);
        const Vec3 centre = zone->Host().Position();
        ASSERT_TRUE(SteerOver(centre + (Anchor() - load->Host().Position()))) << "over the zone with " << delivered;
        ASSERT_TRUE(Press()) << "drop " << delivered;
        StepSeconds(1.5);
        EXPECT_TRUE(zone->ContainsCargo(*load)) << "load " << delivered;
        EXPECT_EQ(step->LoadedCargoCount(), delivered);
        const Vec3 lies = load->Host().Position() - centre;
        EXPECT_LT(glm::length(Vec2(lies.x, lies.z)), 2.f) << "load " << delivered << " lies in its zone";
        EXPECT_LT(std::abs(lies.y), 0.8f) << "load " << delivered << " lies on its zone's floor";
        laid.emplace_back(load, zone);
    }
    StepSeconds(1);
    EXPECT_TRUE(step->IsFinished());
    // Laying the later loads knocks none of the earlier ones off.
    for (const auto& [load, zone] : laid) {
        const Vec3 lies = load->Host().Position() - zone->Host().Position();
        EXPECT_LT(glm::length(Vec2(lies.x, lies.z)), 2.f) << load->Host().Name() << " still lies in its zone";
        EXPECT_LT(std::abs(lies.y), 0.8f) << load->Host().Name() << " still lies on its zone's floor";
    }
}

/// What goes wrong is the same on every level; the first one shows it.
class CraneFaults : public CraneStep {};

TEST_P(CraneFaults, ALoadTakenFarFromItsMiddleEndsInTheGrapplesGrip) {
    CargoItem* load = NextLoad();
    ASSERT_NE(load, nullptr);
    // Near one end of the log: the hook swings to its middle as it lowers, and lags behind on its joint.
    ASSERT_TRUE(SteerOver(load->Host().Position() + load->Host().Right() * 2.f));
    ASSERT_TRUE(Press());
    ASSERT_EQ(crane->CurrentItem(), load);
    StepSeconds(1);
    const Vec3 hangs = load->Host().Position() - Hook();
    EXPECT_LT(glm::length(Vec2(hangs.x, hangs.z)), 0.1f);
}

TEST_P(CraneFaults, APressOverNothingCallsBackAtOnceAndTakesNothing) {
    ASSERT_TRUE(Press(0.05)) << "the footprint is neutral over the bare apron";
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::Movement);
    EXPECT_EQ(crane->CurrentItem(), nullptr);
}

TEST_P(CraneFaults, DesignerDataThatWouldBreakTheCraneIsReportedAndLeavesItStill) {
    struct Fault {
        const char* message;
        std::function<void(CraneVehicleController&)> make;
    };
    const std::vector<Fault> faults = {
        {"has no jaws", [](CraneVehicleController& c) { c.jawControllers.clear(); }},
        {"equal auto-rotate radii", [](CraneVehicleController& c) { c.autoRotateRadius = c.fullAutoRotateRadius; }},
        {"speed of 0", [](CraneVehicleController& c) { c.autoMovingSpeed = 0; }},
        {"speed of 0", [](CraneVehicleController& c) { c.speed = 0; }},
    };
    for (const Fault& fault : faults) {
        CraneVehicleController& fresh = *vehicle->CurrentVehicleVariant()->Host().Add<CraneVehicleController>();
        fresh.craneProjector = crane->craneProjector;
        fresh.projectorInfo = crane->projectorInfo;
        fresh.craneController = crane->craneController;
        fresh.jawControllers = crane->jawControllers;
        fault.make(fresh);
        LogRecorder log;
        CraneCargoHandler::Containers targets = step->Targets(), sources = step->Sources();
        fresh.Initialize(targets, sources);
        EXPECT_TRUE(log.Has(Log::Level::Error, fault.message)) << fault.message;
        EXPECT_EQ(fresh.CurrentState(), CraneControllerState::None) << fault.message;
        fresh.VehicleInput({1, 0});
        Step();
    }
    LogRecorder log;
    CraneCargoHandler::Containers none, sources = step->Sources();
    crane->Initialize(none, sources);
    EXPECT_TRUE(log.Has(Log::Level::Error, "has no target zone"));
}

TEST_P(CraneFaults, APressThatFindsNothingToTakeGivesTheFootprintItsSizeBack) {
    CargoItem* load = NextLoad();
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(SteerOver(load->Host().Position()));
    // The loads go out of reach of the take, which looks only 10 m down, while the footprint still shows green.
    for (const Ref<CargoContainer>& source : step->Sources()) {
        for (const Ref<CargoItem>& item : source->CargoItems()) {
            item->ChangeKinematicState(true);
            item->Host().SetPosition(item->Host().Position() - Vec3(0, 30, 0));
        }
    }
    ASSERT_TRUE(Press());
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::Movement);
    StepSeconds(0.5);
    const Projector* footprint = crane->craneProjector->projector.Get();
    ASSERT_NE(footprint, nullptr);
    EXPECT_NEAR(footprint->orthographicSize, crane->projectorInfo->OrthographicSize(), 1e-3f);
}

/// The sorting yard: pine and birch logs, a bin for each.
class CraneSorting : public CraneStep {};

TEST_P(CraneSorting, TheFootprintTurnsRedOverTheOtherBinAndAPressThereKeepsTheLoad) {
    CargoItem* load = NextLoad();
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(SteerOver(load->Host().Position()));
    ASSERT_TRUE(Press());
    load = crane->CurrentItem();
    ASSERT_NE(load, nullptr);
    CargoContainer* wrong = nullptr;
    for (const Ref<CargoContainer>& target : step->Targets())
        if (target.Get() != ZoneFor(*load)) wrong = target.Get();
    ASSERT_NE(wrong, nullptr);
    const Vec3 centre = wrong->Host().Position();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        if (crane->craneProjector->CurrentState() == ProjectorState::Incorrect) break;
        const Vec3 off = centre + (Anchor() - load->Host().Position()) - Anchor();
        const Vec2 along(off.x, off.z);
        const float distance = glm::length(along);
        crane->VehicleInput(distance > 0.2f ? along / distance * Clamp(distance / 1.5f, 0.2f, 1.f) : Vec2(0));
        Step();
    }
    ASSERT_EQ(crane->craneProjector->CurrentState(), ProjectorState::Incorrect);
    ASSERT_TRUE(Press(0.05)) << "a press over the wrong bin calls back at once";
    EXPECT_EQ(crane->CurrentItem(), load);
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::TransferCargo);
    EXPECT_FALSE(wrong->ContainsCargo(*load));
}

INSTANTIATE_TEST_SUITE_P(JawCraneLevels, CraneStep,
                         testing::Values(CraneLevel{"levels/level_09", "Level09"},
                                         CraneLevel{"levels/level_10", "Level10"},
                                         CraneLevel{"levels/level_11", "Level11"},
                                         CraneLevel{"levels/level_12", "Level12"}),
                         [](const testing::TestParamInfo<CraneLevel>& info) { return std::string(info.param.root); });
INSTANTIATE_TEST_SUITE_P(LogYard, CraneFaults, testing::Values(CraneLevel{"levels/level_09", "Level09"}));
INSTANTIATE_TEST_SUITE_P(LogYard, CraneSorting, testing::Values(CraneLevel{"levels/level_12", "Level12"}));

}  // namespace
