// Whole frames of the real game: a level being driven by the pilot, simulated and drawn, the heaviest crane level
// while the pilot works the crane, and a fire level drawn while the pilot puts its fires out; the launch up to the
// first level; a level switch; the capsule machine's page up to its first claim; and the cockpit's garage from the
// HUD's tap to its first drawn frame. Each boots the game as
// playtest does, on a scratch data folder.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "allocation_count.h"
#include "economy/wallet/currency_data.h"
#include "engine/path/scene_path.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/shell/game_manager.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "levels/traffic/traffic_spawner.h"
#include "pilot.h"
#include "presentation/capsules/gachapon_screen.h"
#include "presentation/customisation/dashboard_customization_screen.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/screen_manager.h"
// The vehicle garage.
#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/customisation/vehicle_preview.h"
#include "presentation/widgets/animated_button.h"
#include "route.h"
#include "vehicles/tow/rigid_hitch.h"

namespace {

using Clock = std::chrono::steady_clock;
using Core::LevelSystem::LevelManager;

/// The level the frame figures are taken on, from 1: the port, towing past its moving hazard.
constexpr int FrameLevel = 7;
/// The crane level the crane frame figures are taken on, from 1: loading logs onto the log truck's bed in the yard,
/// the heaviest of the crane levels by instructions a frame.
constexpr int CraneFrameLevel = 9;
/// The level whose switch costs most: the town's crossing with three fares (level 22), ahead of the other town and
/// port levels in a sweep of every level's switch, built the first time and again.
constexpr int HeaviestLevel = 22;
/// Seconds of driving before a frame is measured: the level is up, the dashboard shown, the vehicle moving.
constexpr double WarmUpSeconds = 4;
/// The harvester level the harvest frame figures are taken on, by id: the heap in the tank, built in place of level 7,
/// as a player who has got that far meets it (the trajectory line shows only in a player's first levels). Its pilot
/// is in the corn, cutting, after `HarvestWarmUpSeconds` more.
constexpr int HarvestLevelId = 27;
constexpr double HarvestWarmUpSeconds = 6;

const Routes& PilotRoutes() {
    static const Routes routes = [] {
        std::string error;
        std::optional<Routes> read = Routes::Read(PLAYTEST_ROUTES, error);
        return read ? *read : Routes{};
    }();
    return routes;
}

Core::LevelSystem::Level* CurrentLevel() {
    auto* levels = LevelManager::InstanceIfExist();
    return levels ? levels->CurrentLevel().Get().Get() : nullptr;
}

/// A game on `level` with its pilot driving.
struct DrivenLevel {
    /// `id`, when given, is built in place of the first level once that is up.
    DrivenLevel(int level, bool drawing, int id = 0, double warmUp = WarmUpSeconds) {
        GameSession::Options options;
        options.dataFolder = data.Path();
        options.level = level;
        if (drawing) options.shotsFolder = shots.Path();
        std::string error;
        session = GameSession::Start(options, error);
        if (!session) return;
        pilot = std::make_unique<Pilot>(*session, PilotRoutes());
        while (!CurrentLevel() && session->FrameCount() < 600) session->Frame();
        if (id > 0 && !session->BuildLevel(id)) return;
        for (int frame = 0; frame < warmUp * 60; ++frame) Frame();
    }
    void Frame() {
        pilot->Act();
        session->Frame();
    }
    bool IsDriving() { return session && CurrentLevel() && !CurrentLevel()->IsFinished(); }

    ScratchFolder data;
    ScratchFolder shots;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Pilot> pilot;
};

/// Copies of every scene object of the level's place (the roots beside the level's own), moved well apart, so that
/// the static scenery is `times` as much. They go west, away from the dashboards, which stand 1000 m east.
void MultiplyScenery(World& world, int times) {
    Scene* levelScene = CurrentLevel() ? CurrentLevel()->Host().GetScene() : nullptr;
    if (!levelScene) return;
    std::vector<SceneObject*> places;
    for (SceneObject* root : levelScene->Roots())
        if (!root->Find<Core::LevelSystem::Level>()) places.push_back(root);
    for (int copy = 1; copy < times; ++copy) {
        for (SceneObject* place : places) {
            SceneObject& made = world.Instantiate(*place);
            made.SetPosition(place->Position() + Vec3(-400.0f * copy, 0, 0));
        }
    }
}

/// Thirty frames to settle, then `warm` and the measured frames; kept out of line, so that an instruction count can
/// be confined to it (callgrind's --toggle-collect).
[[gnu::noinline]] void MeasureFrames(benchmark::State& state, DrivenLevel& game, const std::function<void()>& warm) {
    for (int frame = 0; frame < 30; ++frame) game.Frame();
    warm();
    for (auto _ : state) {
        game.Frame();
        if (!game.IsDriving()) return state.SkipWithError("the level ended while it was measured");
    }
}

void Simulate(benchmark::State& state, int sceneryTimes) {
    DrivenLevel game(FrameLevel, false);
    if (!game.IsDriving()) return state.SkipWithError("the level is not being driven");
    MultiplyScenery(game.session->GetWorld(), sceneryTimes);
    MeasureFrames(state, game, [] {});
}

/// Counts the heap allocations made inside fixed steps while `counting`: each step from just before the frame's steps
/// (the last input phase) or from the end of the step before, to its end (its hooks, streams, solver and contact
/// events). Added last, so that it runs after every other system in both phases.
class StepAllocations final : public WorldSystem {
public:
    explicit StepAllocations(World&) {}
    void OnInput() override { _mark = AllocationCount(); }
    void OnPhysicsStep() override {
        const long now = AllocationCount();
        if (counting) {
            made += now - _mark;
            ++steps;
        }
        _mark = now;
    }

    bool counting = false;
    long made = 0;
    long steps = 0;

private:
    long _mark = 0;
};

/// Frames of the heaviest crane level while the pilot takes and drops loads, with the heap allocations made in its
/// physics steps once warm.
void FrameSimulateCrane(benchmark::State& state) {
    DrivenLevel game(CraneFrameLevel, false);
    if (!game.IsDriving()) return state.SkipWithError("the crane level is not being played");
    auto& watch = game.session->GetWorld().System<StepAllocations>();
    MeasureFrames(state, game, [&watch] { watch.counting = true; });
    state.counters["step_allocations"] =
        static_cast<double>(watch.made) / static_cast<double>(std::max(watch.steps, 1L));
}
BENCHMARK(FrameSimulateCrane)->Name("Frame/simulate_crane")->Unit(benchmark::kMicrosecond)->Iterations(600);

/// The tow-bar level the tow frame figures are taken on: the longer tow, through two corners.
constexpr int TowFrameLevel = 18;

/// Frames of the longer tow-bar level while the pilot tows the car through its corners, with the heap allocations
/// made in its physics steps. The level is built by its id, as the debug console builds one, in a game that has got
/// as far as the port level: as a player meets it, past the first levels and their guide lines.
void FrameSimulateTow(benchmark::State& state) {
    DrivenLevel game(FrameLevel, false, TowFrameLevel, 0);
    if (!game.IsDriving() || CurrentLevel()->Id() != TowFrameLevel)
        return state.SkipWithError("the tow-bar level was not built");
    const auto* bar = CurrentLevel()->Host().Root().FindInChildren<Game::Vehicle::RigidHitch>(true);
    if (!bar) return state.SkipWithError("the level has no tow bar");
    for (int frame = 0; frame < 90 * 60 && game.IsDriving() && !bar->IsTowing(); ++frame) game.Frame();
    // A few seconds on, the take's step has handed over to the next and the pair is on its way.
    for (int frame = 0; frame < WarmUpSeconds * 60 && game.IsDriving(); ++frame) game.Frame();
    if (!bar->IsTowing()) return state.SkipWithError("the pilot never took the car");
    auto& watch = game.session->GetWorld().System<StepAllocations>();
    MeasureFrames(state, game, [&watch] { watch.counting = true; });
    if (!bar->IsTowing()) return state.SkipWithError("the car came off the bar while it was measured");
    state.counters["step_allocations"] =
        static_cast<double>(watch.made) / static_cast<double>(std::max(watch.steps, 1L));
}
BENCHMARK(FrameSimulateTow)->Name("Frame/simulate_tow")->Unit(benchmark::kMicrosecond)->Iterations(600);

void FrameSimulate(benchmark::State& state) {
    Simulate(state, 1);
}
BENCHMARK(FrameSimulate)->Name("Frame/simulate")->Unit(benchmark::kMicrosecond)->Iterations(600);

/// Frames of the first harvester level while its header cuts the corn: the mask painted under the cutting bar, its
/// count and the step's progress included.
void FrameSimulateHarvest(benchmark::State& state) {
    DrivenLevel game(FrameLevel, false, HarvestLevelId, WarmUpSeconds + HarvestWarmUpSeconds);
    if (!game.IsDriving()) return state.SkipWithError("the harvester level is not being driven");
    MeasureFrames(state, game, [] {});
}
BENCHMARK(FrameSimulateHarvest)->Name("Frame/simulate_harvest")->Unit(benchmark::kMicrosecond)->Iterations(600);

void FrameSimulateTenTimes(benchmark::State& state) {
    Simulate(state, 10);
}
BENCHMARK(FrameSimulateTenTimes)->Name("Frame/simulate_10x")->Unit(benchmark::kMicrosecond)->Iterations(600);

void Draw(benchmark::State& state, DrivenLevel& game) {
    if (!game.IsDriving()) return state.SkipWithError("the level is not being driven");
    Renderer& renderer = game.session->GetWorld().System<RenderSystem>().GetRenderer();
    for (auto _ : state) {
        game.Frame();
        renderer.Finish();
        if (!game.IsDriving()) return state.SkipWithError("the level ended while it was measured");
    }
    state.counters["draws"] = renderer.LastFrameStats().drawCalls;
    state.counters["triangles"] = renderer.LastFrameStats().triangles;
}

void FrameDraw(benchmark::State& state) {
    DrivenLevel game(FrameLevel, true);
    Draw(state, game);
}
BENCHMARK(FrameDraw)->Name("Frame/draw")->Unit(benchmark::kMillisecond)->Iterations(120);

/// The fire level the fire frame figures are taken on: three fires burning at once.
constexpr int FireFrameLevel = 24;
/// The fire level's step in which its fires are put out, from 0.
constexpr int FireStep = 1;

/// The fire level's frames drawn as `Frame/draw` draws level 7's, once the water is on the first fire: the flames,
/// smoke and embers of all three, the jet and its spray. The level is built by its id, as the tow frames' is.
void FrameDrawFire(benchmark::State& state) {
    DrivenLevel game(FrameLevel, true, FireFrameLevel, 0);
    if (!game.IsDriving() || CurrentLevel()->Id() != FireFrameLevel)
        return state.SkipWithError("the fire level was not built");
    const auto inFireStep = [] {
        const auto* scenario = CurrentLevel() ? CurrentLevel()->ScenarioController() : nullptr;
        const auto* step = scenario ? scenario->CurrentScenarioInfo() : nullptr;
        return step && step - scenario->ScenarioInfos().data() == FireStep;
    };
    for (int frame = 0; frame < 90 * 60 && game.IsDriving() && !inFireStep(); ++frame) game.Frame();
    // A second and a half on, the gun has turned to the fires and the water is on.
    for (int frame = 0; frame < 90 && game.IsDriving(); ++frame) game.Frame();
    if (!game.IsDriving() || !inFireStep()) return state.SkipWithError("the fires are not being put out");
    Draw(state, game);
}
BENCHMARK(FrameDrawFire)->Name("Frame/draw_fire")->Unit(benchmark::kMillisecond)->Iterations(120);
/// The first harvester level drawn while the corn is cut: the stalks over the field, the mask's rows uploaded.
void FrameDrawHarvest(benchmark::State& state) {
    DrivenLevel game(FrameLevel, true, HarvestLevelId, WarmUpSeconds + HarvestWarmUpSeconds);
    Draw(state, game);
}
BENCHMARK(FrameDrawHarvest)->Name("Frame/draw_harvest")->Unit(benchmark::kMillisecond)->Iterations(120);

void Boot(benchmark::State& state) {
    for (auto _ : state) {
        ScratchFolder data;
        GameSession::Options options;
        options.dataFolder = data.Path();
        std::string error;
        const auto started = Clock::now();
        std::unique_ptr<GameSession> session = GameSession::Start(options, error);
        while (session && !CurrentLevel() && session->FrameCount() < 600) session->Frame();
        const std::chrono::duration<double> took = Clock::now() - started;
        if (!session || !CurrentLevel()) return state.SkipWithError("the first level did not come up");
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(Boot)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void LevelSwitch(benchmark::State& state) {
    DrivenLevel game(HeaviestLevel, false);
    if (!game.session || !CurrentLevel()) return state.SkipWithError("no level came up");
    const auto* heaviest = Core::LevelSystem::LevelDataStorage::Instance().GetLevelData(CurrentLevel()->Id());
    for (auto _ : state) {
        bool built = false;
        const auto started = Clock::now();
        LevelManager& manager = *LevelManager::Instance();
        manager.CreateTargetLevel(Bralkit::AssetSystem::LevelLink(heaviest->Id()),
                                  Delegate<Core::LevelSystem::Level*>(&manager, [&](auto*) { built = true; }));
        while (!built && manager.IsLevelCreating()) game.session->Frame();
        const std::chrono::duration<double> took = Clock::now() - started;
        if (!built) return state.SkipWithError("the level was not built");
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(LevelSwitch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

/// The switch a player meets as the campaign moves on: from the level before to the heaviest one, whose designer
/// data is read for the first time. Each round is a new launch, since a level once read is kept.
void LevelSwitchFirst(benchmark::State& state) {
    for (auto _ : state) {
        DrivenLevel game(HeaviestLevel - 1, false, 0, 0);
        if (!game.session || !CurrentLevel()) return state.SkipWithError("no level came up");
        LevelManager& manager = *LevelManager::Instance();
        if (manager.IsLevelCreating() || CurrentLevel()->Id() == HeaviestLevel)
            return state.SkipWithError("the level before was not up");
        bool built = false;
        const auto started = Clock::now();
        manager.CreateTargetLevel(Bralkit::AssetSystem::LevelLink(HeaviestLevel),
                                  Delegate<Core::LevelSystem::Level*>(&manager, [&](auto*) { built = true; }));
        while (!built && manager.IsLevelCreating()) game.session->Frame();
        const std::chrono::duration<double> took = Clock::now() - started;
        if (!built) return state.SkipWithError("the level was not built");
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(LevelSwitchFirst)->Name("LevelSwitch/first")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// Resident memory of this process, MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The second of the two levels that the memory of drawn switches is taken on: the port, and the town before it.
constexpr int MemorySwitchLevel = 7;

/// Fifty switches between two heavy levels, drawn on the software driver: the resident memory after the
/// first switches and after the last, which must not grow.
void LevelSwitchMemory(benchmark::State& state) {
    DrivenLevel game(MemorySwitchLevel, true);
    if (!game.session || !CurrentLevel()) return state.SkipWithError("no level came up");
    int switches = 0;
    double afterFirst = 0;
    for (auto _ : state) {
        const int id = switches % 2 == 0 ? MemorySwitchLevel - 1 : MemorySwitchLevel;
        bool built = false;
        LevelManager& manager = *LevelManager::Instance();
        manager.CreateTargetLevel(Bralkit::AssetSystem::LevelLink(id),
                                  Delegate<Core::LevelSystem::Level*>(&manager, [&](auto*) { built = true; }));
        while (!built && manager.IsLevelCreating()) game.session->Frame();
        for (int frame = 0; frame < 10; ++frame) game.session->Frame();
        if (++switches == 5) afterFirst = ResidentMiB();
    }
    state.counters["MiB_after_5"] = afterFirst;
    state.counters["MiB_after_50"] = ResidentMiB();
}
BENCHMARK(LevelSwitchMemory)->Name("LevelSwitch/memory")->Unit(benchmark::kMillisecond)->Iterations(50);

/// Whether a capsule, or the claim button under one, answers a touch: the first claim can be made.
bool CapsuleClaimable(const ScreenSystem::GachaponScreen& page) {
    for (const Button* button : page.Host().FindAllInChildren<Button>()) {
        const std::string& name = button->Host().Name();
        if ((name == "ClaimButton" || name == "Touch") && button->Host().IsActive() && button->IsInteractable())
            return true;
    }
    return false;
}

/// The capsule machine's page drawn from its show, over the level on which it opens, to the moment its first capsule
/// can be claimed: the coins flying in, the capsules rolling and travelling out. The time per frame compares with
/// `Frame/draw`; `worst_ms` is the slowest frame on the way.
void CapsulesOpen(benchmark::State& state) {
    DrivenLevel game(FrameLevel, true);
    if (!game.IsDriving()) return state.SkipWithError("the level is not being driven");
    World& world = game.session->GetWorld();
    Renderer& renderer = world.System<RenderSystem>().GetRenderer();
    double worst = 0;
    int frames = 0, worstFrame = 0;
    for (auto _ : state) {
        // Gears as a collectable level leaves them: in the wallet, and held back as the level's.
        auto& wallet = CurrencySystem::CurrencyData::Instance();
        wallet.Increase(CurrencySystem::CurrencyType::Gears, 8);
        wallet.IncreaseTemporary(CurrencySystem::CurrencyType::Gears, 8, false);
        auto* page = dynamic_cast<ScreenSystem::GachaponScreen*>(
            ScreenSystem::ScreenManager::Instance()->Show(ScreenSystem::ScreenType::Gachapon, false));
        if (!page) return state.SkipWithError("the capsule page did not open");
        const Ref<ScreenSystem::GachaponScreen> shown(page);
        page->Initialize({});
        double total = 0;
        for (int frame = 0; frame < 60 * 20 && shown && !CapsuleClaimable(*shown); ++frame) {
            const auto started = Clock::now();
            game.session->Frame();
            renderer.Finish();
            const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
            if (seconds > worst) {
                worst = seconds;
                worstFrame = frame;
            }
            total += seconds;
            ++frames;
        }
        if (!shown || !CapsuleClaimable(*shown)) return state.SkipWithError("no capsule could be claimed");
        state.SetIterationTime(total / std::max(frames, 1));
        ScreenSystem::ScreenManager::Instance()->Hide(ScreenSystem::ScreenType::Gachapon, true);
        for (int frame = 0; frame < 30; ++frame) game.session->Frame();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst * 1000;
    // From 0, the page's first frame.
    state.counters["worst_frame"] = worstFrame;
    state.counters["draws"] = renderer.LastFrameStats().drawCalls;
}
BENCHMARK(CapsulesOpen)->Name("Capsules/open")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

/// The vehicle garage opened by a tap on the HUD's button in a level's first seconds, drawn on the software driver:
/// the time the frames take from the tap to the first frame that draws the garage (the fade, the level torn down,
/// the screen made and shown), and to the frame after it, which stands the vehicles on the stage.
void GarageOpen(benchmark::State& state) {
    constexpr int GarageLevel = 4;  // the police car's, the first whose HUD offers the garage with skins to show
    for (auto _ : state) {
        DrivenLevel game(GarageLevel, true, 0, 0);
        if (!game.session || !CurrentLevel()) return state.SkipWithError("no level came up");
        World& world = game.session->GetWorld();
        Renderer& renderer = world.System<RenderSystem>().GetRenderer();
        ScreenSystem::AnimatedButton* button = nullptr;
        for (int frame = 0; frame < 600 && !button; ++frame) {
            game.session->Frame();
            for (ScreenSystem::Screen* screen : ScreenSystem::ScreenManager::Instance()->ActiveScreens()) {
                auto* hud = dynamic_cast<ScreenSystem::GameScreen*>(screen);
                ScreenSystem::AnimatedButton* shown = hud ? hud->vehicleCustomizationButton.Get() : nullptr;
                if (shown && shown->IsShown() && shown->button && shown->button->IsInteractable()) button = shown;
            }
        }
        const UiRect* rect = button ? button->button->Host().Find<UiRect>() : nullptr;
        const auto at = rect ? world.System<UiSystem>().LocalToScreen(*rect, rect->GetRect().Center()) : std::nullopt;
        if (!at) return state.SkipWithError("the HUD offered no garage");
        const auto timed = [&] {
            const auto started = Clock::now();
            game.session->Frame();
            renderer.Finish();
            return std::chrono::duration<double>(Clock::now() - started).count();
        };
        game.session->TouchDown(2, *at);
        double total = timed();
        game.session->TouchUp(2, *at);
        VehicleCustomizationSystem::VehicleCustomizationScreen* garage = nullptr;
        double opening = 0;
        int frames = 1;
        for (int frame = 0; frame < 600 && !garage; ++frame) {
            opening = timed();
            total += opening;
            ++frames;
            for (ScreenSystem::Screen* screen : ScreenSystem::ScreenManager::Instance()->ActiveScreens()) {
                if (auto* found = dynamic_cast<VehicleCustomizationSystem::VehicleCustomizationScreen*>(screen))
                    garage = found;
            }
        }
        if (!garage) return state.SkipWithError("the garage did not open");
        const double firstDrawn = total;
        const double stage = timed();
        const auto* scene = garage->preview ? garage->preview->Scene() : nullptr;
        if (!scene || scene->MaxIndex() == 0) return state.SkipWithError("the stage has no vehicles");
        state.SetIterationTime(firstDrawn);
        state.counters["stage_frame_ms"] = stage * 1000;
        // The frame that tears the level down and makes the screen, and how many frames the fade took before it.
        state.counters["open_frame_ms"] = opening * 1000;
        state.counters["frames"] = frames;
        state.counters["vehicles"] = scene->MaxIndex();
    }
}
BENCHMARK(GarageOpen)->Name("Garage/open")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// ---- traffic

/// The town level with the most traffic, by id: the crossing with lights, its two cross streets' spawners busy.
constexpr int TrafficLevelId = 36;

/// Traffic vehicles in every scene loaded.
int TrafficCount(const World& world) {
    int count = 0;
    for (const Scene* scene : world.Scenes())
        for (const SceneObject* root : scene->Roots())
            count += static_cast<int>(root->FindAllInChildren<Game::Traffic::BaseTrafficVehicle>(true).size());
    return count;
}

/// Tops the level's traffic up to `count` vehicles with town cars driving two rings round the town's edge, evenly
/// spaced so that none holds another up. Gives the number driving.
int AddRingTraffic(World& world, int count) {
    using namespace Game::Traffic;
    const int missing = count - TrafficCount(world);
    const auto rectangle = [](float inset) {
        const float x0 = -64 + inset, x1 = 104 - inset, z0 = -54 + inset, z1 = 114 - inset;
        const std::vector<Vec3> corners = {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}};
        std::vector<Vec3> points = {corners.front()};
        for (size_t i = 1; i < corners.size(); ++i) {
            points.push_back(glm::mix(corners[i - 1], corners[i], 1.0f / 3));
            points.push_back(glm::mix(corners[i - 1], corners[i], 2.0f / 3));
            points.push_back(corners[i]);
        }
        return points;
    };
    const TrafficManager& manager = TrafficManager::Instance();
    for (int ring = 0; ring < 2; ++ring) {
        SceneObject& holder = world.CreateObject("BenchRing");
        auto* path = holder.Add<ScenePath>();
        path->points = rectangle(ring * 5.0f);
        const int cars = (missing + 1 - ring) / 2;
        const float length = path->Length();
        for (int i = 0; i < cars; ++i) {
            const Template* made = nullptr;
            if (!manager.TryGetVehicle(TrafficVehicleType::Car, made)) return TrafficCount(world);
            const float along = length * static_cast<float>(i) / static_cast<float>(std::max(cars, 1));
            BaseTrafficVehicle* car =
                manager.SpawnTrafficVehicle(*made, holder, path->PointAt(along), path->RotationAt(along));
            car->Initialize({path}, length, true);
            car->SetTraveledDistance(along, true);
            car->PrepareToMove(false);
            car->StartMovement();
        }
    }
    return TrafficCount(world);
}

/// Frames of the busiest town level with `range(0)` traffic vehicles moving, undrawn, and the heap allocations made
/// in its physics steps once warm.
void FrameSimulateTraffic(benchmark::State& state) {
    DrivenLevel game(FrameLevel, false, TrafficLevelId);
    if (!game.IsDriving()) return state.SkipWithError("the traffic level is not being driven");
    state.counters["traffic"] = AddRingTraffic(game.session->GetWorld(), static_cast<int>(state.range(0)));
    auto& watch = game.session->GetWorld().System<StepAllocations>();
    MeasureFrames(state, game, [&watch] { watch.counting = true; });
    state.counters["step_allocations"] =
        static_cast<double>(watch.made) / static_cast<double>(std::max(watch.steps, 1L));
}
BENCHMARK(FrameSimulateTraffic)
    ->Name("Frame/simulate_traffic")
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

void FrameDrawTraffic(benchmark::State& state) {
    DrivenLevel game(FrameLevel, true, TrafficLevelId);
    if (game.IsDriving()) state.counters["traffic"] = AddRingTraffic(game.session->GetWorld(), 30);
    Draw(state, game);
}
BENCHMARK(FrameDrawTraffic)->Name("Frame/draw_traffic")->Unit(benchmark::kMillisecond)->Iterations(120);

/// The level the cockpit garage is opened from, from 1: the first that offers it.
constexpr int CockpitGarageLevel = 3;

/// The HUD's cockpit button, once it answers a touch.
const Button* CockpitButton() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    for (ScreenSystem::Screen* screen : screens ? screens->ActiveScreens() : std::vector<ScreenSystem::Screen*>{}) {
        auto* hud = dynamic_cast<ScreenSystem::GameScreen*>(screen);
        const ScreenSystem::AnimatedButton* button = hud ? hud->dashboardCustomizationButton.Get() : nullptr;
        if (button && button->IsShown() && button->button && button->button->IsInteractable()) {
            return button->button.Get();
        }
    }
    return nullptr;
}

bool GarageIsUp() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    for (ScreenSystem::Screen* screen : screens ? screens->ActiveScreens() : std::vector<ScreenSystem::Screen*>{}) {
        if (dynamic_cast<ScreenSystem::DashboardCustomizationScreen::DashboardCustomizationScreen*>(screen)) {
            return true;
        }
    }
    return false;
}

/// The cockpit's garage opened by a tap on the HUD's button, drawn: the time from the frame of the tap to the end of
/// the first frame drawn with the screen up, the fade before it included (the iteration time), and `open_ms`, that
/// last frame alone, in which the level goes and the screen and its row of dashboards are made. Then it leaves,
/// which rebuilds the level for the next iteration.
void CockpitGarageOpen(benchmark::State& state) {
    ScratchFolder data, shots;
    GameSession::Options options;
    options.dataFolder = data.Path();
    options.level = CockpitGarageLevel;
    options.shotsFolder = shots.Path();
    std::string error;
    std::unique_ptr<GameSession> session = GameSession::Start(options, error);
    if (!session) return state.SkipWithError(error.c_str());
    World& world = session->GetWorld();
    Renderer& renderer = world.System<RenderSystem>().GetRenderer();
    double open = 0;
    for (auto _ : state) {
        const Button* button = nullptr;
        for (int frame = 0; frame < 60 * 20 && !(button = CockpitButton()); ++frame) session->Frame();
        if (!button) return state.SkipWithError("the HUD offered no cockpit button");
        const UiRect& rect = *button->Host().Find<UiRect>();
        const Vec2 at = *world.System<UiSystem>().LocalToScreen(rect, rect.GetRect().Center());
        const auto tapped = Clock::now();
        session->TouchDown(0, at);
        session->Frame();
        session->TouchUp(0, at);
        auto frameStarted = Clock::now();
        for (int frame = 0; frame < 60 * 5 && !GarageIsUp(); ++frame) {
            frameStarted = Clock::now();
            session->Frame();
        }
        renderer.Finish();
        if (!GarageIsUp()) return state.SkipWithError("the garage did not open");
        const auto drawn = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - tapped).count());
        open = std::max(open, std::chrono::duration<double>(drawn - frameStarted).count());
        state.PauseTiming();
        ScreenSystem::ScreenManager::Instance()->HideAll(true);
        if (auto* game = Core::GameManager::InstanceIfExist()) game->CreateCurrentMissionLevel();
        for (int frame = 0; frame < 60 * 3; ++frame) session->Frame();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = open * 1000;
}
BENCHMARK(CockpitGarageOpen)
    ->Name("Garage/cockpit_open")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
