// The tow truck's levels in the whole game: each is built by the level manager, its step hands the boom its car and
// its dashboard, and working the boom as the dashboard does (the stick towards the car, or the drop zone, until the
// footprint shows green, then the button) lifts the car onto the frame, or sets it down in the zone, and wins.
#include <gtest/gtest.h>

#include "engine/render/components/camera.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/services/playing_level.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_state.h"
#include "levels/steps/tow_truck_handler.h"
#include "support/temporary_folder.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace {

using Core::LevelSystem::LevelManager;
using Game::CraneSystem::ProjectorState;
using Game::Vehicle::TowTruckVehicleController;

class TowTruckLevels : public testing::TestWithParam<int> {
protected:
    void Build(int id) {
        GameSession::Options options;
        options.dataFolder = data.Path();
        std::string error;
        session = GameSession::Start(options, error);
        ASSERT_TRUE(session) << error;
        ASSERT_TRUE(
            Frames(600, [] { return Manager() && Manager()->CurrentLevel().Get() && !Manager()->IsLevelCreating(); }));
        Manager()->CreateTargetLevel(Bralkit::AssetSystem::LevelLink(id), {});
        ASSERT_TRUE(Frames(600, [&] { return Level() && Level()->Id() == id && !Manager()->IsLevelCreating(); }));
        step = Level()->Host().FindInChildren<Game::Scenario::TowTruckHandler>(true);
        ASSERT_TRUE(step && step->WorkMode());
        tow = step->WorkMode();
        ASSERT_TRUE(Frames(900, [&] { return step->State().Get() == Game::Scenario::ScenarioHandlerState::Started; }));
        Frames(90, [] { return false; });  // the arm comes out of its stowed pose
    }
    static LevelManager* Manager() { return LevelManager::Instance(); }
    static Core::LevelSystem::Level* Level() { return Manager()->CurrentLevel().Get().Get(); }

    template <class Done>
    bool Frames(int count, Done done) {
        for (int frame = 0; frame < count; ++frame) {
            if (done()) return true;
            session->Frame();
        }
        return done();
    }
    /// Pushes the stick towards `goal` over the ground, as a thumb would, until the footprint is green over it.
    bool Steer(const Vec3& goal) {
        return Frames(20 * 60, [&] {
            Vec3 to = goal - tow->craneProjector->Projector()->Position();
            to.y = 0;
            if (glm::length(to) < 0.2f) {
                if (tow->craneProjector->CurrentState() == ProjectorState::Correct) return true;
                tow->VehicleInput({0, 0});
                return false;
            }
            const Camera* camera = Game::Services::PlayingLevel::Current()->LevelCamera();
            const Vec3 right = Normalized(ProjectOnPlane(camera->Host().Right(), Axes::Up));
            const Vec3 away = glm::cross(right, Axes::Up);
            tow->VehicleInput(Vec2(glm::dot(to, right), glm::dot(to, away)) / std::max(glm::length(to), 1.0f));
            return false;
        });
    }
    bool Press() {
        bool called = false;
        tow->AdditionalButtonInput(Callback(&tow->Host(), [&called] { called = true; }));
        return Frames(600, [&] { return called; });
    }

    TemporaryFolder data;
    std::unique_ptr<GameSession> session;
    Game::Scenario::TowTruckHandler* step = nullptr;
    TowTruckVehicleController* tow = nullptr;
};

TEST_P(TowTruckLevels, TheCarIsLiftedOrSetDownAndTheLevelIsWon) {
    Build(GetParam());
    ASSERT_FALSE(HasFailure());
    SceneObject& car = *step->targetCar;
    const bool unloading = step->towTruckHandlerType == Game::Vehicle::TowTruckHandlerType::UnloadCar;
    const Vec3 goal = unloading ? step->container->Host().Position() : car.Position();
    ASSERT_TRUE(Steer(goal)) << "over the " << (unloading ? "zone" : "car") << ", green";
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Frames(600, [] { return Level()->IsFinished(); }));
    EXPECT_EQ(Level()->ScenarioStateProperty()->Get(), Game::Scenario::ScenarioState::FinishScenario);
    if (unloading) {
        EXPECT_EQ(car.Parent()->FindInParents<Game::CargoSystem::CargoContainer>(true), step->container.Get());
        EXPECT_NEAR(car.Position().y, 0, 0.3f) << "on the ground";
    } else {
        EXPECT_TRUE(car.IsChildOf(*tow->carriage.carTransferPoint));
        EXPECT_GT(car.Position().y, 0.5f) << "lifted";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TowTruckLevels, testing::Values(15, 16));

}  // namespace
