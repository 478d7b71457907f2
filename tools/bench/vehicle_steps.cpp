// What a fixed step costs with our vehicles among 1,000 static boxes, in time and in heap allocations per step:
// one car driving round, and the same with twenty cars parked and asleep beside it. The boxes alone and one bare
// body moving among them give the floor under a vehicle's own cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "allocation_count.h"
#include "app/setup/game_types.h"
#include "bench_world.h"
#include "engine/audio/audio_system.h"
#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/world.h"
#include "vehicle_rig.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

constexpr float Step = 0.02f;  // one fixed step per frame

/// 1,000 one-metre boxes on a grid around a clearing of 60 m across, where the vehicles are.
void Scenery(World& world) {
    BuildGround(world, Vec3(0), 0, 600);
    int placed = 0;
    for (int x = -20; x < 20 && placed < 1000; ++x) {
        for (int z = -20; z < 20 && placed < 1000; ++z) {
            if (std::abs(x) < 5 && std::abs(z) < 5) continue;
            BuildBox(world, "Box", {x * 6.0f + 3, 0.5f, z * 6.0f + 3}, Vec3(1));
            ++placed;
        }
    }
}

void Measure(benchmark::State& state, World& world, Rig* driving) {
    for (int frame = 0; frame < 300; ++frame) {  // settle, and let what may sleep fall asleep
        if (driving) driving->driver->VehicleInput({1, 1});
        world.Step(Step);
    }
    long steps = 0, made = 0;
    for (auto _ : state) {
        // Counted around the step alone: the benchmark's own bookkeeping allocates now and then.
        const long before = AllocationCount();
        if (driving) driving->driver->VehicleInput({1, 1});
        world.Step(Step);
        made += AllocationCount() - before;
        ++steps;
    }
    state.counters["allocations"] = static_cast<double>(made) / std::max(steps, 1L);
}

void BoxesAlone(benchmark::State& state) {
    auto world = MakeBenchWorld("shiftwork_vehicle_bench");
    Scenery(*world);
    Measure(state, *world, nullptr);
}

/// What any one moving body costs among the boxes, with no wheels: the floor under a vehicle's own cost.
void OneBodyMoving(benchmark::State& state) {
    auto world = MakeBenchWorld("shiftwork_vehicle_bench");
    Scenery(*world);
    SceneObject& hull = world->CreateObject("Hull");
    hull.SetPosition({0, 1, -10});
    auto* body = hull.Add<Body>();
    body->SetMass(CarTuning.mass);
    body->SetUsesGravity(false);
    hull.Add<BoxCollider>()->SetSize(CarTuning.hull);
    for (int frame = 0; frame < 150; ++frame) world->Step(Step);
    for (auto _ : state) {
        body->SetVelocity({std::sin(world->Time().time), 0, std::cos(world->Time().time)});
        world->Step(Step);
    }
}

void OneCarDriving(benchmark::State& state) {
    auto world = MakeBenchWorld("shiftwork_vehicle_bench");
    Scenery(*world);
    Rig car = BuildVehicle(*world, CarTuning, {-12, 0, 0});  // it circles the middle of the clearing
    Measure(state, *world, &car);
}

void TwentyCarsParked(benchmark::State& state) {
    auto world = MakeBenchWorld("shiftwork_vehicle_bench");
    Scenery(*world);
    Rig driving = BuildVehicle(*world, CarTuning, {-12, 0, 0});
    for (int i = 0; i < 20; ++i) {
        Rig car = BuildVehicle(*world, CarTuning, {(i % 5) * 5.0f - 10, 0, (i / 5) * 6.0f - 10});
        car.controller->SetActive(false);
    }
    Measure(state, *world, &driving);
}

}  // namespace

BENCHMARK(BoxesAlone)->Name("Scenery/alone")->Unit(benchmark::kMicrosecond);
BENCHMARK(OneBodyMoving)->Name("Scenery/one_body")->Unit(benchmark::kMicrosecond);
BENCHMARK(OneCarDriving)->Name("VehicleStep/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(TwentyCarsParked)->Name("ParkedStep/ours")->Unit(benchmark::kMicrosecond);
