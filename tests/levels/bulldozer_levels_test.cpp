// The bulldozer's levels in the whole game: each is built by the level manager, its areas to clear start filled with
// every piece counted and outlined, and the bulldozer driven straight up the lane as the dashboard drives it pushes
// the scrap along without any piece flying off, riding up over the blade or sinking into the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "foundation/kit/render/custom_outline.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/steps/bulldozer_handler.h"
#include "support/game_level_test.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/scrap/scrap.h"
#include "vehicles/scrap/scrap_container.h"

namespace {

using Game::Scrap::ScrapContainer;

class BulldozerLevels : public GameLevelTest, public testing::WithParamInterface<int> {
protected:
    void Build(int id) {
        ASSERT_NO_FATAL_FAILURE(BuildLevel(id));
        step = Level()->Host().FindInChildren<Game::Scenario::BulldozerHandler>(true);
        ASSERT_TRUE(step);
        ASSERT_TRUE(Frames(900, [&] { return step->State().Get() == Game::Scenario::ScenarioHandlerState::Started; }));
    }

    Game::Scenario::BulldozerHandler* step = nullptr;
};

TEST_P(BulldozerLevels, TheAreasToClearStartFullAndTheBladePushesTheScrapWithoutItFlyingOrSinking) {
    Build(GetParam());
    ASSERT_FALSE(HasFailure());
    Frames(30, [] { return false; });
    for (const Ref<ScrapContainer>& area : step->containersToClear) {
        EXPECT_EQ(area->Type(), ScrapContainer::ContainerType::ClearMe);
        EXPECT_GT(area->ScrapCount(), 0) << "it starts with its scrap in it";
    }
    for (const Ref<Game::Scrap::Scrap>& piece : step->scrapList)
        EXPECT_GT(piece->outline->Width(), 0) << "still to push";

    // Straight up the lane at full throttle for long enough to cross both areas, as a finger held on the wheel does,
    // lined up behind the first piece.
    Game::Vehicle::VehicleVariant& skin = *step->vehicle->CurrentVehicleVariant();
    SceneObject& dozer = step->vehicle->Host();
    dozer.SetPosition({step->scrapList.front()->Host().Position().x, dozer.Position().y, dozer.Position().z});
    Frames(30, [] { return false; });
    Game::Vehicle::DriverVehicleController* driver = nullptr;
    ASSERT_TRUE(skin.TryGetController(driver));
    const float bladeTop = skin.Host().Position().y + 1.25f;
    float highest = -1, lowest = 1, fastestUp = 0, fastest = 0;
    Frames(9 * 60, [&] {
        driver->VehicleInput({0, 1});
        for (const Ref<Game::Scrap::Scrap>& piece : step->scrapList) {
            const Body& body = *piece->Host().Find<Body>();
            highest = std::max(highest, piece->Host().Position().y);
            lowest = std::min(lowest, piece->Colliders().front()->WorldBounds().min.y);
            fastestUp = std::max(fastestUp, body.Velocity().y);
            fastest = std::max(fastest, glm::length(body.Velocity()));
        }
        return false;
    });
    EXPECT_LT(highest, bladeTop) << "m: no piece rides up over the blade";
    EXPECT_GT(lowest, -0.05f) << "m: no piece sinks into the ground";
    EXPECT_LT(fastestUp, 2.5f) << "m/s: tumbling, not thrown";
    EXPECT_LT(fastest, 7) << "m/s: no piece is flung ahead of a blade that moves at under 5";
    int moved = 0;
    for (const Ref<Game::Scrap::Scrap>& piece : step->scrapList) moved += piece->Host().Position().z > 8;
    EXPECT_GE(moved, 2) << "the blade pushed the scrap up the lane";
}

INSTANTIATE_TEST_SUITE_P(Level, BulldozerLevels, testing::Values(25, 26));

}  // namespace
