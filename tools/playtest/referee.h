// Watches the game being played and writes down each level's outcome: which level, won, lost or stuck, the stars it
// earned, how many times the player restarted it, how long it took in game and processor time, and a hash of the
// bodies' poses and the saved state at its end.
//
// Won and lost are final, as they are in the game; stuck is not: a level judged stuck is still watched, and the win
// or loss that may follow is written down too. A restart from the HUD rebuilds the same level, which the referee
// counts and watches on as the same attempt.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/ref.h"

class GameSession;

namespace Core::LevelSystem {
class Level;
}

struct LevelOutcome {
    int level = 0;
    int id = 0;
    std::string result;
    int stars = 0;
    int restarts = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    uint64_t hash = 0;

    std::string Json() const;
};

class Referee {
public:
    /// A level that has neither been won nor lost after this long is stuck, s of game time.
    static constexpr double StuckAfter = 240;
    /// How long after the scenario is decided the outcome is read, s of game time.
    static constexpr double SettleSeconds = 1;

    explicit Referee(GameSession& session) : _session(session) {}
    /// After every frame; gives the outcome of a level that has just ended.
    std::optional<LevelOutcome> Watch();
    bool IsPlaying() const { return _watching; }
    /// Starts the watch afresh on whatever level is up now; one already decided was someone else's to play.
    void Forget();

private:
    void Begin(Core::LevelSystem::Level& level);
    /// Whether `level` is the watched one rebuilt by a restart: the same level, not decided, at the same index.
    bool IsRestartOf(const Core::LevelSystem::Level& level) const;
    LevelOutcome End(const std::string& result);
    uint64_t Hash() const;
    /// The number of the level being played, from 1.
    static int LevelNumber();
    /// The star track's total.
    static int Stars();

    GameSession& _session;
    bool _watching = false;
    Ref<Core::LevelSystem::Level> _level;
    /// The level last decided, which stays up behind its screens.
    Ref<Core::LevelSystem::Level> _settled;
    bool _judgedStuck = false;
    LevelOutcome _current;
    double _startedAt = 0;
    int _starsAt = 0;
    std::string _decided;
    double _decidedAt = 0;
    std::clock_t _cpuAt = 0;
};
