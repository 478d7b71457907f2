// The pilot's routes, kept beside the tool in routes.json: per level, per scenario step, the legs the pilot plays in
// order. A leg drives along a path (x, z points on the ground, forward or in reverse, coming to rest at its last
// point when it stops), presses a dashboard command, waits, or works the crane or the water gun, which need nothing
// more: the pilot finds the loads and zones, or the fires, itself. A hold leg keeps a finger on a dashboard button,
// as the forklift's fork needs, until the fork has moved `rise` metres, or has stopped by itself. A drive leg may
// also end as soon as the carried pallet's footprint shows green, and hang back from traffic ahead; a wait leg may
// wait on beyond its seconds until a traffic vehicle has gone by a point. A level's route may also name a `way` to
// lose it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

struct RouteLeg {
    enum class Kind { Drive, Press, Wait, Crane, Hold, Aim };
    Kind kind = Kind::Drive;
    /// Drive: +1 forward, -1 reverse.
    int gear = 1;
    std::vector<Vec2> path;
    /// Drive: come to rest with the vehicle's centre on the last point.
    bool stop = true;
    /// Drive: top speed along the path, m/s.
    float speed = 6;
    /// Press, Hold: the dashboard command.
    std::string command;
    /// Hold: let go once the fork has moved this far, m; 0: once it stands still.
    float rise = 0;
    /// Drive: stop as soon as the footprint under the carried pallet turns green.
    bool untilGreen = false;
    /// Wait: seconds. Drive: the most it may take, after which the pilot goes on (0: no limit).
    float seconds = 0;
    /// Drive: hang back while a traffic vehicle's tail is this close ahead, m (0: drive on regardless).
    float keepBack = 0;
    /// Wait: after its seconds, on until a traffic vehicle has come within `radius` m of this ground point and gone.
    std::optional<Vec2> passed;
    float radius = 8;
};

/// One leg list per scenario step.
using LevelRoute = std::vector<std::vector<RouteLeg>>;

class Routes {
public:
    /// Null with `error` set when the file cannot be read.
    static std::optional<Routes> Read(const std::filesystem::path& file, std::string& error);
    /// Null when the level has none; `way` names a way to lose it, empty for the way to win.
    const LevelRoute* Find(int levelId, const std::string& way = {}) const;

private:
    std::map<std::pair<int, std::string>, LevelRoute> _levels;
};
