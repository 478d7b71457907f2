/*
 * Registers the level systems' types with the content type registry, group by group, and installs
 * two service providers on the way. `RegisterLevelTypes` is the entry point and runs each group
 * once; the groups share nothing but the registry passed to them. Each call pairs a C++ type with
 * the string it is registered under and states whether it is an enum, a record, a component or an
 * asset. Nested types get a short name without their outer class, so names that would meet are
 * told apart by hand.
 */
#include "levels/level_types.h"

#include "engine/content/type_registry.h"
#include "levels/characters/character.h"
#include "levels/characters/character_behaviours.h"
#include "levels/characters/character_manager.h"
#include "levels/characters/character_passengers.h"
#include "levels/characters/character_spawner.h"
#include "levels/flow/level_flow.h"
#include "levels/interaction/effect_flicker.h"
#include "levels/interaction/event_handlers.h"
#include "levels/interaction/interaction_triggers.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_damage_handler.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "levels/lifecycle/main_mission.h"
#include "levels/lifecycle/mission_manager.h"
#include "levels/lifecycle/reward_controller.h"
#include "levels/pedestrians/character_ragdoll.h"
#include "levels/pedestrians/pedestrian.h"
#include "levels/pedestrians/pedestrian_controller.h"
#include "levels/pedestrians/pedestrian_movement.h"
#include "levels/pedestrians/pedestrian_obstacle_detection.h"
#include "levels/pedestrians/pedestrian_path.h"
#include "levels/scenario/base_mini_scenario_handler.h"
#include "levels/scenario/base_scenario_handler.h"
#include "levels/scenario/detect_finish_zone.h"
#include "levels/scenario/fail_detectors.h"
#include "levels/scenario/mini_scenario_actions.h"
#include "levels/scenario/mini_scenario_controller.h"
#include "levels/scenario/scenario_controller.h"
#include "levels/scenario/task_controller.h"
#include "levels/scenario/zone_visual.h"
#include "levels/steps/bulldozer_handler.h"
#include "levels/steps/bus_handler.h"
#include "levels/steps/car_crane_handler.h"
#include "levels/steps/cart_train_handler.h"
#include "levels/steps/coupling_handler.h"
#include "levels/steps/crane_cargo_handler.h"
#include "levels/steps/fire_handler.h"
#include "levels/steps/forklift_cargo_handler.h"
#include "levels/steps/harvester_field.h"
#include "levels/steps/harvester_handler.h"
#include "levels/steps/parking_handler.h"
#include "levels/steps/passenger_stop_handler.h"
#include "levels/steps/rigid_hitch_handler.h"
#include "levels/steps/sorting_cargo_handler.h"
#include "levels/steps/taxi_handler.h"
#include "levels/steps/tow_truck_handler.h"
#include "levels/steps/transfer_car_handler.h"
#include "levels/steps/transfer_cargo_handler.h"
#include "levels/steps/uncoupling_handler.h"
#include "levels/traffic/special_traffic.h"
#include "levels/traffic/traffic_blocker.h"
#include "levels/traffic/traffic_horn.h"
#include "levels/traffic/traffic_light.h"
#include "levels/traffic/traffic_spawner.h"
#include "levels/traffic/traffic_vehicle.h"
#include "levels/world/collectable_controller.h"
#include "levels/world/collectable_item.h"
#include "levels/world/level_props.h"

namespace {

using namespace Game::Scenario;

// The scenario types need no qualification because `Game::Scenario` is opened for the whole file.
// The other groups open their namespaces inside their own function, which keeps short names such
// as `Level` and `Path` from meeting across groups.
void RegisterScenario(TypeRegistry& types) {
    types.AddEnum<ScenarioState>("ScenarioState");
    types.AddEnum<ScenarioHandlerState>("ScenarioHandlerState");
    types.AddComponent<BaseScenarioHandler>("BaseScenarioHandler");
    types.AddComponent<BaseMiniScenarioHandler>("BaseMiniScenarioHandler");
    // Nested in `MiniScenarioController` but registered without that prefix; `ScenarioInfo` and
    // `TaskInfo` below follow the same pattern.
    types.AddRecord<MiniScenarioController::FinishHandlerInfo>("FinishHandlerInfo");
    types.AddComponent<MiniScenarioController>("MiniScenarioController");
    types.AddRecord<ScenarioController::ScenarioInfo>("ScenarioInfo");
    types.AddComponent<ScenarioController>("ScenarioController");
    types.AddComponent<ZoneVisual>("ZoneVisual");
    types.AddComponent<DetectFinishZone>("DetectFinishZone");
    types.AddEnum<TaskType>("TaskType");
    types.AddRecord<TaskController::TaskInfo>("TaskInfo");
    // The task controller is added as an asset, unlike the two scenario controllers above, which
    // are components.
    types.AddAsset<TaskController>("TaskController");
}

// The detectors that live in `Game::FailSystem`, the namespace whose `VehicleOf` the interaction
// triggers use to recognise a vehicle.
void RegisterFailSystem(TypeRegistry& types) {
    using namespace Game::FailSystem;
    types.AddComponent<FailCollider>("FailCollider");
    types.AddComponent<FailTrigger>("FailTrigger");
    types.AddComponent<FallDetector>("FallDetector");
    types.AddComponent<MovingFailDetector>("MovingFailDetector");
}

// One component per kind of step, each next to the enums and records nested in it. A new step
// handler needs its header included above and a line here.
void RegisterSteps(TypeRegistry& types) {
    types.AddComponent<ParkingHandler>("ParkingHandler");
    types.AddComponent<CouplingHandler>("CouplingHandler");
    types.AddComponent<UncouplingHandler>("UncouplingHandler");
    types.AddComponent<CraneCargoHandler>("CraneCargoHandler");
    types.AddComponent<TransferCargoHandler>("TransferCargoHandler");
    types.AddComponent<SortingCargoHandler>("SortingCargoHandler");
    types.AddComponent<CarCraneHandler>("CarCraneHandler");
    types.AddComponent<TowTruckHandler>("TowTruckHandler");
    // The enum is nested in the handler added next, so the bare name `TransferType` says nothing
    // of its owner; `RigidHitchType` below is the same case.
    types.AddEnum<TransferCarHandler::TransferType>("TransferType");
    types.AddComponent<TransferCarHandler>("TransferCarHandler");
    // The forklift's step.
    types.AddRecord<ForkliftCargoHandler::CargoRigidbodyInfo>("CargoRigidbodyInfo");
    types.AddComponent<ForkliftCargoHandler>("ForkliftCargoHandler");
    types.AddEnum<RigidHitchHandler::RigidHitchType>("RigidHitchType");
    types.AddComponent<RigidHitchHandler>("RigidHitchHandler");
    types.AddComponent<FireHandler>("FireHandler");
    using Game::Harvester::CutCornController;
    // The harvester's field types come from `Game::Harvester`, not the scenario namespace: a using
    // declaration shortens `CutCornController`, and `CornItem` is qualified in full.
    types.AddRecord<CutCornController::AutoCompleteData>("AutoCompleteData");
    types.AddComponent<CutCornController>("CutCornController");
    types.AddComponent<Game::Harvester::CornItem>("CornItem");
    types.AddComponent<HarvesterHandler>("HarvesterHandler");
    types.AddComponent<BulldozerHandler>("BulldozerHandler");
    // The passenger steps.
    types.AddComponent<PassengerStopHandler>("PassengerStopHandler");
    types.AddComponent<TaxiHandler>("TaxiHandler");
    types.AddComponent<BusHandler>("BusHandler");
    // The cart train's step.
    types.AddComponent<CartTrainHandler>("CartTrainHandler");
}

void RegisterLifecycle(TypeRegistry& types) {
    using namespace Core::LevelSystem;
    // Level data and its storage are assets, whereas `Level` and `LevelManager` are components
    // that live in a scene. The level flow assets work with the first two only.
    types.AddAsset<LevelData>("LevelData");
    types.AddAsset<LevelDataStorage>("LevelDataStorage");
    types.AddComponent<Level>("Level");
    types.AddComponent<LevelManager>("LevelManager");
    // What the vehicles, the detectors and the screens talk to.
    Provided<Game::Services::PlayingLevel>::Register([]() -> Game::Services::PlayingLevel* {
        // The provider is a function because no level need exist at registration; it looks the
        // level up when it is called. It gives null when there is no manager or no current level,
        // so users of the service must expect that. The passenger provider further down differs:
        // it returns the address of an instance, which cannot be null.
        LevelManager* levels = LevelManager::InstanceIfExist();
        return levels ? levels->CurrentLevel().Get().Get() : nullptr;
    });
    types.AddComponent<LevelTimerHandler>("LevelTimerHandler");
    types.AddComponent<LevelDamageHandler>("LevelDamageHandler");
    using namespace Core::MissionSystem;
    types.AddRecord<MainMission>("MainMission");
    // Used twice: by the mission manager that it is nested in and by `MissionList`, which stores
    // its stages in the same form. A change to this record therefore reaches the designers' assets
    // too.
    types.AddRecord<MissionManager::MissionsProgressInfo>("MissionsProgressInfo");
    types.AddComponent<MissionManager>("MissionManager");
    // The reward types sit directly in `Core`, outside both namespaces opened here, so they are
    // qualified.
    types.AddRecord<Core::RewardController::RewardInfo>("RewardInfo");
    types.AddAsset<Core::RewardController>("RewardController");
}

// The people of the levels.
void RegisterCharacters(TypeRegistry& types) {
    using namespace CharacterSystem;
    // `CharacterSpawner` has a list of these in its `availableTypes` field.
    types.AddEnum<CharacterType>("CharacterType");
    types.AddEnum<IdleAnimationType>("IdleAnimationType");
    types.AddComponent<Character>("Character");
    // An asset although it is reached through `Instance()`: the manager is content, while the
    // characters and their spawners are components in the scene.
    types.AddAsset<CharacterManager>("CharacterManager");
    types.AddComponent<CharacterSpawner>("CharacterSpawner");
    types.AddRecord<RandomChangedAnim>("RandomChangedAnim");
    types.AddRecord<StartOnRandomTime>("StartOnRandomTime");
    // Whom passenger seats are filled with, and how their people walk.
    Provided<Game::Services::PassengerCharacters>::Register(
        []() -> Game::Services::PassengerCharacters* { return &CharacterPassengers::Instance(); });
}

// Vehicles, their paths and spawners, the crash handlers, and the lights and detectors of
// crossings, all from `Game::Traffic`.
void RegisterTraffic(TypeRegistry& types) {
    using namespace Game::Traffic;
    types.AddEnum<TrafficVehicleType>("TrafficVehicleType");
    types.AddComponent<TrafficFollowerPoint>("TrafficFollowerPoint");
    types.AddComponent<CrashDetectCollider>("CrashDetectCollider");
    types.AddComponent<BaseCrashHandler>("BaseCrashHandler");
    // A record nested in `BaseTrafficVehicle`, added just before it; the car and rail vehicles
    // follow as components of their own.
    types.AddRecord<BaseTrafficVehicle::VehicleFrame>("VehicleFrame");
    types.AddComponent<BaseTrafficVehicle>("BaseTrafficVehicle");
    types.AddComponent<CarTrafficVehicle>("CarTrafficVehicle");
    types.AddComponent<RailTrafficVehicle>("RailTrafficVehicle");
    // The traffic route has a name distinct from the pedestrians' route, which is registered as
    // plain `Path`.
    types.AddComponent<TrafficPath>("TrafficPath");
    types.AddAsset<TrafficManager>("TrafficManager");
    types.AddRecord<TrafficSpawner::CustomTrafficInfo>("CustomTrafficInfo");
    types.AddComponent<TrafficSpawner>("TrafficSpawner");
    types.AddComponent<FailLevelCrashHandler>("FailLevelCrashHandler");
    types.AddComponent<TrafficController>("TrafficController");
    types.AddComponent<SingleTrafficHandler>("SingleTrafficHandler");
    types.AddComponent<SpecialTrafficController>("SpecialTrafficController");
    types.AddComponent<ChaseTrafficHandler>("ChaseTrafficHandler");
    types.AddComponent<TrafficBlocker>("TrafficBlocker");
    types.AddComponent<TrafficBlockerDetector>("TrafficBlockerDetector");
    // Lights and the detectors of crossings.
    types.AddComponent<TrafficLightObject>("TrafficLightObject");
    // Both records are nested in `TrafficLightSwitcher`, added after them.
    types.AddRecord<TrafficLightSwitcher::TrafficLightInfo>("TrafficLightInfo");
    types.AddRecord<TrafficLightSwitcher::SwitcherInfo>("SwitcherInfo");
    types.AddComponent<TrafficLightSwitcher>("TrafficLightSwitcher");
    types.AddComponent<TrafficAreaDetector>("TrafficAreaDetector");
    types.AddComponent<TrafficHorn>("TrafficHorn");
}

void RegisterCollectables(TypeRegistry& types) {
    // The three types are qualified in place, as `Core` itself is not opened here. The controller
    // is an asset, the item and the handler are components.
    types.AddAsset<Core::CollectableController>("CollectableController");
    types.AddComponent<Core::CollectableItem>("CollectableItem");
    types.AddComponent<Core::CollectableHandler>("CollectableHandler");
}

// The designers' assets for planning the order of levels.
void RegisterLevelFlow(TypeRegistry& types) {
    using namespace Core::LevelSystem;
    // `LevelFlow` is abstract and no asset can be just that, yet it is registered: the list and
    // mission flows inherit its description, and `LevelFinder` refers to flows through this base.
    types.AddAsset<LevelFlow>("LevelFlow");
    types.AddAsset<LevelList>("LevelList");
    types.AddAsset<MissionList>("MissionList");
    types.AddAsset<LevelFinder>("LevelFinder");
    // The registered name departs from the C++ one, since a bare `VehicleInfo` would not tell that
    // it belongs to the flow builder. The string has to be looked up as written here.
    types.AddRecord<LevelFlowBuilder::VehicleInfo>("LevelFlowVehicleInfo");
    types.AddAsset<LevelFlowBuilder>("LevelFlowBuilder");
}

// The actions of mini-scenarios, and the props designers place.
void RegisterMiniScenarioActions(TypeRegistry& types) {
    types.AddComponent<CameraFollowHandler>("CameraFollowHandler");
    types.AddComponent<ChangeCameraHandler>("ChangeCameraHandler");
    // Two handlers each nest a record called `FreezeInfo`. This one keeps the name and the vehicle
    // handler's is registered as `FreezeVehicleInfo`; giving both the same string would leave the
    // name ambiguous.
    types.AddRecord<FreezeObjectsHandler::FreezeInfo>("FreezeInfo");
    types.AddComponent<FreezeObjectsHandler>("FreezeObjectsHandler");
    types.AddRecord<FreezeVehicleHandler::FreezeInfo>("FreezeVehicleInfo");
    types.AddComponent<FreezeVehicleHandler>("FreezeVehicleHandler");
    types.AddComponent<VeltweenHandler>("VeltweenHandler");
    // Registered as `EffectStopBehavior`, not under its C++ name `StopBehavior`.
    types.AddEnum<PauseFXHandler::StopBehavior>("EffectStopBehavior");
    types.AddComponent<PauseFXHandler>("PauseFXHandler");
    types.AddRecord<ReplacerHandler::ReplaceInfo>("ReplaceInfo");
    types.AddComponent<ReplacerHandler>("ReplacerHandler");
    types.AddComponent<StartSpecialTrafficHandler>("StartSpecialTrafficHandler");
    types.AddComponent<StartTrafficHandler>("StartTrafficHandler");
    types.AddComponent<SwitchBehavioursHandler>("SwitchBehavioursHandler");
    types.AddComponent<SwitchCollidersHandler>("SwitchCollidersHandler");
    types.AddComponent<SwitchObjectsHandler>("SwitchObjectsHandler");
    // The two props come from `Game::World` and are not scenario actions, hence the qualification.
    types.AddComponent<Game::World::Compass>("Compass");
    types.AddComponent<Game::World::ConveyorBelt>("ConveyorBelt");
}

// The scene's scripted reactions: objects that show a state, the zones that set them, one-shot events, blinkers.
void RegisterInteraction(TypeRegistry& types) {
    using namespace Game::Interaction;
    // Shared by `StateInfo`, which describes how a state looks, and by the trigger's `ObjectInfo`,
    // which says what state to set.
    types.AddEnum<InteractionObjectState>("InteractionObjectState");
    types.AddRecord<InteractionObject::StateInfo>("StateInfo");
    types.AddComponent<InteractionObject>("InteractionObject");
    // `ObjectInfo` and `EventInfo` are the list entries of the two triggers. Their registered
    // names are very general, so another record with such a nested name would need a different
    // string.
    types.AddRecord<InteractionTrigger::ObjectInfo>("ObjectInfo");
    types.AddComponent<InteractionTrigger>("InteractionTrigger");
    types.AddRecord<EventTrigger::EventInfo>("EventInfo");
    types.AddComponent<EventTrigger>("EventTrigger");
    // Abstract, like `LevelFlow`: it is here because the handlers below inherit its description
    // and `EventTrigger` refers to them through this type.
    types.AddComponent<EventHandlerBase>("EventHandlerBase");
    types.AddComponent<PlayFxEventHandler>("PlayFxEventHandler");
    types.AddComponent<TweenEventHandler>("TweenEventHandler");
    types.AddComponent<TurnOnTowItem>("TurnOnTowItem");
    types.AddComponent<UnFreezeEventHandler>("UnFreezeEventHandler");
    // The two flickers are separate components with no common base beyond `Component`, so each
    // needs its own line.
    types.AddComponent<EffectFlicker>("EffectFlicker");
    types.AddComponent<EffectFlicker2>("EffectFlicker2");
}

// People who walk their routes and fall when struck.
void RegisterPedestrians(TypeRegistry& types) {
    using namespace Game::Pedestrians;
    types.AddComponent<CharacterRagdoll>("CharacterRagdoll");
    // The enum and the command record are nested in `Path`, the pedestrians' route.
    types.AddEnum<Path::PathType>("PathType");
    types.AddRecord<Path::PedestrianCommand>("PedestrianCommand");
    types.AddComponent<Path>("Path");
    types.AddComponent<PedestrianMovement>("PedestrianMovement");
    types.AddComponent<PedestrianObstacleDetection>("PedestrianObstacleDetection");
    types.AddComponent<Pedestrian>("Pedestrian");
    types.AddComponent<PedestrianController>("PedestrianController");
}

}  // namespace

// The only function here visible outside the file; the groups sit in an unnamed namespace, so a
// group that is not called from this list registers nothing. The calls for the lifecycle and the
// characters also install the service providers, so dropping either takes away a service as well
// as types.
void RegisterLevelTypes(TypeRegistry& types) {
    RegisterScenario(types);
    RegisterSteps(types);
    RegisterFailSystem(types);
    RegisterLifecycle(types);
    RegisterCharacters(types);
    RegisterTraffic(types);
    RegisterCollectables(types);
    RegisterLevelFlow(types);
    RegisterMiniScenarioActions(types);
    RegisterInteraction(types);
    RegisterPedestrians(types);
}
