/*
 * Turns the running game into one outcome per attempt at a level. Watch is polled every frame: it
 * starts an attempt through Begin, which notes the clock, star total and processor time, and
 * closes it through End, which reports the differences from those notes. `_level` is the level
 * under watch, while `_settled` is one already decided, ignored for as long as it stays up. Forget
 * drops the attempt without reporting it.
 */
#include "referee.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "economy/progress/unlock_vehicle_controller.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/save_system/statistics.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_controller.h"

namespace {

// Each byte is xored in and then multiplied, so the order of the Add calls matters as much as the
// values.
class Fnv {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) _hash = (_hash ^ bytes[i]) * 1099511628211ull;
    }
    // Takes the float's bytes, not its value: 0.0 and -0.0 hash differently, and the smallest
    // drift in a pose shows.
    void Add(float value) { Add(&value, sizeof value); }
    uint64_t Get() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

// Parents go before children, in scene order. An object without a body adds nothing itself, but
// its children are still visited.
void HashBodies(const SceneObject& object, Fnv& hash) {
    if (object.Find<Body>()) {
        const Vec3 at = object.Position();
        const Quat turn = object.Rotation();
        for (float value : {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z}) hash.Add(value);
    }
    for (const SceneObject* child : object.Children()) HashBodies(*child, hash);
}

}  // namespace

std::string LevelOutcome::Json() const {
    // The hash goes out as a quoted hex string because many JSON readers hold numbers as doubles,
    // which lose digits above 2^53. Strings are inserted unescaped, so `result` must stay a plain
    // word.
    return fmt::format(
        R"({{"level": {}, "id": {}, "result": "{}", "stars": {}, "restarts": {}, "gameSeconds": {:.2f}, )"
        R"("cpuSeconds": {:.2f}, "hash": "{:016x}"}})",
        level, id, result, stars, restarts, gameSeconds, cpuSeconds, hash);
}

std::optional<LevelOutcome> Referee::Watch() {
    World& world = _session.GetWorld();
    auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
    Core::LevelSystem::Level* level = levels ? levels->CurrentLevel().Get().Get() : nullptr;
    // Between two levels the watch goes on; the next one tells whether the last was restarted or left.
    if (!level) return std::nullopt;
    if (_watching && level != _level.Get()) {
        if (!IsRestartOf(*level)) return End(_decided.empty() ? "stuck" : _decided);
        ++_current.restarts;
        // Only the level reference changes. The starting time, stars and processor clock stay, so
        // the outcome and the stuck limit cover all tries together.
        _level = level;
    }
    if (level == _settled.Get()) return std::nullopt;
    if (!_watching) Begin(*level);
    auto* scenario = level->ScenarioController();
    const auto state = scenario ? scenario->State().Get() : Game::Scenario::ScenarioState::None;
    // The first decision is kept: later changes of the scenario's state cannot alter it or move
    // `_decidedAt`.
    if (_decided.empty()) {
        if (state == Game::Scenario::ScenarioState::FinishScenario) _decided = "won";
        if (state == Game::Scenario::ScenarioState::Fail) _decided = "lost";
        if (!_decided.empty()) _decidedAt = world.Time().time;
    }
    // The level settles its accounts a moment after it is decided.
    if (!_decided.empty() && world.Time().time - _decidedAt >= SettleSeconds) return End(_decided);
    // Reported once per attempt, from a copy, while the watch stays open so that a later win or
    // loss still reaches End.
    if (_decided.empty() && !_judgedStuck && world.Time().time - _startedAt > StuckAfter) {
        _judgedStuck = true;
        LevelOutcome stuck = _current;
        stuck.result = "stuck";
        stuck.stars = Stars() - _starsAt;
        stuck.gameSeconds = world.Time().time - _startedAt;
        stuck.cpuSeconds = static_cast<double>(std::clock() - _cpuAt) / CLOCKS_PER_SEC;
        stuck.hash = Hash();
        return stuck;
    }
    return std::nullopt;
}

void Referee::Forget() {
    auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
    Core::LevelSystem::Level* level = levels ? levels->CurrentLevel().Get().Get() : nullptr;
    auto* scenario = level ? level->ScenarioController() : nullptr;
    const auto state = scenario ? scenario->State().Get() : Game::Scenario::ScenarioState::None;
    // A decided level goes into `_settled`, so Watch passes over it; an undecided one is picked up
    // by Begin on the next Watch.
    const bool decided =
        state == Game::Scenario::ScenarioState::FinishScenario || state == Game::Scenario::ScenarioState::Fail;
    _watching = false;
    _level = nullptr;
    _settled = decided ? level : nullptr;
    _decided.clear();
    _decidedAt = 0;
    _judgedStuck = false;
}

void Referee::Begin(Core::LevelSystem::Level& level) {
    _watching = true;
    _level = &level;
    _current = {};
    _current.level = LevelNumber();
    _current.id = level.Id();
    _judgedStuck = false;
    _decided.clear();
    _decidedAt = 0;
    _startedAt = _session.GetWorld().Time().time;
    _starsAt = Stars();
    _cpuAt = std::clock();
}

// The id and the number must both match: the same id at number 6 after number 5 is a new level,
// not a restart.
bool Referee::IsRestartOf(const Core::LevelSystem::Level& level) const {
    return _decided.empty() && level.Id() == _current.id && LevelNumber() == _current.level;
}

LevelOutcome Referee::End(const std::string& result) {
    // `result` may refer to `_decided` itself, so it has to be copied before `_decided` is cleared
    // below.
    LevelOutcome outcome = _current;
    outcome.result = result;
    outcome.stars = Stars() - _starsAt;
    // Time stops at the decision, not at the settling: started at 20, decided at 95 and ended at
    // 96 gives 75 s.
    outcome.gameSeconds = (_decidedAt > 0 ? _decidedAt : _session.GetWorld().Time().time) - _startedAt;
    outcome.cpuSeconds = static_cast<double>(std::clock() - _cpuAt) / CLOCKS_PER_SEC;
    outcome.hash = Hash();
    _settled = _decided.empty() ? nullptr : _level;
    _watching = false;
    _level = nullptr;
    _decided.clear();
    _decidedAt = 0;
    return outcome;
}

int Referee::LevelNumber() {
    return SaturatingAdd(Statistics::Instance().LevelIndex().Get(), 1);
}

int Referee::Stars() {
    return UnlockVehicleSystem::UnlockVehicleController::Instance().GetCollectStarsCount();
}

// Saving comes first because the file is read back from disk, so calling this writes to the data
// folder. If the file cannot be opened, the text is empty and the hash covers the bodies alone.
uint64_t Referee::Hash() const {
    World& world = _session.GetWorld();
    Fnv hash;
    for (const Scene* scene : world.Scenes())
        for (const SceneObject* root : scene->Roots()) HashBodies(*root, hash);
    // The saved state as the store writes it.
    world.GetPreferences().Save();
    std::ifstream saved(_session.DataFolder() / Preferences::FileName);
    std::stringstream text;
    text << saved.rdbuf();
    const std::string written = text.str();
    hash.Add(written.data(), written.size());
    return hash.Get();
}
