/*
 * Loads the pilot's routes from a JSON file and looks them up by level and way. The parsed text
 * first fills plain records through their Describe functions, and MakeLeg then turns each leg
 * record into a RouteLeg of one kind. One bad leg rejects the whole file, so a caller never gets
 * half a set of routes.
 */
#include "route.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/fields.h"
#include "engine/storage/json.h"

namespace {

// One flat record serves every kind of leg; which keys are filled in decides the kind, in MakeLeg.
// The initial values stand for keys left out, so changing one changes every route that relies on
// it.
struct LegData {
    static void Describe(Fields<LegData>& fields) {
        fields.Optional("drive", &LegData::drive);
        fields.Optional("path", &LegData::path);
        fields.Optional("stop", &LegData::stop);
        fields.Optional("speed", &LegData::speed);
        fields.Optional("press", &LegData::press);
        fields.Optional("wait", &LegData::wait);
        fields.Optional("crane", &LegData::crane);
        fields.Optional("hold", &LegData::hold);
        fields.Optional("rise", &LegData::rise);
        fields.Optional("green", &LegData::green);
        fields.Optional("aim", &LegData::aim);
        fields.Optional("keepBack", &LegData::keepBack);
        fields.Optional("passed", &LegData::passed);
        fields.Optional("radius", &LegData::radius);
    }
    std::string drive;
    std::vector<Vec2> path;
    bool stop = true;
    float speed = 6;
    std::string press;
    // Negative means not given, which lets a written 0 still count as a wait leg.
    float wait = -1;
    bool crane = false;
    std::string hold;
    float rise = 0;
    bool green = false;
    bool aim = false;
    float keepBack = 0;
    std::vector<float> passed;
    float radius = 8;
};

// Read adds a leg list for each step, even an empty one, so a step's place in the file stays its
// index in the route.
struct StepData {
    static void Describe(Fields<StepData>& fields) { fields.Required("legs", &StepData::legs); }
    std::vector<LegData> legs;
};

struct LevelData {
    static void Describe(Fields<LevelData>& fields) {
        fields.Required("level", &LevelData::level);
        fields.Optional("way", &LevelData::way);
        fields.Required("steps", &LevelData::steps);
    }
    int level = 0;
    std::string way;
    std::vector<StepData> steps;
};

struct RoutesData {
    static void Describe(Fields<RoutesData>& fields) { fields.Required("levels", &RoutesData::levels); }
    std::vector<LevelData> levels;
};

// The first match wins, in the order drive, hold, press, crane, aim, wait: a leg with both "press"
// and "wait": 2 becomes a press and its wait is dropped. `error` must be empty on entry, since the
// check at the end takes any text in it as failure.
std::optional<RouteLeg> MakeLeg(const LegData& data, std::string& error) {
    RouteLeg leg;
    if (!data.drive.empty()) {
        leg.kind = RouteLeg::Kind::Drive;
        if (data.drive != "forward" && data.drive != "reverse") {
            error = fmt::format("drive \"{}\" is neither forward nor reverse", data.drive);
            return std::nullopt;
        }
        leg.gear = data.drive == "reverse" ? -1 : 1;
        leg.path = data.path;
        leg.stop = data.stop;
        leg.speed = data.speed;
        // A "wait" left out is -1 and becomes 0, meaning no limit; "wait": 20 gives the drive at
        // most 20 s.
        leg.seconds = std::max(data.wait, 0.0f);
        leg.untilGreen = data.green;
        leg.keepBack = data.keepBack;
        if (leg.path.empty()) error = "a drive leg needs a path";
    } else if (!data.hold.empty()) {
        leg.kind = RouteLeg::Kind::Hold;
        leg.command = data.hold;
        leg.rise = data.rise;
    } else if (!data.press.empty()) {
        leg.kind = RouteLeg::Kind::Press;
        leg.command = data.press;
    } else if (data.crane) {
        leg.kind = RouteLeg::Kind::Crane;
    } else if (data.aim) {
        leg.kind = RouteLeg::Kind::Aim;
    } else if (data.wait >= 0) {  // a drive leg's "wait" is its time limit
        leg.kind = RouteLeg::Kind::Wait;
        leg.seconds = data.wait;
        // Only a pair of exactly two numbers, x and z, sets the point; with any other count the
        // leg just waits out its seconds.
        if (data.passed.size() == 2) leg.passed = Vec2(data.passed[0], data.passed[1]);
        leg.radius = data.radius;
    } else {
        error = "a leg drives, presses, holds, waits, works the crane or aims the water";
    }
    if (!error.empty()) return std::nullopt;
    return leg;
}

}  // namespace

std::optional<Routes> Routes::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string failure;
    const std::optional<Value> parsed = Json::Parse(text.str(), failure);
    RoutesData data;
    // `failure` is filled by the parser alone, so well-formed JSON of the wrong shape is reported
    // without a further reason.
    if (!parsed || !ReadRecord(*parsed, data, DataForm::General)) {
        error = fmt::format("{} is not a list of level routes{}", file.string(), failure.empty() ? "" : ": " + failure);
        return std::nullopt;
    }
    Routes routes;
    for (const LevelData& level : data.levels) {
        // Creates the route on first use. Two records with the same level and way are joined: two
        // steps in each make one route of four.
        LevelRoute& route = routes._levels[{level.level, level.way}];
        for (const StepData& step : level.steps) {
            auto& legs = route.emplace_back();
            for (const LegData& legData : step.legs) {
                std::optional<RouteLeg> leg = MakeLeg(legData, error);
                if (!leg) {
                    error = fmt::format("{}: level {}: {}", file.string(), level.level, error);
                    return std::nullopt;
                }
                legs.push_back(std::move(*leg));
            }
        }
    }
    return routes;
}

// The match is exact: an unknown way gives null, not the winning route. The pointer leads into
// this object's own map, so it must not outlive it.
const LevelRoute* Routes::Find(int levelId, const std::string& way) const {
    const auto found = _levels.find({levelId, way});
    return found == _levels.end() ? nullptr : &found->second;
}
