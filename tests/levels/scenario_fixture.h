// The fixture of the scenario tests: real physics and real vehicles, a scenario controller driven as the level root
// drives it, and steps and mini-scenario actions that write down what they are told.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/common.hpp>

#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/mesh_data.h"
#include "levels/scenario/base_mini_scenario_handler.h"
#include "levels/scenario/base_scenario_handler.h"
#include "levels/scenario/scenario_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver.h"
#include "vehicles/vehicle_test.h"

/// The world box, corner to corner, of the particles `effect` draws now: where a marker lies on the ground.
inline std::pair<Vec3, Vec3> DrawnExtent(const ParticleSystem& effect) {
    MeshData mesh;
    effect.BuildMesh(mesh, NoRotation);
    Vec3 low(1e9f), high(-1e9f);
    for (const Vec3& position : mesh.positions) {
        const bool local = effect.simulationSpace == ParticleSpace::Local;
        const Vec3 world = local ? effect.Host().TransformPoint(position) : position;
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return {low, high};
}

/// A step whose job the test declares done.
class ScriptedStep final : public Game::Scenario::BaseScenarioHandler {
public:
    static void Describe(Fields<ScriptedStep>& fields) { fields.Inherit<BaseScenarioHandler>(); }
    Game::Scenario::HandlerType Type() const override { return Game::Scenario::HandlerType::None; }
    void Initialize(Game::Vehicle::VehicleInfo* current) override {
        BaseScenarioHandler::Initialize(current);
        ++initialized;
    }
    void StartHandler() override {
        BaseScenarioHandler::StartHandler();
        ++started;
    }
    void FinishHandler(bool success, Callback callback) override {
        finishes.push_back(success);
        BaseScenarioHandler::FinishHandler(success, callback);
    }
    void Complete() { State().Set(Game::Scenario::ScenarioHandlerState::Finished); }

    int initialized = 0;
    int started = 0;
    std::vector<bool> finishes;
};

/// A mini-scenario action that writes down when it ran.
class ProbeAction final : public Game::Scenario::BaseMiniScenarioHandler {
public:
    static void Describe(Fields<ProbeAction>& fields) { fields.Inherit<BaseMiniScenarioHandler>(); }
    void Activate(Callback callback) override {
        activatedAt.push_back(GetWorld().Time().time);
        BaseMiniScenarioHandler::Activate(callback);
    }
    void ForceFinish() override { ++forceFinished; }
    std::vector<double> activatedAt;
    int forceFinished = 0;
};

class ScenarioTest : public VehicleTest {
protected:
    using State = Game::Scenario::ScenarioState;

    void RegisterTypes(TypeRegistry& types) override {
        VehicleTest::RegisterTypes(types);
        types.AddComponent<ScriptedStep>("ScriptedStep");
        types.AddComponent<ProbeAction>("ProbeAction");
    }

    /// A car as levels hold one: a root with its VehicleInfo over one skin. `dress` adds to the skin before it wakes.
    Game::Vehicle::VehicleInfo& Vehicle(const char* name, const Vec3& at, Rig* rigOut = nullptr,
                                        const std::function<void(Rig&, Game::Vehicle::VehicleVariant&)>& dress = {}) {
        SceneObject& root = GetWorld().CreateObject(name);
        root.SetActive(false);
        root.SetPosition(at);
        Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0), 0, &root);
        auto* skin = rig.object->Add<Game::Vehicle::VehicleVariant>();
        skin->driver = rig.object->Find<Game::Vehicle::Driver>();
        skin->vehicleRigidbody = rig.object->Find<Body>();
        skin->vehicleController = rig.controller;
        skin->controllers = {rig.driver};
        auto* info = root.Add<Game::Vehicle::VehicleInfo>();
        info->defaultVariant = skin;
        info->vehicleVariants = {skin};
        if (dress) dress(rig, *skin);
        root.SetActive(true);
        if (rigOut) *rigOut = rig;
        return *info;
    }

    ScriptedStep& MakeStep(const char* name) { return *GetWorld().CreateObject(name).Add<ScriptedStep>(); }

    Game::Scenario::ScenarioController& Controller() {
        if (!_controller) _controller = GetWorld().CreateObject("Scenario").Add<Game::Scenario::ScenarioController>();
        return *_controller;
    }

    /// What the level root does: every step is prepared and started, the next when the controller asks for it.
    void Run() {
        auto& controller = Controller();
        controller.Initialize();
        controller.Observe(controller.State(), [this](State state) { states.push_back(state); });
        controller.Listen(controller.OnStartNextScenarioHandler(), [this] { PrepareStep(); });
        PrepareStep();
    }

    void PrepareStep() {
        auto& controller = Controller();
        Game::Vehicle::VehicleInfo* previous = controller.SetCurrentVehicle();
        controller.InitializeScenarioHandler();
        controller.PrepareScenarioToStart(previous);
        controller.StartScenarioHandler({});
    }

    /// A second launch, for a table of cases.
    void Restart() {
        Relaunch();
        _controller = nullptr;
        states.clear();
    }

    std::vector<State> states;

private:
    Game::Scenario::ScenarioController* _controller = nullptr;
};
