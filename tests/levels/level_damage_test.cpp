// The level's health pool and what the level makes of it: collisions that cost health, the fail when it runs out
// (or not, when the vehicle is unbreakable), crashes handed on by the player's vehicle only, the score, the stars,
// and the HUD's hearts told of every loss.
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "foundation/shell/game_settings.h"
#include "level_fixture.h"
#include "levels/lifecycle/level_damage_handler.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/player_health.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/physics/collision_tracker.h"

namespace {

using Core::LevelSystem::LevelDamageHandler;
using Core::LevelSystem::LevelTimerHandler;
using Game::Vehicle::DamageData;
using Game::Vehicle::DamageSettings;
using State = Game::Scenario::ScenarioState;

class Health : public Levels {
protected:
    // Indexes count from 0, so 3 is the fourth level and the first one on which damage applies.
    // The rules are shared by all the tests and some change them, so they are set anew for each.
    void SetUp() override {
        Levels::SetUp();
        Rules().startLevelIndex = 3;
        Rules().maxHealth = 3;
        Rules().unbreakable = false;
        Statistics::Instance().LevelIndex().Set(3);
    }
    static DamageSettings& Rules() { return DamageSettings::Instance(); }

    /// Collisions far enough apart that each counts.
    void Collide(Level& level, const std::vector<float>& damages) {
        for (float damage : damages) {
            DamageData data;
            data.damage = damage;
            level.TryTrackCollision(data);
            // The wait also follows the last collision, so the level has had time to react before
            // a test looks at it.
            StepSeconds(1.1);
        }
    }
};

TEST_F(Health, CollisionsCostHealthAndTheLastOneFailsTheLevel) {
    Level* level = Build(1);
    ASSERT_TRUE(level);
    Step(3);
    LevelDamageHandler* pool = level->DamageHandler();
    ASSERT_TRUE(pool) << "added to the level's object";
    EXPECT_TRUE(pool->Initialized()) << "the damage system applies from the fourth level";
    // Takes the pool from 3 to 1, which must leave the level running. The next hit brings it to
    // exactly 0, and that is enough to fail.
    Collide(*level, {1, 1});
    EXPECT_FLOAT_EQ(pool->AvailableHealth(), 1);
    EXPECT_EQ(level->ScenarioController()->State().Get(), State::StartHandler);
    Collide(*level, {1});
    EXPECT_EQ(level->ScenarioController()->State().Get(), State::Fail);
    EXPECT_TRUE(level->IsFinished());
}

TEST_F(Health, ACountedCrashLeavesTheShippedPuffOfDustWhichClearsItselfAway) {
    // The crash effect is built from the shipped content, so its files have to be in place before
    // the level is built.
    for (const char* path :
         {"settings/object_storage", "effects/crash_puff", "models/vehicles/coupling_puff", "materials/contact_shadow"})
        CopyContent(path);
    Level* level = Build(1);
    ASSERT_TRUE(level);
    Step(3);
    const auto puffs = [&] {
        int count = 0;
        // Puffs are looked for among the direct children of the level's object, by name. Each
        // match adds 1.
        for (const SceneObject* child : level->Host().Children()) count += child->Name() == "CrashPuff";
        return count;
    };
    DamageData data;
    data.damage = 1;
    data.contact.point = {1, 0.5f, 2};
    level->TryTrackCollision(data);
    Step();
    EXPECT_EQ(puffs(), 1);
    // Outlasts the puff, which has to remove itself without help from the test.
    StepSeconds(1.6);
    EXPECT_EQ(puffs(), 0);
}

// A vehicle's tracker hands its crash to the playing level, which counts it for the player's vehicle only.
TEST_F(Health, ATrackedCrashCostsHealthOnlyWhenTheVehicleIsThePlayers) {
    Level* level = Build(1);
    ASSERT_TRUE(level);
    Step(3);
    ASSERT_TRUE(level->PlayerVehicle());
    auto* tracker = level->PlayerVehicle()->Host().Add<Draxel::VehiclePhysics::CollisionTracker>();
    tracker->vehicleInfo = level->PlayerVehicle();
    DamageData data;
    data.damage = 1;
    const Ref<Game::Vehicle::VehicleInfo> player = tracker->vehicleInfo;
    // An empty reference is enough to make the crash someone else's. The player's is kept aside
    // and put back below.
    tracker->vehicleInfo = {};
    tracker->TryApplyDamage(data);
    EXPECT_FLOAT_EQ(level->DamageHandler()->AvailableHealth(), 3) << "not the player's vehicle";
    tracker->vehicleInfo = player;
    // The same crash again, with no time passed. The one that was refused must not count as a
    // recent collision, or this one would be dropped.
    tracker->TryApplyDamage(data);
    EXPECT_FLOAT_EQ(level->DamageHandler()->AvailableHealth(), 2);
}

TEST_F(Health, WhatAPoolDoesWithEachHit) {
    struct Case {
        const char* name;
        bool unbreakable;
        std::vector<float> hits;
        float health;
        // How often the pool reported that its health had run out.
        int raised;
    };
    // Health may fall below 0 on the hit that uses it up: 3 - 1 - 1 - 1.5 is -0.5. Hits after that
    // take nothing more but are each reported, so 3, 1, 1 leaves 0 and reports three times. An
    // unbreakable pool stops at 0 and reports nothing.
    for (const Case& c : std::initializer_list<Case>{
             {"three whole hits", false, {1, 1, 1}, 0, 1},
             {"two halves", false, {0.5f, 0.5f}, 2, 0},
             {"one and a half at one left", false, {1, 1, 1.5f}, -0.5f, 1},
             {"hits after it ran out raise again", false, {3, 1, 1}, 0, 3},
             {"unbreakable stays at 0", true, {1, 1, 1.5f, 1}, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        Rules().unbreakable = c.unbreakable;
        auto* pool = GetWorld().CreateObject("Pool").Add<LevelDamageHandler>();
        // Without a screen the pool still has to work. True turns the damage system on.
        pool->Initialize(nullptr, true);
        int raised = 0;
        pool->Listen(pool->OnRegisterMaxDamage(), [&] { ++raised; }).Release();
        // Hits go straight to the pool, so they need no pause between them as collisions on a
        // level do.
        for (float hit : c.hits) pool->ApplyDamage(hit);
        EXPECT_FLOAT_EQ(pool->AvailableHealth(), c.health);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(Health, TheHudsHeartsMirrorEveryLossWhileThePoolHasHealth) {
    WriteContent("ui/heart", R"(return object { name = "Heart", components = { UiRect { size = {60, 60} },
        PlayerHealth {} } })");
    SceneObject& hud = GetWorld().CreateObject("Hud");
    // The screen is wired up while inactive, so it already has its row of hearts when it wakes.
    hud.SetActive(false);
    auto* screen = hud.Add<ScreenSystem::GameScreen>();
    auto* row = GetWorld().CreateObject("Hearts", &hud).Add<ScreenSystem::DamageHandlerView>();
    row->healthTemplate = GetWorld().Assets().Load<Template>("ui/heart");
    row->healthRoot = row->Host().Add<UiRect>();
    screen->damageHandlerView = row;
    hud.SetActive(true);

    auto* pool = GetWorld().CreateObject("Pool").Add<LevelDamageHandler>();
    pool->Initialize(screen, true);
    // One heart for each point of the maximum health, which is 3 here.
    ASSERT_EQ(row->Hearts().size(), 3u);
    pool->ApplyDamage(0.5f);
    EXPECT_TRUE(row->Hearts()[0]->IsHalfHealth());
    // A heart a hit, however hard; the third comes after the pool has run out.
    for (float hit : {2.0f, 2.0f, 2.0f}) pool->ApplyDamage(hit);
    std::string look;
    for (const Ref<ScreenSystem::PlayerHealth>& heart : row->Hearts()) look += heart->Available() ? 'W' : 'L';
    EXPECT_EQ(look, "LLW");

    // A second pool on the same screen with the damage system off. It must leave the row as the
    // first pool made it.
    auto* off = GetWorld().CreateObject("Off").Add<LevelDamageHandler>();
    off->Initialize(screen, false);
    EXPECT_FALSE(off->Initialized());
    EXPECT_EQ(row->Hearts().size(), 3u) << "no hearts for a level without the damage system";
}

TEST_F(Health, TheScoreIsTwiceTheHealthLeftHalvesToEven) {
    struct Case {
        int levelIndex;
        std::vector<float> hits;
        int score;
    };
    // A loss of 1.75 leaves 1.25, doubled to 2.5, which rounds to 2. A loss of 1.25 leaves 1.75,
    // doubled to 3.5, which rounds to 4. At index 2 damage does not apply yet, so the score is 0.
    for (const Case& c :
         {Case{3, {}, 6}, Case{3, {1.5f}, 3}, Case{3, {1.5f, 0.25f}, 2}, Case{3, {0.75f, 0.5f}, 4}, Case{2, {1}, 0}}) {
        SCOPED_TRACE(c.score);
        // Set before the level is built, because the index decides whether the damage system
        // applies to it.
        Statistics::Instance().LevelIndex().Set(c.levelIndex);
        Level* level = Build(1);
        ASSERT_TRUE(level);
        Step(3);
        Collide(*level, c.hits);
        EXPECT_EQ(level->Score(), c.score);
    }
}

TEST_F(Health, StarsForFullHealthAndForTimeLeft) {
    struct Case {
        const char* name;
        bool withTimer;
        float hit;
        bool runOut;
        int stars;
    };
    // Finishing gives one star, full health a second and time left a third. A level without a
    // countdown can't earn the last one, so it ends at 2.
    for (const Case& c : std::initializer_list<Case>{
             {"full health and time left", true, 0, false, 3},
             {"health lost and time up", true, 0.5f, true, 1},
             {"no countdown on the level", false, 0, false, 2},
         }) {
        SCOPED_TRACE(c.name);
        Core::GameSettings::Instance().timerData = {true, 0, 1};
        // The scene is written anew for each case and before Build(), so the level is made with or
        // without the countdown.
        WriteContent("levels/alpha", LevelScene(c.withTimer ? "LevelTimerHandler { timer = 5 }" : ""));
        Level* level = Build(1);
        ASSERT_TRUE(level);
        Step(3);
        if (LevelTimerHandler* timer = level->TimerHandler()) timer->StartTimer();
        if (c.hit > 0) Collide(*level, {c.hit});
        // Longer than the countdown of 5 s. Time running out costs a star but does not fail the
        // level, which can still be completed below.
        if (c.runOut) StepSeconds(6);
        StepOf(*level).Complete();
        StepSeconds(0.5);
        // Completion has moved the index on from 3, so the stars are read from a level that is
        // already over.
        ASSERT_EQ(LevelIndex(), 4);
        EXPECT_EQ(level->GetResultStarsCount(), c.stars);
        if (LevelTimerHandler* timer = level->TimerHandler()) {
            const float stopped = timer->CurrentTimerValue();
            StepSeconds(1);
            EXPECT_FLOAT_EQ(timer->CurrentTimerValue(), stopped) << "completion stops the countdown";
        }
        // Completing raised the index to 4. Left there, the next case would end at 5 and fail its
        // check.
        Statistics::Instance().LevelIndex().Set(3);
    }
}

}  // namespace
