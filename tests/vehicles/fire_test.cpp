// The fire truck's gun and the fires it puts out, on a small rig: a yaw pivot, a pitch pivot and a nozzle 1 m up,
// looking along +z, and fires standing in the open. The stream finds a fire by its cast, a fire gathers water time
// while the stream rests on it, and the gun's pivots follow the stick's aim within their limits at their speed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/fire/fire_controller.h"
#include "vehicles/fire/fire_effect_info.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/fire/water_gun.h"
#include "vehicles/fire/water_stream.h"

namespace {

using Game::Fire::FireController;
using Game::Fire::FireEffectInfo;
using Game::Fire::FirePlace;
using Game::Fire::WaterGun;
using Game::Fire::WaterStream;

class FireTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World& world = GetWorld();
        truck = &world.CreateObject("Truck");
        // Each part hangs under the one before it, so turning the turret carries barrel and nozzle
        // round, and tilting the barrel moves the nozzle alone.
        SceneObject& turret = world.CreateObject("Turret", truck);
        turret.SetLocalPosition({0, 1, 0});
        SceneObject& barrel = world.CreateObject("Barrel", &turret);
        SceneObject& nozzle = world.CreateObject("Nozzle", &barrel);
        stream = nozzle.Add<WaterStream>();
        gun = truck->Add<WaterGun>();
        gun->horizontalRoot = &turret;
        gun->verticalRoot = &barrel;
        gun->waterStream = stream;
        // A turn by SetGun takes half a second, or 30 frames, which the waits in the tests are
        // measured against.
        gun->setHorizontalAnimation.duration = 0.5f;
        controller = truck->Add<FireController>();
        controller->waterGun = gun;
        Step();
    }

    /// A fire with a 2 m box standing on the ground at `at`.
    FirePlace& AddFire(const Vec3& at, const char* name = "Fire") {
        SceneObject& fire = GetWorld().CreateObject(name);
        fire.SetPosition(at);
        auto* box = fire.Add<BoxCollider>();
        // A 2 m box reaches 1 m from its middle, so a fire at z = 8 shows the nozzle a face at z =
        // 7.
        box->SetSize(Vec3(2));
        box->SetTrigger(true);
        FirePlace* place = fire.Add<FirePlace>();
        place->colliders = {box};
        Step();
        // The colliders are switched on last, once the place knows them and has run a step. The
        // stream finds a fire through them.
        place->SwitchColliders(true);
        return *place;
    }

    /// Swings the gun to `yaw` and turns the water on, as the work mode does at its start.
    void AimAndWater(float yaw) {
        bool ready = false;
        gun->SetGun(yaw, Callback(gun, [&ready] { ready = true; }));
        // The turn needs about 30 frames, so 60 leave room, and a turn that never reports fails
        // the assertion.
        for (int frame = 0; frame < 60 && !ready; ++frame) Step();
        ASSERT_TRUE(ready);
        gun->EnableWater();
    }

    // The world owns these objects. A test that destroys the truck must run SetUp again before it
    // uses any of the pointers.
    SceneObject* truck = nullptr;
    WaterGun* gun = nullptr;
    WaterStream* stream = nullptr;
    FireController* controller = nullptr;
};

TEST_F(FireTest, AStreamThatRestsOnAFirePutsItOutAfterTheDelayAndTheWaterTime) {
    FirePlace& fire = AddFire({0, 0, 8});
    int outs = 0;
    fire.OnComplete.Add(gun, [&outs](FirePlace&) { ++outs; });
    AimAndWater(0);
    // The clock starts when the water goes on, after the gun has finished its turn, so the turn
    // does not count.
    const double from = GetWorld().Time().time;
    while (!fire.IsCompleted() && GetWorld().Time().time - from < 5) Step();
    // 0.1 s of delay, then 95 % of 2 s of water.
    EXPECT_NEAR(GetWorld().Time().time - from, 2.0, 2.5 / 60);
    EXPECT_EQ(outs, 1);
    EXPECT_NEAR(stream->Length(), 7, 0.15f) << "the stream ends on the fire's face, 1 m short of its middle";
    EXPECT_FALSE(fire.colliders[0]->IsEnabled()) << "a fire that is out stops the stream no more";
    Step(3);
    // With the fire's collider off nothing stops the cast, and the stream runs to its full
    // distance.
    EXPECT_NEAR(stream->Length(), WaterGun::RaycastDistance, 1e-4f);
    EXPECT_EQ(gun->CurrentFirePlace(), nullptr);
    // The count is checked again some steps later, to show that completion is not reported a
    // second time.
    EXPECT_EQ(outs, 1);
}

TEST_F(FireTest, WaterMovedOffAFireKeepsItsProgressAndComesBackAfterANewDelay) {
    FirePlace& fire = AddFire({0, 0, 8});
    AimAndWater(0);
    while (fire.WaterTime() < 1) Step();
    const float kept = fire.WaterTime();
    gun->UpdateAll(45, 0);  // off to the side, at 90 degrees a second
    // The swing of 45 degrees takes half a second at 90 degrees a second, so the gun has left the
    // fire well before the second is over.
    StepSeconds(1);
    EXPECT_EQ(gun->CurrentFirePlace(), nullptr);
    EXPECT_FALSE(fire.IsPuttingOut());
    EXPECT_NEAR(fire.WaterTime(), kept, 0.2f) << "only what landed while the gun swung off counts";
    EXPECT_NEAR(fire.Progress(), 0.5f, 0.1f);
    // The value is taken anew once the gun points away, so the next second can be compared exactly
    // and not within a margin.
    const float paused = fire.WaterTime();
    StepSeconds(1);
    EXPECT_EQ(fire.WaterTime(), paused) << "no water, no progress: nothing goes on by itself";

    gun->UpdateAll(-45, 0);
    while (gun->CurrentFirePlace() != &fire) Step();
    const double back = GetWorld().Time().time;
    // Five steps are about 0.083 s, still inside the 0.1 s delay, so the water time must not have
    // moved.
    Step(5);
    EXPECT_EQ(fire.WaterTime(), paused) << "a new delay before the water counts again";
    while (!fire.IsCompleted() && GetWorld().Time().time - back < 5) Step();
    // What is left is the new delay plus the rest of the 1.9 s: with 1.1 s already gathered, 0.1 +
    // 0.8 = 0.9 s.
    EXPECT_NEAR(GetWorld().Time().time - back, 0.1 + (1.9 - paused), 3.0 / 60);
}

TEST_F(FireTest, TheAimFollowsTheStickWithinItsLimitsAtThePivotsSpeed) {
    // The 30 degrees stay as an offset under the stick's aim, so the turret ends at 30 + 45 = 75.
    AimAndWater(30);
    EXPECT_EQ(gun->OffsetByY(), 30);
    for (int frame = 0; frame < 15; ++frame) {
        controller->VehicleInput({1, 1});  // full right and full up each frame
        Step();
    }
    EXPECT_EQ(gun->TargetHorizontal(), 45) << "50 degrees a frame, stopped at the limit";
    EXPECT_EQ(gun->TargetVertical(), -22);
    // The target sits at its limit, but after 15 frames the pivot has turned only 22.5 degrees
    // towards it.
    EXPECT_NEAR(gun->CurrentHorizontal(), 90.0 * 15 / 60, 0.01) << "the pivot moves at 90 degrees a second";
    StepSeconds(1);
    EXPECT_EQ(gun->CurrentHorizontal(), 45);
    // DeltaAngle compares round the full circle, so it makes no difference whether an angle is
    // read as -22 or as 338.
    EXPECT_NEAR(DeltaAngle(gun->horizontalRoot->LocalEulerAngles().y, 75), 0, 0.01f);
    EXPECT_NEAR(DeltaAngle(gun->verticalRoot->LocalEulerAngles().x, -22), 0, 0.01f);
    controller->VehicleInput({-0.2f, 0});
    // A fifth of the full stick to the left takes off 0.2 × 50 = 10 degrees. The target moves with
    // the input itself, before any step.
    EXPECT_EQ(gun->TargetHorizontal(), 35);
}

TEST_F(FireTest, TheGunStartsTurnedToTheMiddleOfTheFiresAndStoresItsYawWithinAHalfTurn) {
    struct Case {
        std::vector<Vec3> fires;
        float yaw;  // as stored
    };
    // The yaw is counted from +z towards +x, so a fire at {10, 0, 10} gives 45.
    const Case cases[] = {
        {{{0, 0, 10}}, 0},
        {{{-6, 0, 8}, {6, 0, 12}}, 0},                    // the middle of the extremes, not of the fires
        {{{0, 0, -10}}, 180},                             // straight behind stays 180
        {{{-10, 0, 0}, {-10, 0, 4}, {-10, 0, -4}}, -90},  // 270 is stored as -90
        {{{10, 0, 10}}, 45},
    };
    for (const Case& c : cases) {
        std::vector<Ref<FirePlace>> fires;
        for (const Vec3& at : c.fires) fires.emplace_back(&AddFire(at));
        controller->Initialize(fires);
        bool started = false;
        controller->Started(Callback(controller, [&started] { started = true; }));
        StepSeconds(1);
        EXPECT_TRUE(started);
        EXPECT_TRUE(gun->IsWaterOn());
        EXPECT_NEAR(gun->OffsetByY(), c.yaw, 0.01f) << c.fires.size();
        EXPECT_NEAR(DeltaAngle(gun->horizontalRoot->LocalEulerAngles().y, c.yaw), 0, 0.01f);
        bool finished = false;
        controller->Finished(true, Callback(controller, [&finished] { finished = true; }));
        // The water stops at once, while the callback comes only after the rest and the turn back.
        EXPECT_FALSE(gun->IsWaterOn());
        StepSeconds(0.25);
        EXPECT_FALSE(finished) << "the gun rests a moment before it turns back";
        StepSeconds(1.5);
        EXPECT_TRUE(finished);
        // The truck is used again for the next case, so the turret has to be back at no rotation.
        EXPECT_NEAR(Angle(gun->horizontalRoot->LocalRotation(), NoRotation), 0, 0.01f);
        // The fires of this case are removed so that the next one aims at its own and its stream
        // meets no others.
        for (const Ref<FirePlace>& fire : fires) GetWorld().Destroy(&fire->Host());
        Step();
    }
}

TEST_F(FireTest, TurningTheWaterOffLetsAPutOutThatRunsGoOn) {
    FirePlace& fire = AddFire({0, 0, 6});
    AimAndWater(0);
    // Half a second is past the 0.1 s delay, so putting out has begun when the water is turned
    // off. Another 2 s cover the rest of the roughly 2.0 s needed.
    StepSeconds(0.5);
    gun->DisableWater();
    StepSeconds(2);
    EXPECT_TRUE(fire.IsCompleted()) << "the water in the air still lands";
}

// The turns and pauses belong to the gun and the work mode: once they are gone, nothing of theirs runs.
TEST_F(FireTest, TurnsAndPausesEndWithTheirOwner) {
    int calls = 0;
    gun->SetGun(90, Callback(controller, [&calls] { ++calls; }));
    // Five steps in, the half-second turn is still running when the truck, which carries both gun
    // and controller, is destroyed.
    Step(5);
    GetWorld().Destroy(truck);
    StepSeconds(1);
    EXPECT_EQ(calls, 0);

    // The truck is gone, so the fixture is built again by hand for the second half.
    SetUp();
    AimAndWater(0);
    controller->Finished(true, Callback(gun, [&calls] { ++calls; }));
    // This falls in the rest after Finished, before the gun turns back, so the pending pause must
    // end with the truck.
    GetWorld().Destroy(&controller->Host());
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(FireTest, AFireThatNeedsNoWaterGoesOutAtItsFirstWater) {
    FirePlace& fire = AddFire({0, 0, 5});
    fire.putOutDuration = 0;
    // A single frame of water goes straight to the fire, without gun or delay. With no duration to
    // divide by, the progress still has to read exactly 1.
    fire.ApplyWater(1.0f / 60);
    EXPECT_TRUE(fire.IsCompleted());
    EXPECT_EQ(fire.Progress(), 1);
}

TEST_F(FireTest, ACompletedFireLeavesItsEffectAtItsSizeAndStopsItsFlames) {
    SceneObject& parent = GetWorld().CreateObject("Yard");
    FirePlace& fire = AddFire({3, 0, 4});
    // Under a parent of its own, the fire has no siblings, so whatever completion leaves beside it
    // can be counted.
    fire.Host().SetParent(&parent);
    fire.Host().SetLocalScale({2, 2, 2});
    fire.completeEffectScaleMultiplier = {1, 0.5f, 3};
    WriteContent("effects/steam", "return object { name = 'Steam' }");
    fire.completeEffect = GetWorld().Assets().Load<Template>("effects/steam");
    auto* flames = GetWorld().CreateObject("Flames", &fire.Host()).Add<ParticleSystem>();
    fire.particleSystem = flames;
    // The flames need to be playing first, or finding them stopped later would prove nothing.
    Step();
    ASSERT_TRUE(flames->IsPlaying());
    fire.Complete();
    fire.Complete();
    EXPECT_FALSE(flames->IsPlaying());
    const std::vector<SceneObject*> left = parent.Children();
    ASSERT_EQ(left.size(), 2u) << "one effect, however often it completes";
    // The fire is the first child and the effect the second. Its size is the fire's scale times
    // the multiplier: 2 × {1, 0.5, 3} = {2, 1, 6}.
    EXPECT_EQ(left[1]->Position(), Vec3(3, 0, 4));
    EXPECT_EQ(left[1]->LocalScale(), Vec3(2, 1, 6));
}

TEST(FireEffectInfo, ParticleCountsRoundHalvesToEven) {
    struct Case {
        int count;
        float factor;
        int scaled;
    };
    // 2.5 goes down to 2 and 3.5 up to 4, where rounding halves up would give 3 for the first; 2.6
    // is no half and goes to 3 as usual.
    for (const Case& c : {Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{10, 0.26f, 3}, Case{9, 1, 9}, Case{4, 0, 0}})
        EXPECT_EQ(Game::Fire::ScaledParticleCount(c.count, c.factor), c.scaled) << c.count << " × " << c.factor;
}

TEST_F(FireTest, AnEffectTurnsDownFromWhatItHadAtItsFirstInitialisation) {
    auto* effect = GetWorld().CreateObject("Flames").Add<ParticleSystem>();
    effect->Host().SetLocalScale(Vec3(2));
    effect->maxParticles = 7;
    effect->startColor = Color{1, 0.5f, 0, 0.8f};
    FireEffectInfo info;
    info.effect = effect;
    info.changeScale = info.changeMaxParticles = info.changeAlpha = true;
    // This keeps the starting values, scale 2, 7 particles and alpha 0.8, and each factor is
    // applied to those and not to the current ones.
    info.Initialize();
    info.UpdateFactor(0.5f);
    EXPECT_EQ(effect->Host().LocalScale(), Vec3(1));
    // Half of 7 is 3.5, which rounds to the even 4.
    EXPECT_EQ(effect->maxParticles, 4);
    EXPECT_FLOAT_EQ(effect->startColor.a, 0.4f);
    info.Initialize();  // once only: the halved values do not become the new start
    // Had the second call taken the halved values as the start, a factor of 1 would give back
    // scale 1, 4 particles and alpha 0.4.
    info.UpdateFactor(1);
    EXPECT_EQ(effect->Host().LocalScale(), Vec3(2));
    EXPECT_EQ(effect->maxParticles, 7);
    EXPECT_FLOAT_EQ(effect->startColor.a, 0.8f);
}

}  // namespace
