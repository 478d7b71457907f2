// What each more body of a kind costs a fixed step, at 20, 100 and 200 of them: a parked car (its controller off,
// asleep on its wheels), a box asleep on the ground, and a kinematic box moved every step; and each traffic car
// driving a ring, with its obstacle checks, at 10, 30 and 100. The figure is the step's
// processor time less that of the same world without them (measured first, on the bare ground), divided by their
// number; `awake` counts the bodies that the solver still moves, `allocations` the heap allocations of a whole frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "allocation_count.h"
#include "app/setup/game_types.h"
#include "bench_world.h"
#include "engine/audio/audio_system.h"
#include "engine/content/type_registry.h"
#include "engine/path/scene_path.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "levels/pedestrians/pedestrian_movement.h"
#include "levels/pedestrians/pedestrian_path.h"
#include "levels/traffic/traffic_vehicle.h"
#include "vehicle_rig.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

constexpr float Step = 0.02f;  // one fixed step per frame

/// Where the i-th of many bodies stands: a grid 6 m apart, clear of its neighbours.
Vec3 GridPlace(int i) {
    return {(i % 15) * 6.0f - 42, 0, (i / 15) * 6.0f - 42};
}

/// This thread's processor time, s: steadier than the wall clock on a shared machine.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Seconds a step takes, on average over `steps`, with `move` run before each.
template <typename Move>
double StepSeconds(World& world, int steps, Move&& move) {
    const double started = ThreadSeconds();
    for (int i = 0; i < steps; ++i) {
        move();
        world.Step(Step);
    }
    return (ThreadSeconds() - started) / steps;
}

/// Builds `count` bodies with `build`, settles them, and reports what each adds to a step.
template <typename Build, typename Move>
void Measure(benchmark::State& state, Build&& build, Move&& move) {
    const int count = static_cast<int>(state.range(0));
    auto world = MakeBenchWorld("shiftwork_scale_bench");
    BuildGround(*world, Vec3(0), 0, 200);
    for (int frame = 0; frame < 60; ++frame) world->Step(Step);
    const double floor = StepSeconds(*world, 600, [] {});
    for (int i = 0; i < count; ++i) build(*world, i);
    for (int frame = 0; frame < 300; ++frame) {  // settle, and let what may sleep fall asleep
        move();
        world->Step(Step);
    }
    double took = 0;
    long steps = 0;
    const long allocated = AllocationCount();
    for (auto _ : state) {
        took += StepSeconds(*world, 1, move);
        ++steps;
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocated) / std::max(steps, 1L);
    state.counters["awake"] = world->System<Physics>().Space().ActiveBodyCount();
    state.counters["floor_us"] = floor * 1e6;
    state.counters["per_body_us"] = (took / std::max(steps, 1L) - floor) * 1e6 / count;
}

void ParkedCars(benchmark::State& state) {
    Measure(
        state,
        [](World& world, int i) {
            Rig car = BuildVehicle(world, CarTuning, GridPlace(i));
            car.controller->SetActive(false);
        },
        [] {});
}

SceneObject& BuildCrate(World& world, int i) {
    SceneObject& crate = world.CreateObject("Crate");
    crate.SetPosition(GridPlace(i) + Vec3(0, 0.5f, 0));
    crate.Add<Body>()->SetMass(20);
    crate.Add<BoxCollider>()->SetSize(Vec3(1));
    return crate;
}

void SleepingBoxes(benchmark::State& state) {
    Measure(
        state, [](World& world, int i) { BuildCrate(world, i); }, [] {});
}

/// Each box rides up and down a little above the ground, touching nothing.
void KinematicBoxes(benchmark::State& state) {
    std::vector<Body*> boxes;
    World* world = nullptr;
    Measure(
        state,
        [&](World& in, int i) {
            world = &in;
            Body* body = BuildCrate(in, i).Find<Body>();
            body->SetKinematic(true);
            boxes.push_back(body);
        },
        [&] {
            if (!world) return;
            const float lift = 1 + 0.5f * std::sin(static_cast<float>(world->Time().time));
            for (size_t i = 0; i < boxes.size(); ++i)
                boxes[i]->MoveTo(Pose{GridPlace(static_cast<int>(i)) + Vec3(0, lift, 0), NoRotation});
        });
}

}  // namespace

BENCHMARK(ParkedCars)->Name("Scale/parked_car")->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(SleepingBoxes)->Name("Scale/sleeping_box")->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(KinematicBoxes)->Name("Scale/kinematic_box")->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

namespace {

/// A traffic car as designer data makes one: a kinematic box between a front and a rear point, checking ahead.
Game::Traffic::BaseTrafficVehicle& BuildTrafficCar(World& world, SceneObject& ray) {
    using namespace Game::Traffic;
    SceneObject& root = world.CreateObject("Traffic");
    root.SetActive(false);
    SceneObject& hull = world.CreateObject("Body", &root);
    auto* body = hull.Add<Body>();
    body->SetKinematic(true);
    body->SetUsesGravity(false);
    body->SetKinematicContacts(true);
    auto* box = hull.Add<BoxCollider>();
    box->SetSize({1.8f, 1.4f, 3.8f});
    box->SetCenter({0, 0.8f, -2});
    ray.SetParent(&hull);
    ray.SetLocalPosition({0, 0.8f, 0.2f});
    auto* front = world.CreateObject("Front", &root).Add<TrafficFollowerPoint>();
    SceneObject& back = world.CreateObject("Rear", &root);
    back.SetLocalPosition({0, 0, -3});
    auto* rear = back.Add<TrafficFollowerPoint>();
    auto* car = root.Add<CarTrafficVehicle>();
    car->isDetectionActive = true;
    car->forwardRayPoint = &ray;
    car->raycastLength = 5;
    car->maxSpeedRange = {10, 10};
    car->accelerationCurve.keys = {{0, 0, 1, 1}, {1, 1, 1, 1}};
    car->decelerationCurve.keys = {{0, 1, -1, -1}, {1, 0, -1, -1}};
    car->frames = {{body, front, rear}};
    root.SetActive(true);
    return *car;
}

/// Cars drive round a ring at least 14 m apart, the ring growing with their number so that none waits for another.
void TrafficCars(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float radius = std::max(40.0f, static_cast<float>(count) * 14 / (2 * Pi));
    std::vector<Game::Traffic::BaseTrafficVehicle*> cars;
    Ref<ScenePath> ring;
    Measure(
        state,
        [&](World& world, int i) {
            if (i == 0) {
                // Four quarter circles of Bézier segments.
                const float k = 0.5523f * radius;
                auto* path = world.CreateObject("Ring").Add<ScenePath>();
                path->points = {{radius, 0, 0},  {radius, 0, k},  {k, 0, radius},   {0, 0, radius},   {-k, 0, radius},
                                {-radius, 0, k}, {-radius, 0, 0}, {-radius, 0, -k}, {-k, 0, -radius}, {0, 0, -radius},
                                {k, 0, -radius}, {radius, 0, -k}, {radius, 0, 0}};
                ring = path;
            }
            Game::Traffic::BaseTrafficVehicle& car = BuildTrafficCar(world, world.CreateObject("Ray"));
            car.SetTraveledDistance(static_cast<float>(i) * ring->Length() / static_cast<float>(count), true);
            car.Initialize({ring}, ring->Length(), true);
            car.PrepareToMove(false);
            car.StartMovement();
            cars.push_back(&car);
        },
        [] {});
    int waiting = 0;
    for (const auto* car : cars)
        waiting += car->CurrentState() != Game::Traffic::BaseTrafficVehicle::VehicleState::Moving;
    state.counters["waiting"] = waiting;
}

}  // namespace

BENCHMARK(TrafficCars)->Name("Scale/traffic_car")->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

namespace {

/// Pedestrians walk long straight routes side by side, their ragdolls waiting and their look ahead casting every
/// 0.1 s: what each costs a frame while it walks.
void Pedestrians(benchmark::State& state) {
    Measure(
        state,
        [](World& world, int i) {
            const Vec3 at = GridPlace(i) - Vec3(0, 0, 200);
            SceneObject& walker =
                world.Instantiate(world.Assets().Load<Template>("characters/walker")->Root(), nullptr, Pose{at, {}});
            SceneObject& far = world.CreateObject("Far");
            far.SetPosition(at + Vec3(0, 0, 400));
            SceneObject& route = world.CreateObject("Route");
            route.SetActive(false);
            auto* path = route.Add<Game::Pedestrians::Path>();
            path->commands = {{&far, 0}};
            route.SetActive(true);
            auto* movement = walker.Find<Game::Pedestrians::PedestrianMovement>();
            movement->SetPath(path);
            movement->SetNextCommand();
        },
        [] {});
}

}  // namespace

BENCHMARK(Pedestrians)->Name("Scale/pedestrian")->Arg(20)->Unit(benchmark::kMicrosecond);
