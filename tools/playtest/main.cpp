// playtest: boots the real game without a window and plays it as a person does, by touches on the dashboard and the
// screens. It prints one JSON line per level played and exits 0 only when every level played was won and nothing
// logged an error.
//
//   playtest --campaign            from a first launch until every level has been won
//   playtest --level N             the Nth level, from 1 (the saved level index is N - 1)
//   playtest --level-id ID         the level of that id, built in place of the first, also one that the campaign
//                                  does not list yet
//   playtest --monkey SEED         random touches for --seconds S of game time, then the pilot must win a level
//   --until K                      with --campaign: stops once K levels have been played
//   --first-level N                fails unless the first level played is the Nth (a relaunch goes on where it was)
//   --lose WAY                     with --level: loses the level that way first (routes.json names the ways), then
//                                  retries it from the lose screen and must win
//   --astray WAY                   with --level: drives the level that way first, which leaves the vehicle somewhere
//                                  awkward, and must then win it from there
//   --restarts N                   fails unless the level was restarted N times on the way
//   --data DIR                     the data folder (default: a fresh temporary one)
//   --shots DIR                    also draws, and saves a picture of each step and screen
//   --shot-every S                 with --shots: also a picture of each step every S s of game time along the way
//   --trace                        prints what the pilot sees every second
//   --garage                       visits the vehicle garage once on the way (buys and equips skins, then checks
//                                  that later levels show them)
#include <CLI/CLI.hpp>

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "foundation/kit/asset_system/level_link.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/mission_manager.h"
#include "monkey.h"
#include "pilot.h"
#include "referee.h"
#include "route.h"

namespace {

struct Plan {
    bool campaign = false;
    std::optional<uint64_t> monkey;
    std::string losingWay;
    std::string astrayWay;
    /// Below 0: any number.
    int restarts = -1;
    int until = 0;
    int firstLevel = 0;
    double monkeySeconds = 60;
    bool trace = false;
    /// Visits the vehicle garage once, buying and equipping skins.
    bool garage = false;
    double shotEvery = 0;  // s of game time
    int level = 0;
    int levelId = 0;
    /// Game seconds before the run gives up.
    double limit = 0;
};

/// The levels the campaign plays: a level in the storage that no mission lists yet waits outside the campaign.
int LevelCount() {
    const auto* missions = Core::MissionSystem::MissionManager::InstanceIfExist();
    if (!missions) return static_cast<int>(Core::LevelSystem::LevelDataStorage::Instance().LevelDatas().size());
    std::set<int> ids;
    for (const auto& stage : missions->MissionsProgressInfos()) {
        for (const auto& mission : stage.missions) {
            for (const auto& link : mission.Levels()) ids.insert(link.id);
        }
    }
    return static_cast<int>(ids.size());
}

/// Waits for the first level, then builds the level `id` in its place; false when the game never gets there.
int Play(GameSession& session, const Routes& routes, const Plan& plan) {
    Pilot pilot(session, routes);
    pilot.SetTrace(plan.trace);
    pilot.SetShotEvery(plan.shotEvery);
    pilot.SetLosingWay(plan.losingWay);
    pilot.SetAstrayWay(plan.astrayWay);
    if (plan.monkey) pilot.SetAdvertChoices(*plan.monkey);
    pilot.SetVisitGarage(plan.garage);
    // With a way to lose, the first outcome must be a loss and the retry a win.
    std::vector<std::string> expected;
    if (!plan.losingWay.empty()) expected = {"lost", "won"};
    std::vector<std::string> results;
    Referee referee(session);
    if (plan.levelId > 0) {
        if (!session.BuildLevel(plan.levelId)) {
            std::fprintf(stderr, "playtest: the level of id %d could not be built\n", plan.levelId);
            return 1;
        }
        referee.Forget();
    }
    std::set<int> won;
    bool allWon = true;
    int played = 0;
    World& world = session.GetWorld();
    if (plan.monkey) {
        Monkey monkey(session, *plan.monkey);
        while (world.Time().unscaledTime < plan.monkeySeconds && !world.IsQuitting()) {
            monkey.Act();
            session.Frame();
            // What the monkey wins or loses is its own affair; the pilot must still win one after it.
            if (std::optional<LevelOutcome> outcome = referee.Watch()) {
                std::fprintf(stderr, "playtest: the monkey's level: %s\n", outcome->Json().c_str());
            }
        }
        monkey.Stop();
        referee.Forget();
    }
    const double limit = world.Time().time + plan.limit;
    while (world.Time().time < limit && !world.IsQuitting()) {
        pilot.Act();
        session.Frame();
        std::optional<LevelOutcome> outcome = referee.Watch();
        if (!outcome) continue;
        std::printf("%s\n", outcome->Json().c_str());
        std::fflush(stdout);
        ++played;
        results.push_back(outcome->result);
        if (played == 1 && plan.restarts >= 0 && outcome->restarts != plan.restarts) {
            std::fprintf(stderr, "playtest: the level was restarted %d times, not %d\n", outcome->restarts,
                         plan.restarts);
            allWon = false;
            break;
        }
        if (played == 1 && plan.firstLevel > 0 && outcome->level != plan.firstLevel) {
            std::fprintf(stderr, "playtest: the first level played was %d, not %d\n", outcome->level, plan.firstLevel);
            allWon = false;
            break;
        }
        if (!expected.empty()) {
            if (results.size() < expected.size() && outcome->result == expected[results.size() - 1]) continue;
            allWon = results == expected;
            break;
        }
        if (outcome->result == "won") {
            won.insert(outcome->id);
        } else {
            allWon = false;
        }
        if (!plan.campaign) break;
        if (plan.until > 0 && played >= plan.until) break;
        if (static_cast<int>(won.size()) >= LevelCount()) break;
    }
    if (!pilot.Trouble().empty()) std::fprintf(stderr, "playtest: %s\n", pilot.Trouble().c_str());
    if (played == 0) std::fprintf(stderr, "playtest: no level was decided in %.0f s of play\n", plan.limit);
    if (plan.campaign && plan.until == 0 && static_cast<int>(won.size()) < LevelCount()) {
        std::fprintf(stderr, "playtest: %zu of %d levels won\n", won.size(), LevelCount());
        allWon = false;
    }
    if (world.ErrorCount() > 0) std::fprintf(stderr, "playtest: %d errors were logged\n", world.ErrorCount());
    return played > 0 && allWon && world.ErrorCount() == 0 && pilot.Trouble().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays Shiftwork by touch, without a window"};
    Plan plan;
    std::string data, shots, routesFile = PLAYTEST_ROUTES;
    app.add_flag("--campaign", plan.campaign, "from a first launch until every level has been won");
    app.add_option("--level", plan.level, "the Nth level, from 1")->check(CLI::PositiveNumber);
    app.add_option("--level-id", plan.levelId, "the level of this id")->check(CLI::PositiveNumber);
    app.add_option("--monkey", plan.monkey, "random touches from this seed, then the pilot must win a level");
    app.add_option("--seconds", plan.monkeySeconds, "how long the monkey plays, s of game time");
    app.add_option("--data", data, "the data folder (default: a fresh temporary one)");
    app.add_option("--shots", shots, "draw, and save a picture of each step and screen here");
    app.add_option("--shot-every", plan.shotEvery, "with --shots: also picture each step every this many s");
    app.add_option("--routes", routesFile, "the pilot's routes");
    app.add_flag("--trace", plan.trace, "print what the pilot sees every second");
    app.add_flag("--garage", plan.garage, "visit the vehicle garage once, buying and equipping a skin of each price");
    app.add_option("--lose", plan.losingWay, "with --level: lose it this way first, then retry and win");
    app.add_option("--astray", plan.astrayWay, "with --level: drive it this way first, then win it from there");
    app.add_option("--restarts", plan.restarts, "fail unless the level was restarted this many times");
    app.add_option("--until", plan.until, "with --campaign: stop once this many levels have been played");
    app.add_option("--first-level", plan.firstLevel, "fail unless the first level played is this one");
    CLI11_PARSE(app, argc, argv);
    if (static_cast<int>(plan.campaign) + static_cast<int>(plan.level > 0) + static_cast<int>(plan.levelId > 0) +
            static_cast<int>(plan.monkey.has_value()) !=
        1) {
        std::fprintf(stderr, "playtest: give one of --campaign, --level N, --level-id ID and --monkey SEED\n");
        return 2;
    }

    std::string error;
    const std::optional<Routes> routes = Routes::Read(routesFile, error);
    if (!routes) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 2;
    }
    ScratchFolder folder(data);
    GameSession::Options options;
    options.dataFolder = folder.Path();
    options.shotsFolder = shots;
    options.level = plan.level;
    options.seed = plan.monkey.value_or(1);
    std::unique_ptr<GameSession> session = GameSession::Start(options, error);
    if (!session) {
        std::fprintf(stderr, "playtest: the game cannot start: %s\n", error.c_str());
        return 2;
    }
    plan.limit = plan.campaign ? 3600 : Referee::StuckAfter + 60;
    return Play(*session, *routes, plan);
}
