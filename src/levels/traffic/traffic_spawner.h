// Ambient traffic: a spawner at the start of a graph of path pieces makes vehicles of one kind from the traffic
// templates, sends each down a random chain of pieces and removes it at the chain's end. Three rules keep the road from
// clogging: a cap on live vehicles, a gap the last one must have left, and a pause while too many of them wait. It may
// also drive vehicles placed in the scene by hand, and pre-run its traffic so that the road is busy when the level
// opens. Crashes go to its crash handler; the level's traffic controller starts the spawners and tells the scenario
// of a crash that fails the level.
//
// All randomness comes from the world's generator. Graphs that loop back and pre-runs that could never end are the
// designer's errors: they are reported when the level is made, and chains stop before a piece comes round again.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/values/min_max.h"
#include "levels/traffic/traffic_vehicle.h"

class ScenePath;
class Template;

namespace Game::Traffic {

/// One piece of a road's path graph and the pieces that may follow it.
class TrafficPath final : public Component {
public:
    static void Describe(Fields<TrafficPath>& fields);

    Ref<ScenePath> path;
    std::vector<Ref<TrafficPath>> availablePaths;

    ScenePath* Path() const { return path.Get(); }
    /// A random successor, or none at the end of a road.
    TrafficPath* GetRandomAvailablePath() const;

protected:
    void OnCreate() override;
};

/// The templates of every kind of traffic vehicle: content/settings/traffic_manager.
class TrafficManager final : public AssetSingleton<TrafficManager> {
public:
    static void Describe(Fields<TrafficManager>& fields);

    std::vector<Ref<Template>> trafficVehicles;

    /// A random template of this kind; false when there is none.
    bool TryGetVehicle(TrafficVehicleType type, const Template*& vehicle) const;
    BaseTrafficVehicle* SpawnTrafficVehicle(const Template& vehicle, SceneObject& parent, const Vec3& position,
                                            const Quat& rotation) const;
    BaseTrafficVehicle* SpawnTrafficVehicle(const Template& vehicle, SceneObject& parent) const;
};

class TrafficSpawner final : public Component {
public:
    /// A vehicle placed in the scene that the spawner drives, along its own pieces or a random chain.
    struct CustomTrafficInfo {
        static void Describe(Fields<CustomTrafficInfo>& fields);
        Ref<BaseTrafficVehicle> vehicle;
        std::vector<Ref<TrafficPath>> trafficPaths;
    };

    /// Most pieces a chain takes, whatever the graph.
    static constexpr int MaxChainPieces = 64;
    /// Most vehicles a pre-run places.
    static constexpr int MaxPreRunVehicles = 256;

    static void Describe(Fields<TrafficSpawner>& fields);

    Ref<TrafficPath> startPath;
    TrafficVehicleType spawnedTrafficVehicleType = TrafficVehicleType::None;
    float delayBeforeFirstSpawn = 0;  // s
    float delayBetweenSpawn = 0;      // s
    float delayDispersion = 0;        // s
    int maxSpawnedVehiclesCount = 0;  // 0 or less: no cap
    float spawnerRange = 10;          // m
    Ref<BaseCrashHandler> crashHandler;
    std::vector<CustomTrafficInfo> customTrafficInfos;
    float emulatedTime = 0;  // s of pre-run
    MinMaxFloat emulatedSpeed;
    bool startCustomTrafficOnAwake = true;
    bool disableSpawn = false;
    bool setMaxSpeedForCustomTraffic = true;
    float vehicleSpeedModifier = 1;
    bool overrideStopCarCount = false;
    int stopCarCount = 0;

    void Initialize();
    void StartSpawn();
    void StopSpawn();
    void StopSpawnedTraffic();
    void StartCustomTraffic();
    Event<>& OnDetectCrash() { return _onDetectCrash; }
    /// The live vehicles, in the order they came.
    std::vector<BaseTrafficVehicle*> SpawnedTraffic() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct SpawnInfo {
        Subscription timer;
        Vec3 spawnPoint{0};
        Quat spawnRotation = NoRotation;
        Ref<BaseTrafficVehicle> lastTrafficVehicle;
    };

    float GetSpawnDelay() const;
    void StartTimer(float time);
    void SpawnVehicle(float emulateTime);
    TrafficChain GetTrafficPath(const TrafficPath& start) const;
    void PrepareVehicleToMove(BaseTrafficVehicle& vehicle, const TrafficChain& chain, float emulateTime);
    bool IsMaxVehicleCountReached();
    bool IsAvailableSpawn();
    bool IsLastVehicleInSpawnRange() const;
    bool IsMaxVehicleStopCountReached() const;
    void RemoveVehicle(BaseTrafficVehicle& vehicle);
    void ReportDesignErrors() const;

    std::vector<Ref<BaseTrafficVehicle>> _spawnerTraffic;
    SpawnInfo _spawnInfo;
    float _waitTimer = 0;
    bool _hasReachedMaxSpawnedCount = false;
    bool _initialize = false;
    Subscription _waitSpawnDisposable;
    Event<> _onDetectCrash;
};

/// Tells the spawner that a tram or a train was hit: it stops, its traffic brakes, and the level fails.
class FailLevelCrashHandler final : public BaseCrashHandler {
public:
    static void Describe(Fields<FailLevelCrashHandler>& fields);
    void Handle(TrafficSpawner& spawner, BaseTrafficVehicle& crashedVehicle) override;
};

/// The level's traffic: starts the listed spawners and passes their crash signal on.
class TrafficController final : public Component {
public:
    static void Describe(Fields<TrafficController>& fields);

    std::vector<Ref<TrafficSpawner>> trafficSpawners;

    void StartSpawnTraffic();
    void StartSpawnTargetTraffic(TrafficSpawner& spawner);
    Event<>& OnDetectCrash() { return _onDetectCrash; }

private:
    void DetectCrashOnSpawner() { _onDetectCrash.Raise(); }

    Event<> _onDetectCrash;
};

/// How far along the chain a point lies: on the piece nearest to it, plus the pieces before that one.
float DistanceAlongChain(const TrafficChain& chain, const Vec3& position);
float ChainLength(const TrafficChain& chain);

}  // namespace Game::Traffic
