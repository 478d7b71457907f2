// The combine harvester's work mode and its three cargo logics: the heap in its tank, the tube that pours into a
// trailer alongside, and the bales out of its rear door.
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/heap_shape.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "vehicles/harvest/harvester_controller.h"
#include "vehicles/harvest/harvester_logic.h"

namespace {

using namespace Game::Harvester;

/// A cargo logic that writes down what it was told, and finishes when told to.
class ProbeLogic final : public HarvesterLogicHandler {
public:
    static void Describe(Fields<ProbeLogic>& fields) { fields.Inherit<HarvesterLogicHandler>(); }
    void StartHandler(Callback callback) override {
        ++starts;
        callback();
    }
    void FinishHandler(Callback callback) override {
        ++finishes;
        pending = callback;
    }
    void CollectCorn(float percent) override { shares.push_back(percent); }

    int starts = 0;
    int finishes = 0;
    std::vector<float> shares;
    Callback pending;
};

class Harvester : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<ProbeLogic>("ProbeLogic");
    }

    HeapShape& Heap(const char* name) { return *GetWorld().CreateObject(name).Add<HeapShape>(); }
};

TEST_F(Harvester, TheTankHeapGrowsToEachShareFromWhereverTheLastTweenHadGot) {
    HeapShape& heap = Heap("Tank");
    auto* tank = heap.Host().Add<HarvesterCollectHandler>();
    tank->harvesterHeap = &heap;
    tank->updateHeapTime = 1;
    tank->CollectCorn(0.25f);
    StepSeconds(0.5);
    const float halfway = heap.Weight();
    EXPECT_GT(halfway, 75);
    EXPECT_LT(halfway, 100);
    tank->CollectCorn(0.5f);
    Step();
    EXPECT_NEAR(heap.Weight(), halfway, 2) << "the second tween starts where the first had got";
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(heap.Weight(), 50);
}

TEST_F(Harvester, BalesComeOutOneACallAtEachStepAndOneMoreAtTheEnd) {
    WriteContent("props/bale", R"(return object { name = "Bale",
        components = { Body { mass = 250 }, BoxCollider { size = { 1.2, 1, 1.6 } } } })");
    SceneObject& harvester = GetWorld().CreateObject("Harvester");
    SceneObject& door = GetWorld().CreateObject("BalePoint", &harvester);
    door.SetLocalPosition({0, 20, -3});
    auto* pack = harvester.Add<HarvesterPackHandler>();
    pack->packTemplate = GetWorld().Assets().Load<Template>("props/bale");
    pack->spawnPackPoint = &door;
    pack->spawnPackCount = 4;
    pack->StartHandler({});

    struct Call {
        float share;
        int counted, out;
    };
    // A jump over two steps gives one bale; the next call catches up. The whole field counts its fourth bale and
    // puts out one more.
    for (const Call& call : {Call{0.1f, 0, 0}, Call{0.6f, 1, 1}, Call{0.62f, 2, 2}, Call{0.7f, 2, 2}, Call{0.75f, 3, 3},
                             Call{1.0f, 4, 5}}) {
        pack->CollectCorn(call.share);
        EXPECT_EQ(pack->SpawnedPackCount(), call.counted) << call.share;
        EXPECT_EQ(pack->BalesOut(), call.out) << call.share;
    }
    // Bales are loose, not carried along under the harvester, and start at its door.
    EXPECT_TRUE(door.Children().empty());
}

TEST_F(Harvester, TheTubeTurnsToTheTrailerPoursAfterItsDelayAndGoesBackHomeAtTheEnd) {
    SceneObject& harvester = GetWorld().CreateObject("Harvester");
    harvester.SetRotation(FromEuler({0, 30, 0}));
    SceneObject& tube = GetWorld().CreateObject("Tube", &harvester);
    tube.SetLocalPosition({-1, 3, 0});
    tube.SetLocalRotation(FromEuler({0, 180, 0}));
    SceneObject& trailer = GetWorld().CreateObject("Trailer");
    trailer.SetPosition(harvester.TransformPoint({-6, 0, 0}));
    HeapShape& heap = Heap("TrailerHeap");
    auto* stream = tube.Add<ParticleSystem>();
    stream->playOnStart = false;
    auto* drop = harvester.Add<HarvesterDropHandler>();
    drop->harvesterTube = &tube;
    drop->harvesterTrailer = &trailer;
    drop->trailerHeap = &heap;
    drop->dropInTrailerFX = stream;
    drop->dropDelay = 0.5f;
    drop->dropTime = 2;
    drop->timeToStart = 0.5f;

    int started = 0;
    drop->StartHandler(drop->Bind([&] { ++started; }));
    EXPECT_EQ(started, 1) << "without waiting for the turn";
    StepSeconds(0.6);
    const Vec3 toTrailer = Normalized(trailer.Position() - tube.Position());
    EXPECT_GT(glm::dot(tube.Forward(), Normalized(Vec3(toTrailer.x, 0, toTrailer.z))), 0.999f);
    EXPECT_TRUE(drop->IsAiming());

    drop->CollectCorn(0.2f);
    StepSeconds(0.4);
    EXPECT_FALSE(drop->IsPouring());
    EXPECT_FLOAT_EQ(heap.Weight(), 100);
    StepSeconds(0.2);
    EXPECT_TRUE(drop->IsPouring());
    // While it pours, a new share retargets the heap at once.
    drop->CollectCorn(0.5f);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(heap.Weight(), 50);
    EXPECT_FALSE(drop->IsPouring()) << "the stream stops with its heap tween";

    // The trailer drives on; the aim follows it.
    trailer.SetPosition(harvester.TransformPoint({-6, 0, 8}));
    StepSeconds(3);
    const Vec3 now = Normalized(trailer.Position() - tube.Position());
    EXPECT_GT(glm::dot(tube.Forward(), Normalized(Vec3(now.x, 0, now.z))), 0.99f);

    int finished = 0;
    drop->FinishHandler(drop->Bind([&] { ++finished; }));
    StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drop->IsAiming());
    EXPECT_GT(glm::dot(tube.LocalRotation() * Axes::Forward, FromEuler({0, 180, 0}) * Axes::Forward), 0.9999f);
}

TEST_F(Harvester, TheWorkModeCutsOnlyWithTheHeaderDownAndFinishesWhenItsCargoHas) {
    SceneObject& object = GetWorld().CreateObject("Harvester");
    auto* logic = object.Add<ProbeLogic>();
    auto* effect = object.Add<ParticleSystem>();
    effect->playOnStart = false;
    auto* mode = object.Add<Game::Vehicle::HarvesterController>();
    mode->harvesterHandler = logic;
    mode->cutCornFX = effect;
    mode->cutCornTime = 0.5f;
    mode->additionalDelay = 0.25f;

    // Finishing before the start tells the cargo logic and nothing else.
    int finished = 0;
    mode->Finished(false, mode->Bind([&] { ++finished; }));
    EXPECT_EQ(logic->finishes, 1);
    logic->pending();
    EXPECT_EQ(finished, 1);

    int ready = 0;
    mode->Started(mode->Bind([&] { ++ready; }));
    EXPECT_EQ(logic->starts, 1);
    Step();
    EXPECT_TRUE(mode->IsCutting());
    EXPECT_EQ(ready, 0);
    StepSeconds(0.3);
    EXPECT_EQ(ready, 1);

    // The effect plays while the share keeps growing more often than its time, and stops after the last.
    for (float share : {0.1f, 0.2f, 0.3f, 0.4f}) {
        mode->CollectCorn(share);
        StepSeconds(0.3);
        EXPECT_TRUE(effect->IsPlaying()) << share;
    }
    StepSeconds(0.3);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(logic->shares, (std::vector{0.1f, 0.2f, 0.3f, 0.4f}));

    mode->Finished(true, mode->Bind([&] { ++finished; }));
    EXPECT_FALSE(mode->IsCutting());
    EXPECT_EQ(finished, 1) << "not before the cargo logic has finished";
    logic->pending();
    EXPECT_EQ(finished, 2);
}

}  // namespace
