/*
 * Builds random chains of path pieces and feeds vehicles onto them one timer at a time.
 * SpawnVehicle makes a vehicle, PrepareVehicleToMove hooks up its events and StartMovement raises
 * the event that arms the timer for the next one. When the live cap stops that cycle, a vehicle
 * finishing its path starts it again. Initialize has to run before StartSpawn, since the pre-run
 * places vehicles at once from the stored spawn point. A crash travels from the vehicle to the
 * crash handler, then through the spawner's event to the controller.
 */
#include "levels/traffic/traffic_spawner.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/path/scene_path.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/shell/game_settings.h"

namespace Game::Traffic {

// ---- paths

void TrafficPath::Describe(Fields<TrafficPath>& fields) {
    fields.Inherit<Component>();
    fields.Optional("path", &TrafficPath::path);
    fields.Optional("availablePaths", &TrafficPath::availablePaths);
}

void TrafficPath::OnCreate() {
    const ScenePath* piece = path.Get();
    if (!piece || piece->Length() <= 0)
        Log::Error("{} has no path with length; traffic cannot drive it", Host().Path());
}

TrafficPath* TrafficPath::GetRandomAvailablePath() const {
    if (availablePaths.empty()) return nullptr;
    // The result indexes the list unchecked, so this relies on Range leaving out its upper end. A
    // piece listed twice is twice as likely to be picked.
    const int index = World::Current().GetRandom().Range(0, static_cast<int>(availablePaths.size()));
    return availablePaths[size_t(index)].Get();
}

// Pieces that are gone count as 0, as they do in DistanceAlongChain.
float ChainLength(const TrafficChain& chain) {
    float length = 0;
    for (const Ref<ScenePath>& piece : chain)
        if (const ScenePath* found = piece.Get()) length += found->Length();
    return length;
}

// With pieces of 30, 50 and 20 m and a point nearest to the second, at 0.4 of its length, the
// result is 30 + 0.4 * 50 = 50 m. An empty chain, or one whose pieces are all gone, gives 0.
float DistanceAlongChain(const TrafficChain& chain, const Vec3& position) {
    size_t nearest = 0;
    // Negative means no piece found yet, so the first live piece is taken whatever its distance.
    float best = -1;
    for (size_t i = 0; i < chain.size(); ++i) {
        const ScenePath* piece = chain[i].Get();
        if (!piece) continue;
        const float distance = glm::distance(piece->ClosestPoint(position), position);
        // On a tie the earlier piece wins, as at the joint where one piece ends and the next
        // begins.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (best < 0) return 0;
    float before = 0;
    for (size_t i = 0; i < nearest; ++i)
        if (const ScenePath* piece = chain[i].Get()) before += piece->Length();
    // The nearest piece is known to be live here, because best is set only from a live one.
    return before + chain[nearest]->ClosestTime(position) * chain[nearest]->Length();
}

// ---- manager

void TrafficManager::Describe(Fields<TrafficManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("trafficVehicles", &TrafficManager::trafficVehicles);
}

// Collects the matching templates first so that each entry has the same chance. On failure the out
// parameter is null, never left as it was.
bool TrafficManager::TryGetVehicle(TrafficVehicleType type, const Template*& vehicle) const {
    std::vector<const Template*> matching;
    for (const Ref<Template>& candidate : trafficVehicles) {
        const Template* found = candidate.Get();
        const BaseTrafficVehicle* traffic = found ? found->Root().Find<BaseTrafficVehicle>() : nullptr;
        if (traffic && traffic->Type() == type) matching.push_back(found);
    }
    vehicle = nullptr;
    if (matching.empty()) return false;
    vehicle = matching[size_t(World::Current().GetRandom().Range(0, static_cast<int>(matching.size())))];
    return true;
}

BaseTrafficVehicle* TrafficManager::SpawnTrafficVehicle(const Template& vehicle, SceneObject& parent,
                                                        const Vec3& position, const Quat& rotation) const {
    SceneObject& made = parent.GetWorld().Instantiate(vehicle.Root(), &parent, Pose{position, rotation});
    return made.Find<BaseTrafficVehicle>();
}

BaseTrafficVehicle* TrafficManager::SpawnTrafficVehicle(const Template& vehicle, SceneObject& parent) const {
    return SpawnTrafficVehicle(vehicle, parent, parent.Position(), parent.Rotation());
}

// ---- spawner

void TrafficSpawner::CustomTrafficInfo::Describe(Fields<CustomTrafficInfo>& fields) {
    fields.Optional("vehicle", &CustomTrafficInfo::vehicle);
    fields.Optional("trafficPaths", &CustomTrafficInfo::trafficPaths);
}

void TrafficSpawner::Describe(Fields<TrafficSpawner>& fields) {
    fields.Inherit<Component>();
    fields.Optional("startPath", &TrafficSpawner::startPath);
    fields.Optional("spawnedTrafficVehicleType", &TrafficSpawner::spawnedTrafficVehicleType);
    fields.Optional("delayBeforeFirstSpawn", &TrafficSpawner::delayBeforeFirstSpawn);
    fields.Optional("delayBetweenSpawn", &TrafficSpawner::delayBetweenSpawn);
    fields.Optional("delayDispersion", &TrafficSpawner::delayDispersion);
    fields.Optional("maxSpawnedVehiclesCount", &TrafficSpawner::maxSpawnedVehiclesCount);
    fields.Optional("spawnerRange", &TrafficSpawner::spawnerRange);
    fields.Optional("crashHandler", &TrafficSpawner::crashHandler);
    fields.Optional("customTrafficInfos", &TrafficSpawner::customTrafficInfos);
    fields.Optional("emulatedTime", &TrafficSpawner::emulatedTime);
    fields.Optional("emulatedSpeed", &TrafficSpawner::emulatedSpeed);
    fields.Optional("startCustomTrafficOnAwake", &TrafficSpawner::startCustomTrafficOnAwake);
    fields.Optional("disableSpawn", &TrafficSpawner::disableSpawn);
    fields.Optional("setMaxSpeedForCustomTraffic", &TrafficSpawner::setMaxSpeedForCustomTraffic);
    fields.Optional("vehicleSpeedModifier", &TrafficSpawner::vehicleSpeedModifier);
    fields.Optional("overrideStopCarCount", &TrafficSpawner::overrideStopCarCount);
    fields.Optional("stopCarCount", &TrafficSpawner::stopCarCount);
}

// Only logs; the spawner still runs. The bounds in StartSpawn and GetTrafficPath are what keep
// such a setup from going on for ever.
void TrafficSpawner::ReportDesignErrors() const {
    const std::string where = Host().Path();
    if (!startPath) Log::Error("{} has no startPath; it spawns nothing", where);
    // The sum is the longest delay that can be drawn. At 0 or less, GetSpawnDelay clamps each draw
    // to 0 and the pre-run's clock would never advance.
    if (!disableSpawn && emulatedTime > 0 && delayBetweenSpawn + delayDispersion <= 0)
        Log::Error("{} pre-runs {} s with spawn delays of 0; the pre-run places at most {} vehicles", where,
                   emulatedTime, MaxPreRunVehicles);
    // A graph that leads back to a piece it passed would build chains without end.
    std::vector<const TrafficPath*> trail;
    // Walks depth first, with the trail holding only the route to the current piece. Branches that
    // meet again are fine: A to B to D and A to C to D pass, while A to B to A is reported. The
    // first loop found ends the whole walk, so there is one report.
    const auto visit = [&](const auto& self, const TrafficPath* piece) -> bool {
        if (std::find(trail.begin(), trail.end(), piece) != trail.end()) {
            Log::Error("{}: the path graph leads back to {}; chains stop before a piece comes round again", where,
                       piece->Host().Path());
            return false;
        }
        // Deeper than any chain can go, so what follows on this route is not looked at.
        if (trail.size() >= size_t(MaxChainPieces)) return true;
        trail.push_back(piece);
        for (const Ref<TrafficPath>& next : piece->availablePaths)
            if (const TrafficPath* found = next.Get(); found && !self(self, found)) return false;
        trail.pop_back();
        return true;
    };
    if (const TrafficPath* start = startPath.Get()) visit(visit, start);
}

void TrafficSpawner::Initialize() {
    // Runs once, whoever comes first: OnCreate for a spawner with placed vehicles, or the
    // controller. Without a start path the spawn point stays at zero.
    if (std::exchange(_initialize, true)) return;
    if (const TrafficPath* start = startPath.Get())
        if (const ScenePath* piece = start->Path()) {
            _spawnInfo.spawnPoint = piece->Start();
            _spawnInfo.spawnRotation = piece->RotationAt(0);
        }
}

// Prepares the hand-placed vehicles but does not start them; StartCustomTraffic does that. They
// join the same list as spawned ones, so they count towards the cap and the waiting limit.
void TrafficSpawner::OnCreate() {
    ReportDesignErrors();
    if (customTrafficInfos.empty()) return;
    Initialize();
    for (const CustomTrafficInfo& info : customTrafficInfos) {
        // One destroyed before the level starts is left out.
        BaseTrafficVehicle* vehicle = info.vehicle.Get();
        if (!vehicle || vehicle->IsDestroying()) continue;
        // Has to come before anything that asks for the maximum speed, because the vehicle draws
        // that once, with the modifier in it, and keeps it.
        vehicle->SetSpeedModifier(vehicleSpeedModifier);
        _spawnerTraffic.emplace_back(vehicle);
        TrafficChain chain;
        if (info.trafficPaths.empty()) {
            if (const TrafficPath* start = startPath.Get()) chain = GetTrafficPath(*start);
        } else {
            // An entry without a scene path is left out, so the chain holds only pieces that were
            // there at creation.
            for (const Ref<TrafficPath>& piece : info.trafficPaths)
                if (piece && piece->Path()) chain.emplace_back(piece->Path());
        }
        // Finds where along its chain the vehicle was placed. This must precede
        // PrepareVehicleToMove, which puts the frames at the travelled distance and, with a
        // pre-run time of 0, leaves that distance alone.
        vehicle->SetTraveledDistance(DistanceAlongChain(chain, vehicle->Host().Position()),
                                     setMaxSpeedForCustomTraffic);
        PrepareVehicleToMove(*vehicle, chain, 0);
        // The last one listed becomes the vehicle whose gap the first timed spawn checks.
        _spawnInfo.lastTrafficVehicle = vehicle;
    }
}

void TrafficSpawner::OnStart() {
    if (startCustomTrafficOnAwake && !customTrafficInfos.empty()) StartCustomTraffic();
}

// Returns a fresh list, so callers may stop or destroy vehicles while they go through it.
std::vector<BaseTrafficVehicle*> TrafficSpawner::SpawnedTraffic() const {
    std::vector<BaseTrafficVehicle*> live;
    for (const Ref<BaseTrafficVehicle>& vehicle : _spawnerTraffic)
        if (BaseTrafficVehicle* found = vehicle.Get(); found && !found->IsDestroying()) live.push_back(found);
    return live;
}

// A delay of 5 with a dispersion of 2 gives 3 to 7 s. With 1 and 3 the draw runs from -2 to 4, and
// the negative part becomes 0.
float TrafficSpawner::GetSpawnDelay() const {
    return std::max(
        0.0f, GetWorld().GetRandom().Range(delayBetweenSpawn - delayDispersion, delayBetweenSpawn + delayDispersion));
}

void TrafficSpawner::StartTimer(float time) {
    // At most one spawn is pending: a new timer replaces the old one. Cancelling comes before the
    // disableSpawn test, so a spawner switched off keeps no timer.
    _spawnInfo.timer.Cancel();
    if (disableSpawn) return;
    _spawnInfo.timer = After(time, [this] { SpawnVehicle(0); });
}

// With 20 s of pre-run, a first delay of 5 and steady delays of 6, vehicles are placed as if they
// had driven 15, 9 and 3 s. The next delay of 6 outlasts the 3 s left, so the first timed spawn
// comes after the other 3 s.
void TrafficSpawner::StartSpawn() {
    if (disableSpawn) return;
    float firstDelay;
    if (emulatedTime == 0) {
        // Vehicles placed by hand stand in for the first spawn, so the usual gap applies instead
        // of the opening delay.
        firstDelay = customTrafficInfos.empty() ? delayBeforeFirstSpawn : GetSpawnDelay();
    } else {
        float t = emulatedTime - delayBeforeFirstSpawn;
        // Covers a pre-run shorter than the opening delay: 3 s against 5 leaves 2 s to wait and
        // places nothing.
        firstDelay = -t;
        for (int placed = 0; t > 0; ++placed) {
            SpawnVehicle(t);
            const float d = GetSpawnDelay();
            // Delays of 0 would place vehicles on one spot for ever: the pre-run stops at its bound.
            if (t < d || placed + 1 >= MaxPreRunVehicles) {
                // When the bound ended the loop, t may still exceed d; the wait is then 0 rather
                // than negative.
                firstDelay = std::max(d - t, 0.0f);
                break;
            }
            t -= d;
        }
    }
    StartTimer(firstDelay);
}

void TrafficSpawner::StopSpawn() {
    _spawnInfo.timer.Cancel();
}

void TrafficSpawner::StopSpawnedTraffic() {
    for (BaseTrafficVehicle* vehicle : SpawnedTraffic()) vehicle->StopMovement();
}

// Switches all of them on before the first one starts. The second loop asks again, because a
// vehicle may have begun to be destroyed in between.
void TrafficSpawner::StartCustomTraffic() {
    std::vector<BaseTrafficVehicle*> vehicles;
    for (const CustomTrafficInfo& info : customTrafficInfos)
        if (BaseTrafficVehicle* vehicle = info.vehicle.Get(); vehicle && !vehicle->IsDestroying()) {
            vehicle->Host().SetActive(true);
            vehicles.push_back(vehicle);
        }
    for (BaseTrafficVehicle* vehicle : vehicles)
        if (!vehicle->IsDestroying()) vehicle->StartMovement();
}

// Takes the time a pre-run vehicle is to have driven, or 0 for a spawn in real time. A full road
// returns without arming a timer; the finish listener in PrepareVehicleToMove takes over from
// there.
void TrafficSpawner::SpawnVehicle(float emulateTime) {
    if (disableSpawn || IsMaxVehicleCountReached()) return;
    // The pre-run skips this check, since it moves its vehicles down the road. With no last
    // vehicle, or one that is gone, there is no gap to keep.
    if (emulateTime == 0 && _spawnInfo.lastTrafficVehicle && !IsAvailableSpawn()) return;
    const Template* original = nullptr;
    if (!TrafficManager::Instance().TryGetVehicle(spawnedTrafficVehicleType, original)) return;
    const TrafficPath* start = startPath.Get();
    if (!start) return;
    BaseTrafficVehicle* vehicle = TrafficManager::Instance().SpawnTrafficVehicle(
        *original, Host(), _spawnInfo.spawnPoint, _spawnInfo.spawnRotation);
    if (!vehicle) return;
    _spawnInfo.lastTrafficVehicle = vehicle;
    vehicle->SetSpeedModifier(vehicleSpeedModifier);
    _spawnerTraffic.emplace_back(vehicle);
    // PrepareVehicleToMove may take the vehicle off the list and destroy it. It is started only if
    // the reference still holds and the list still has it.
    const Ref<BaseTrafficVehicle> spawned(vehicle);
    PrepareVehicleToMove(*vehicle, GetTrafficPath(*start), emulateTime);
    if (spawned && std::find(_spawnerTraffic.begin(), _spawnerTraffic.end(), spawned) != _spawnerTraffic.end())
        vehicle->StartMovement();
}

// Follows random successors until a road ends, a piece repeats or the chain is full. A piece
// without a scene path is passed through without adding to the chain.
TrafficChain TrafficSpawner::GetTrafficPath(const TrafficPath& start) const {
    TrafficChain chain;
    std::vector<const TrafficPath*> passed;
    for (const TrafficPath* piece = &start; piece && static_cast<int>(chain.size()) < MaxChainPieces;
         piece = piece->GetRandomAvailablePath()) {
        // A graph that loops (reported at load) ends the chain before the piece comes round again.
        if (std::find(passed.begin(), passed.end(), piece) != passed.end()) break;
        passed.push_back(piece);
        if (piece->Path()) chain.emplace_back(piece->Path());
    }
    return chain;
}

void TrafficSpawner::RemoveVehicle(BaseTrafficVehicle& vehicle) {
    std::erase_if(_spawnerTraffic,
                  [&](const Ref<BaseTrafficVehicle>& live) { return !live || live.Get() == &vehicle; });
}

// Wires one vehicle to its chain and to the spawner, for placed, pre-run and timed vehicles alike.
// The follower points need their chain and the vehicle its distance before PrepareToMove places
// the frames, so that call comes last.
void TrafficSpawner::PrepareVehicleToMove(BaseTrafficVehicle& vehicle, const TrafficChain& chain, float emulateTime) {
    const float length = ChainLength(chain);
    // On a 200 m chain at 15 m/s, a pre-run of 20 s gives 300 m and the vehicle is dropped; 10 s
    // gives 150 m and it stays. With a time of 0 this never holds.
    if (length < vehicle.VehicleMaxSpeed() * emulateTime) {
        // It would already have left the road.
        RemoveVehicle(vehicle);
        GetWorld().Destroy(&vehicle.Host());
        return;
    }
    vehicle.Initialize(chain, length, false);
    // The distance comes from a speed drawn out of emulatedSpeed; the vehicle then rolls at its
    // own maximum.
    if (emulateTime != 0) vehicle.SetTraveledDistance(emulatedSpeed.Random() * emulateTime, true);
    // Each vehicle's first start schedules the next spawn.
    Listen(vehicle.OnStartMovement(), [this, &vehicle, realTime = emulateTime == 0] {
        vehicle.OnStartMovement().RemoveAll();
        // Pre-run vehicles arm nothing, because StartSpawn sets the timer itself once they are all
        // placed. Placed vehicles do arm it when they start.
        if (realTime) StartTimer(GetSpawnDelay());
    });
    Listen(vehicle.OnFinishPath(), [this](BaseTrafficVehicle& finished) {
        RemoveVehicle(finished);
        finished.OnFinishPath().RemoveAll();
        GetWorld().Destroy(&finished.Host());
        // The cap had stopped the spawn cycle, and this departure makes room. Time already waited
        // counts towards the delay: a draw of 6 after 4 s leaves 2, after 10 s leaves 0.
        if (_hasReachedMaxSpawnedCount) {
            _hasReachedMaxSpawnedCount = false;
            _waitSpawnDisposable.Cancel();
            const float d = GetSpawnDelay();
            const float w = std::exchange(_waitTimer, 0.0f);
            StartTimer(Clamp(d - w, 0.0f, d));
        }
    });
    Listen(vehicle.OnDetectCrash(), [this](BaseTrafficVehicle& crashed) {
        if (BaseCrashHandler* handler = crashHandler.Get()) handler->Handle(*this, crashed);
    });
    vehicle.PrepareToMove(false);
}

// More than a question: at the cap it notes that spawning has stopped and begins to add up the
// waiting time that the finish listener uses.
bool TrafficSpawner::IsMaxVehicleCountReached() {
    if (maxSpawnedVehiclesCount <= 0 || static_cast<int>(SpawnedTraffic().size()) < maxSpawnedVehiclesCount)
        return false;
    _hasReachedMaxSpawnedCount = true;
    _waitSpawnDisposable = EveryFrame([this] { _waitTimer += GetWorld().Time().deltaTime; });
    return true;
}

// Measures in a straight line from the spawn point to the vehicle's tail. With a range of 10, a
// tail 8 m away still blocks, and a long vehicle blocks until its end is clear.
bool TrafficSpawner::IsLastVehicleInSpawnRange() const {
    BaseTrafficVehicle* last = _spawnInfo.lastTrafficVehicle.Get();
    return last && !last->IsDestroying() && glm::distance(last->BackPosition(), _spawnInfo.spawnPoint) < spawnerRange;
}

bool TrafficSpawner::IsMaxVehicleStopCountReached() const {
    const int threshold = overrideStopCarCount
                              ? stopCarCount
                              : Core::GameSettings::Instance().CurrentGeneralData().requiredStoppedCarToPauseSpawner;
    // A threshold of 0 or less switches this pause off.
    if (threshold <= 0) return false;
    int waiting = 0;
    for (const BaseTrafficVehicle* vehicle : SpawnedTraffic())
        waiting += vehicle->CurrentState() == BaseTrafficVehicle::VehicleState::Waiting;
    return waiting >= threshold;
}

// A refusal also arms a retry in 0.1 s, which keeps the spawn cycle alive while the road is
// blocked.
bool TrafficSpawner::IsAvailableSpawn() {
    if (!IsLastVehicleInSpawnRange() && !IsMaxVehicleStopCountReached()) return true;
    StartTimer(0.1f);
    return false;
}

// ---- crash handler and controller

void FailLevelCrashHandler::Describe(Fields<FailLevelCrashHandler>& fields) {
    fields.Inherit<BaseCrashHandler>();
}

// Clears the vehicle's crash listeners first, so one vehicle reports at most one crash here. For
// other kinds that is all, and traffic goes on.
void FailLevelCrashHandler::Handle(TrafficSpawner& spawner, BaseTrafficVehicle& crashedVehicle) {
    crashedVehicle.OnDetectCrash().RemoveAll();
    const TrafficVehicleType type = crashedVehicle.Type();
    if (type != TrafficVehicleType::Tram && type != TrafficVehicleType::Train) return;
    // The timer goes before the brakes and the signal, so no pending spawn adds a vehicle to the
    // stopped traffic.
    spawner.StopSpawn();
    spawner.StopSpawnedTraffic();
    spawner.OnDetectCrash().Raise();
}

void TrafficController::Describe(Fields<TrafficController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("trafficSpawners", &TrafficController::trafficSpawners);
}

void TrafficController::StartSpawnTraffic() {
    for (const Ref<TrafficSpawner>& listed : trafficSpawners) {
        TrafficSpawner* spawner = listed.Get();
        if (!spawner) continue;
        spawner->Initialize();
        spawner->StartSpawn();
        Listen(spawner->OnDetectCrash(), [this] { DetectCrashOnSpawner(); });
    }
}

void TrafficController::StartSpawnTargetTraffic(TrafficSpawner& spawner) {
    spawner.Initialize();
    spawner.StartSpawn();
}

}  // namespace Game::Traffic
