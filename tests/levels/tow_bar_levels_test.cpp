// The tow bar's levels in the whole game, played by the pilot by touch: each is won, and while the car hangs on the
// bar the bar's two joints hold, each end of the bar staying within a centimetre of its vehicle's joint point.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/joint.h"
#include "engine/scene/world.h"
#include "foundation/kit/asset_system/level_link.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_state.h"
#include "pilot.h"
#include "route.h"
#include "support/temporary_folder.h"
#include "vehicles/tow/rigid_hitch.h"

namespace {

using Core::LevelSystem::LevelManager;
using Game::Vehicle::RigidHitch;

class TowBarLevels : public testing::TestWithParam<int> {
protected:
    // A failed ASSERT leaves only this method, so a test must check HasFailure() before it touches
    // `session` or `bar`. The first wait lets the session finish its opening level, so that the
    // request for `id` does not arrive while another level is being created.
    void Build(int id) {
        GameSession::Options options;
        options.dataFolder = data.Path();
        std::string error;
        session = GameSession::Start(options, error);
        ASSERT_TRUE(session) << error;
        ASSERT_TRUE(Frames(600, [] { return Level() && !Manager()->IsLevelCreating(); }));
        Manager()->CreateTargetLevel(Bralkit::AssetSystem::LevelLink(id), {});
        // The id is compared because the previous level may still be the current one just after
        // the request.
        ASSERT_TRUE(Frames(600, [&] { return Level() && Level()->Id() == id && !Manager()->IsLevelCreating(); }));
        bar = Level()->Host().Root().FindInChildren<RigidHitch>(true);
        ASSERT_TRUE(bar);
    }
    static LevelManager* Manager() { return LevelManager::InstanceIfExist(); }
    static Core::LevelSystem::Level* Level() { return Manager() ? Manager()->CurrentLevel().Get().Get() : nullptr; }

    template <class Done>
    bool Frames(int count, Done done) {
        // The condition is tested before each frame and once more after the last one, so a
        // condition that already holds runs no frame, and `count` frames give up to `count` + 1
        // tests.
        for (int frame = 0; frame < count; ++frame) {
            if (done()) return true;
            session->Frame();
        }
        return done();
    }

    // Declared before `session` so that it is destroyed after it: the folder must outlive the game
    // that uses it.
    TemporaryFolder data;
    std::unique_ptr<GameSession> session;
    RigidHitch* bar = nullptr;
};

TEST_P(TowBarLevels, ThePilotWinsItAndTheBarHoldsTheCarWithinACentimetre) {
    Build(GetParam());
    ASSERT_FALSE(HasFailure());
    std::string error;
    const std::optional<Routes> routes = Routes::Read(PLAYTEST_ROUTES, error);
    ASSERT_TRUE(routes) << error;
    Pilot pilot(*session, *routes);

    // Where the back joint holds the bar, in the bar's frame, from the moment the tow begins.
    std::optional<Vec3> barBack;
    float widest = 0;
    int towedFrames = 0;
    // The pilot acts and the gaps are measured inside the wait condition, so both happen once
    // before each frame. The wait ends when the level finishes, won or lost.
    const bool won = Frames(100 * 60, [&] {
        pilot.Act();
        if (Level()->IsFinished()) return true;
        // The joints are dereferenced below, so frames without a tow are skipped.
        if (!bar->IsTowing()) return false;
        const Joint& front = *bar->FrontJoint();
        const Joint& back = *bar->BackJoint();
        const SceneObject& barObject = bar->Host();
        const Vec3 clampPoint = back.Host().TransformPoint(back.Anchor());
        // Stored once in the bar's own space, so the back gap is 0 on the first towed frame and
        // from then on shows how far the clamp point has slid along or away from the bar.
        if (!barBack) barBack = barObject.InverseTransformPoint(clampPoint);
        const float frontGap = glm::distance(front.Host().TransformPoint(front.Anchor()), barObject.Position());
        const float backGap = glm::distance(clampPoint, barObject.TransformPoint(*barBack));
        widest = std::max({widest, frontGap, backGap});
        ++towedFrames;
        return false;
    });
    ASSERT_TRUE(won);
    // `won` only says that the level finished; this state tells a win from a failure.
    EXPECT_EQ(Level()->ScenarioStateProperty()->Get(), Game::Scenario::ScenarioState::FinishScenario);
    // Without this, a run that never towed would pass the next check with `widest` still 0.
    EXPECT_GT(towedFrames, 8 * 60) << "towed for a while";
    EXPECT_LT(widest, 0.01f) << "the widest gap at either end of the bar, m";
}

INSTANTIATE_TEST_SUITE_P(Levels, TowBarLevels, testing::Values(17, 18));

}  // namespace
