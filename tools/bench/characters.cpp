// Thirty characters of the game's catalogue in a crowd, half walking and half at their idles: what a frame of their
// animators and tweens costs each of them, and what it allocates. The walks are long, so that no walk starts inside
// the measure (starting one makes its tweens); no camera culls them, so every limb is posed every frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "allocation_count.h"
#include "bench_world.h"
#include "engine/scene/world.h"
#include "levels/characters/character.h"
#include "levels/characters/character_manager.h"

namespace {

using namespace CharacterSystem;

constexpr float Frame = 1.0f / 60;
constexpr int Crowd = 30;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double FrameSeconds(World& world, int frames) {
    const double started = ThreadSeconds();
    for (int i = 0; i < frames; ++i) world.Step(Frame);
    return (ThreadSeconds() - started) / frames;
}

void CharactersStep(benchmark::State& state) {
    auto world = MakeBenchWorld("shiftwork_characters_bench");
    for (int frame = 0; frame < 60; ++frame) world->Step(Frame);
    const double floor = FrameSeconds(*world, 600);
    for (int i = 0; i < Crowd; ++i) {
        Character* character = CharacterManager::Instance().SpawnCharacter(CharacterType::None);
        const Vec3 at((i % 6) * 3.0f, 0, (i / 6) * 3.0f);
        character->Host().SetPosition(at);
        if (i % 2 == 0) {
            SceneObject& goal = world->CreateObject("Goal");
            goal.SetPosition(at + Vec3(0, 0, 400));
            character->MoveTo(goal, nullptr);
        } else {
            character->SetAnimation(static_cast<IdleAnimationType>(i / 2 % 11));
        }
    }
    for (int frame = 0; frame < 120; ++frame) world->Step(Frame);
    double took = 0;
    long frames = 0, made = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        took += FrameSeconds(*world, 1);
        made += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations"] = static_cast<double>(made) / std::max(frames, 1L);
    state.counters["floor_us"] = floor * 1e6;
    state.counters["per_character_us"] = (took / std::max(frames, 1L) - floor) * 1e6 / Crowd;
}
BENCHMARK(CharactersStep)->Name("Characters/step")->Unit(benchmark::kMicrosecond);

}  // namespace
