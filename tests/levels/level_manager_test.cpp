// Building, rebuilding and failing to build levels, and what a level does at its end.
#include <climits>

#include "engine/render/assets/model.h"
#include "engine/scene/scene.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/render/sub_mesh_controller.h"
#include "level_fixture.h"
#include "support/log_recorder.h"

namespace {

using Bralkit::AssetSystem::LevelLink;
using Core::LevelSystem::Level;
using Core::LevelSystem::LevelManager;
using State = Game::Scenario::ScenarioState;

// Drives the level manager through whole level lifetimes and checks what each one leaves behind. A
// request goes in through CreateTargetLevel, frames are stepped until the manager has finished
// creating, and the level is read back as the current one. The tests follow that path for a
// repeated request, a restart, a shared model and failures, then let the level's step finish to
// see the saved index move. Frame counts matter, since several checks look at a state that lasts
// for a short time.
TEST_F(Levels, ALevelIsBuiltOncePerRequestAndInitialisedWithItsTag) {
    int callbacks = 0;
    int created = 0;
    Manager().Listen(Manager().OnCreateLevel(), [&] { ++created; });
    Manager().CreateTargetLevel(LevelLink(1), Delegate<Level*>(&Manager(), [&](Level*) { ++callbacks; }));
    Level* level = Build(1);  // dropped: the first is still being built
    ASSERT_TRUE(level);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(level->Id(), 1) << "the first level data of an id";
    EXPECT_EQ(level->DataName(), level->Host().Name());
    // The number is the level index plus one, padded to three digits: 0 gives 001, and 999 further
    // down gives 1000 uncut.
    EXPECT_EQ(level->EventTag(), "Level_001_" + level->DataName());
    Step(3);
    EXPECT_EQ(level->ScenarioController()->State().Get(), State::StartHandler);

    Statistics::Instance().LevelIndex().Set(999);
    EXPECT_EQ(Build(1)->EventTag(), "Level_1000_" + level->DataName());
}

TEST_F(Levels, ARestartLoadsANewCopyOfTheSceneWhileTheOldOneGoes) {
    Level* first = Build(1);
    ASSERT_TRUE(first);
    // These references turn empty when their targets are destroyed, which the raw pointer could
    // not show.
    Ref<Level> old = first;
    Ref<Scene> oldScene = first->Host().GetScene();
    // Asked for directly, since Build would run past the gap between the two levels.
    Manager().CreateTargetLevel(LevelLink(1), {});
    EXPECT_FALSE(Manager().CurrentLevel().Get()) << "none between levels";
    Step();
    EXPECT_FALSE(old) << "destroyed at once";
    for (int frame = 0; frame < 30 && Manager().IsLevelCreating(); ++frame) Step();
    Level* second = Manager().CurrentLevel().Get().Get();
    ASSERT_TRUE(second);
    EXPECT_NE(second->Host().GetScene(), oldScene.Get());
    EXPECT_FALSE(oldScene) << "the old copy is unloaded";
    Step(3);
    EXPECT_EQ(second->ScenarioController()->State().Get(), State::StartHandler);
}

TEST_F(Levels, UnloadingALevelTakesBackWhatOutlinesDerivedFromSharedModels) {
    WriteContent("models/truck", R"(return Model { shapes = { Box {}, Box { center = {0, 1, 0}, subMesh = 1 } } })");
    // The model belongs to the world's assets and outlives a level, so what outlines add to it
    // would stay unless unloading took it back.
    Model& shared = *GetWorld().Assets().Load<Model>("models/truck");
    // A level must be up first, so that the second Build has one to unload.
    ASSERT_TRUE(Build(1));
    SubMeshController::TryAddSubMesh(shared);
    OutlineSystem::OutlineManager::Instance().AddUnprocessedMesh(shared);
    shared.SetOutlineNormals(shared.Mesh().SmoothNormals());
    ASSERT_TRUE(Build(1));
    EXPECT_FALSE(shared.HasWholeSubMesh());
    EXPECT_FALSE(OutlineSystem::OutlineManager::Instance().IsProcessed(shared)) << "prepared afresh when next used";
}

TEST_F(Levels, ALevelThatCannotBeBuiltEndsTheRequest) {
    // Id 7 is in no level data, the scene of id 2 holds a bare object, and the scene of id 3 does
    // not exist.
    for (const auto& [id, error] :
         {std::pair{7, "No level data with id 7"}, std::pair{2, "has no root object with a Level"},
          std::pair{3, "could not be loaded"}}) {
        SCOPED_TRACE(id);
        int callbacks = 0;
        LogRecorder log;
        EXPECT_EQ(Build(id, &callbacks), nullptr);
        EXPECT_FALSE(Manager().IsLevelCreating());
        EXPECT_EQ(callbacks, 0);
        EXPECT_TRUE(log.Has(Log::Level::Error, error));
    }
    EXPECT_TRUE(Build(1)) << "the next request builds";
}

TEST_F(Levels, CompletionAdvancesTheLevelIndexOnceAndOnlyWhileTheLevelLives) {
    struct Case {
        const char* name;
        int startIndex;
        bool failFirst;
        bool destroyBeforeTheEnd;
        int endIndex;
    };
    // At INT_MAX the index has to stay where it is, as adding one would overflow.
    for (const Case& c : std::initializer_list<Case>{
             {"completed", 4, false, false, 5},
             {"at the largest index", INT_MAX, false, false, INT_MAX},
             {"failed, then its step finished", 4, true, false, 4},
             {"destroyed within the 0.1 s", 4, false, true, 4},
         }) {
        SCOPED_TRACE(c.name);
        Statistics::Instance().LevelIndex().Set(c.startIndex);
        Level* level = Build(1);
        ASSERT_TRUE(level);
        Step(2);
        // The failure comes first, so the step's later completion still finishes the level but
        // leaves the index at 4.
        if (c.failFirst)
            level->ScenarioController()->TryForceFail(level->ScenarioController()->CurrentVehicle().Get().Get());
        StepOf(*level).Complete();
        // Long enough for the level to finish but, at about 1/60 s a frame, short of the 0.1 s
        // after which the index advances. Destroying the level next therefore falls into that gap.
        Step(4);
        EXPECT_TRUE(level->IsFinished());
        if (c.destroyBeforeTheEnd) Manager().DestroyLevel({});
        StepSeconds(1);
        EXPECT_EQ(LevelIndex(), c.endIndex);
    }
}

TEST_F(Levels, CollisionsCountOncePerSecondAndOnlyWhileAStepRuns) {
    Level* level = Build(1);
    Step(3);
    ASSERT_TRUE(level->CanTrackCollision());
    level->TryTrackCollision({});
    EXPECT_FALSE(level->CanTrackCollision());
    StepSeconds(0.5);
    EXPECT_FALSE(level->CanTrackCollision());
    // 0.5 + 0.6 = 1.1 s since the collision, just past the one-second hold.
    StepSeconds(0.6);
    EXPECT_TRUE(level->CanTrackCollision());

    // The hold has run out by now, so the refusal below comes from the scenario's state alone.
    StepOf(*level).Complete();
    Step(2);
    ASSERT_EQ(level->ScenarioController()->State().Get(), State::FinishHandler);
    EXPECT_FALSE(level->CanTrackCollision()) << "not while a step winds down";
}

}  // namespace
