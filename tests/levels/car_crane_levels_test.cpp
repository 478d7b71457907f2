// The truck crane's levels in the whole game: each one is built by the level manager, its step hands the crane its
// zones and its dashboard, and working the crane as its dashboard does (the stick towards a load, the button over it,
// the stick towards a target zone until its footprint shows green, the button) delivers every load and wins the level.
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "foundation/services/playing_level.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_state.h"
#include "levels/steps/car_crane_handler.h"
#include "support/game_level_test.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/car_crane_controller.h"
#include "vehicles/crane/crane_projector.h"

namespace {

using Game::CargoSystem::CargoContainer;
using Game::CargoSystem::CargoItem;
using Game::CraneSystem::CarCraneController;
using Game::CraneSystem::CraneControllerState;
using Game::CraneSystem::ProjectorState;

class CarCraneLevels : public GameLevelTest, public testing::WithParamInterface<int> {
protected:
    /// Boots the game, builds the level and waits for its crane to answer the stick.
    void Build(int id) {
        ASSERT_NO_FATAL_FAILURE(BuildLevel(id));
        step = Level()->Host().FindInChildren<Game::Scenario::CarCraneHandler>(true);
        crane = Level()->Host().Root().FindInChildren<CarCraneController>(true);
        ASSERT_TRUE(step && crane);
        ASSERT_TRUE(Frames(900, [&] { return crane->CurrentState() == CraneControllerState::Movement; }));
    }

    /// Pushes the stick towards `goal` over the ground, as a thumb would, until the hook stands over it with the
    /// footprint green.
    bool Steer(const Vec3& goal) {
        return Frames(20 * 60, [&] {
            Vec3 to = goal - crane->endCranePoint->Host().Position();
            to.y = 0;
            if (glm::length(to) < 0.15f) {
                if (crane->craneProjector->CurrentState() == ProjectorState::Correct) return true;
                crane->VehicleInput({0, 0});
                return false;
            }
            // Up on the stick is away from the level camera, right is its right.
            const Camera* camera = Game::Services::PlayingLevel::Current()->LevelCamera();
            const Vec3 right = Normalized(ProjectOnPlane(camera->Host().Right(), Axes::Up));
            const Vec3 away = glm::cross(right, Axes::Up);
            crane->VehicleInput(Vec2(glm::dot(to, right), glm::dot(to, away)) / std::max(glm::length(to), 1.0f));
            return false;
        });
    }
    bool Press() {
        bool called = false;
        crane->AdditionalButtonInput(Callback(&crane->Host(), [&called] { called = true; }));
        return Frames(600, [&] { return called; });
    }

    Game::Scenario::CarCraneHandler* step = nullptr;
    CarCraneController* crane = nullptr;
};

TEST_P(CarCraneLevels, EveryLoadGoesIntoATargetAndTheLevelIsWon) {
    Build(GetParam());
    ASSERT_FALSE(HasFailure());
    std::vector<CargoItem*> loads;
    for (const auto& source : step->unloadContainers)
        for (const auto& item : source->CargoItems()) loads.push_back(item.Get());
    ASSERT_GE(loads.size(), static_cast<size_t>(step->transferCargoCount));
    for (int i = 0; i < step->transferCargoCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Steer(loads[i]->Host().Position())) << "over the load";
        ASSERT_TRUE(Press());
        ASSERT_EQ(crane->CurrentItem(), loads[i]);
        const CargoContainer& target = *step->loadedContainers[i % step->loadedContainers.size()];
        const bool green = Steer(target.Host().Position());
        ASSERT_TRUE(green) << "over the target, green";
        ASSERT_TRUE(Press());
        EXPECT_EQ(crane->CurrentItem(), nullptr);
    }
    ASSERT_TRUE(Frames(600, [] { return Level()->IsFinished(); }));
    EXPECT_EQ(Level()->ScenarioStateProperty()->Get(), Game::Scenario::ScenarioState::FinishScenario);
    for (CargoItem* load : loads) {
        const Vec3 at = load->Host().Position();
        EXPECT_GT(at.y, -0.05f) << "a load never sinks into the ground";
        if (!step->snapCargoToContainer) continue;
        // Snapped square onto the middle of the zone it was set down in.
        float nearest = INFINITY;
        for (const auto& target : step->loadedContainers) {
            const Vec3 middle = target->SnapPoint()->Position();
            nearest = std::min(nearest, glm::length(Vec2(at.x - middle.x, at.z - middle.z)));
        }
        EXPECT_LT(nearest, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CarCraneLevels, testing::Values(13, 14));

}  // namespace
