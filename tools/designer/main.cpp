// designer: the designers' aids over content/, without starting the game. Usage: designer [--content FOLDER] COMMAND
//   check                       every check below; exits with 1 when one found something to mend (CI runs it)
//   levels | missions | shop | singletons
//                               lists them and checks them
//   serialize RECORD            writes a settings record as its remote-configuration text ("serialize --list")
//   flow unlocks [--flow PATH] [--ignore KIND...]
//                               the level at which each vehicle kind is first used
//   flow total [--flow PATH]    distinct levels and repeated links of a mission list
//   flow find [--finder PATH | --available KIND... --required KIND... --ignore-flow PATH...]
//   flow build PATH             the level order a level-flow builder draws from its seed
// Without --flow the flows are the game's own missions. Reports go to the log (standard error); listings, serialised
// texts and level orders to standard output.
#include <CLI/CLI.hpp>

#include <fmt/core.h>
#include <fmt/format.h>

#include <unistd.h>
#include <filesystem>

#include "app/setup/game_types.h"
#include "designer_data.h"
#include "engine/audio/audio_system.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"
#include "levels/flow/level_flow.h"
#include "levels/lifecycle/level_data.h"

namespace {

using Core::LevelSystem::LevelData;
using Core::LevelSystem::LevelFinder;
using Core::LevelSystem::LevelFlow;
using Core::LevelSystem::LevelFlowBuilder;
using Core::LevelSystem::LevelList;
using Core::LevelSystem::MissionList;

// Follows the /proc/self/exe link, which on Linux names the running program, so the default
// content folder is found next to it whatever directory the tool is started from. When the link
// cannot be read, the current directory stands in.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

/// A data folder of its own, so that nothing here touches the player's saved state.
class ScratchFolder {
public:
    // The process id in the name keeps two runs at the same time from sharing, and deleting, one
    // folder.
    ScratchFolder() : _path(std::filesystem::temp_directory_path() / fmt::format("shiftwork-designer-{}", ::getpid())) {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// What the command line fills in, shared by all the commands. The parser holds references to these
// fields, so the object must outlive the parse. Both `unlocks` and `total` write to `flow`;
// `record` belongs to `serialize`.
struct Request {
    std::string flow, finder, builder, record;
    std::vector<std::string> ignore, available, required, ignoreFlows;
    bool listRecords = false;
};

// Turns the names into enum values and gives up at the first unknown one. An empty list yields an
// empty vector, not nullopt, so callers can tell "no kinds given" from "a name was wrong".
std::optional<std::vector<VehicleType>> Kinds(const std::vector<std::string>& names) {
    std::vector<VehicleType> kinds;
    for (const std::string& name : names) {
        const int64_t* value = TypeOf<VehicleType>().EnumValue(name);
        if (!value) {
            Log::Error("{} is no vehicle kind", name);
            return std::nullopt;
        }
        kinds.push_back(static_cast<VehicleType>(*value));
    }
    return kinds;
}

// Null when the path does not load as a T. The error logged here is what makes the run exit with
// 1, so callers only need to skip their work on null.
template <class T>
T* LoadAsset(World& world, const std::string& path) {
    T* asset = world.Assets().Load<T>(path);
    if (!asset) Log::Error("content/{}.lua holds no {}", path, TypeOf<T>().Name());
    return asset;
}

/// The named flow, or the game's missions as a mission list.
LevelFlow* FlowOf(World& world, Designer::DesignerData& data, const std::string& path, MissionList& game) {
    // A path that fails to load gives null and does not fall back to the game's missions.
    if (!path.empty()) return LoadAsset<LevelFlow>(world, path);
    // The missions are put into the caller's list, so the returned pointer is good only as long as
    // that list. Without a mission manager the list stays empty and Missions() has already logged
    // the error.
    if (const auto* manager = data.Missions()) game.missionsProgressInfos = manager->MissionsProgressInfos();
    return &game;
}

// Empty references are passed over. Ids are right-aligned to three places, so 7 prints as two
// spaces and a 7.
void PrintLevels(const std::vector<Ref<LevelData>>& levels) {
    for (const Ref<LevelData>& level : levels)
        if (level) fmt::print("{:>3}  {}\n", level->Id(), level->Path());
}

// Carries out one command, named by its innermost subcommand: "flow find" arrives here as "find".
// The branches report failure by logging, not by returning, and the exit code is taken from the
// world's error count at the end.
int Run(World& world, const std::string& command, const Request& request) {
    Designer::DesignerData data(world);
    MissionList game;
    if (command == "check") {
        data.CheckAll();
    } else if (command == "levels") {
        fmt::print("{}", data.ListLevels());
        data.CheckLevels();
    } else if (command == "missions") {
        fmt::print("{}", data.ListMissions());
        data.CheckMissions();
    } else if (command == "shop") {
        fmt::print("{}", data.ListShop());
        data.CheckShop();
    } else if (command == "singletons") {
        fmt::print("{}", data.ListSingletons());
        data.CheckSingletons();
    } else if (command == "serialize") {
        if (request.listRecords) {
            for (const std::string& name : Designer::DesignerData::SerializableRecords()) fmt::print("{}\n", name);
        } else if (const std::optional<std::string> text = data.Serialize(request.record)) {
            fmt::print("{}\n", *text);
        } else {
            Log::Error("no record is called {}; serialize --list names them", request.record);
        }
    } else if (command == "unlocks") {
        // Parsed before the flow is loaded, and both are tested only afterwards, so a wrong kind
        // and a wrong path are reported in the same run.
        const auto ignored = Kinds(request.ignore);
        LevelList list;
        if (LevelFlow* flow = FlowOf(world, data, request.flow, game); flow && ignored) {
            // The unlock report is a method of LevelList, so the levels of whichever flow was
            // named are copied into a temporary list first.
            list._levels = flow->GetAllLevels();
            list.ShowDebugVehicleUnlock(*ignored);
        }
    } else if (command == "total") {
        if (LevelFlow* flow = FlowOf(world, data, request.flow, game)) {
            // A path given with --flow may load as another sort of flow, which has no missions to
            // total. The game's own list always passes this cast, so the error below always has a
            // path to name.
            if (auto* missions = dynamic_cast<MissionList*>(flow)) {
                missions->ShowTotalInfo();
            } else {
                Log::Error("content/{}.lua holds no mission list", request.flow);
            }
        }
    } else if (command == "find") {
        LevelFinder made;
        // Either the asset's own settings are used or the finder made here is filled from the
        // options; the two are never mixed.
        LevelFinder* finder = request.finder.empty() ? &made : LoadAsset<LevelFinder>(world, request.finder);
        const auto available = Kinds(request.available), required = Kinds(request.required);
        // One unknown kind leaves the made finder entirely unfilled. The error count tested before
        // the search then keeps that blank finder from being run.
        if (finder && request.finder.empty() && available && required) {
            made.availableVehicles = *available;
            made.requiredVehicles = *required;
            for (const std::string& path : request.ignoreFlows)
                if (LevelFlow* flow = LoadAsset<LevelFlow>(world, path)) made.ignoredFlows.push_back(flow);
        }
        // Any error so far, including an ignored flow that did not load, suppresses the listing: a
        // search with part of its conditions missing would print levels that look like a valid
        // answer.
        if (finder && world.ErrorCount() == 0) PrintLevels(finder->Find());
    } else if (command == "build") {
        if (auto* builder = LoadAsset<LevelFlowBuilder>(world, request.builder)) {
            // Must come before the read of resultFlow, which holds the order it draws.
            builder->GenerateFlow();
            PrintLevels(builder->resultFlow);
        }
    }
    // Counts every error the world has logged, so a problem while loading content fails the run
    // even if the command itself printed its listing.
    return world.ErrorCount() > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The designers' aids over the game's content"};
    // Exactly one command must be given, which is why the front() calls after the parse always
    // find an element.
    app.require_subcommand(1);
    // Set before the option is bound, so it stays as the default when --content is absent.
    std::string content = (ProgramFolder() / "content").string();
    app.add_option("--content", content, "the content folder");
    Request request;
    app.add_subcommand("check", "every check; exits with 1 when one found something to mend");
    app.add_subcommand("levels", "lists and checks the level assets");
    app.add_subcommand("missions", "lists and checks the game's stages and missions");
    app.add_subcommand("shop", "lists and checks the shop items and cost values");
    app.add_subcommand("singletons", "lists the settings assets and checks their registry");
    CLI::App* serialize = app.add_subcommand("serialize", "writes a record as its remote-configuration text");
    // Not marked as required, because --list needs no record; the case with neither is caught
    // after the parse.
    serialize->add_option("record", request.record, "the record's name");
    serialize->add_flag("--list", request.listRecords, "names the records");
    CLI::App* flow = app.add_subcommand("flow", "the level-flow tools");
    flow->require_subcommand(1);
    CLI::App* unlocks = flow->add_subcommand("unlocks", "the level at which each vehicle kind is first used");
    unlocks->add_option("--flow", request.flow, "a level list or mission list below content/");
    unlocks->add_option("--ignore", request.ignore, "vehicle kinds to leave out");
    CLI::App* total = flow->add_subcommand("total", "distinct levels and repeated links of a mission list");
    total->add_option("--flow", request.flow, "a mission list below content/");
    CLI::App* find = flow->add_subcommand("find", "the levels that use only the available vehicle kinds");
    find->add_option("--finder", request.finder, "a level finder below content/");
    find->add_option("--available", request.available, "vehicle kinds a level may use");
    find->add_option("--required", request.required, "vehicle kinds a level must use");
    find->add_option("--ignore-flow", request.ignoreFlows, "flows whose levels are left out");
    CLI::App* build = flow->add_subcommand("build", "the level order a level-flow builder draws");
    build->add_option("builder", request.builder, "a level-flow builder below content/")->required();
    // Returns from main on a parse error and also after printing help, so nothing below runs then
    // and no world is built.
    CLI11_PARSE(app, argc, argv);

    std::string command = app.get_subcommands().front()->get_name();
    // Reduces "flow unlocks" to "unlocks". Run compares bare names, so a new flow subcommand must
    // not share its name with a top-level command.
    if (command == "flow") command = flow->get_subcommands().front()->get_name();
    if (command == "serialize" && request.record.empty() && !request.listRecords) {
        fmt::print(stderr, "serialize takes a record's name, or --list\n");
        // 2 marks a wrong call, as distinct from the 1 that Run returns for errors in the content.
        return 2;
    }
    Log::SetPrintedLevel(Log::Level::Info);
    // Declared before the world, so it is destroyed after it: the folder is still there while the
    // world shuts down.
    ScratchFolder data;
    WorldOptions options;
    options.contentFolder = content;
    options.dataFolder = data.Path();
    options.registerTypes = RegisterGameTypes;
    World world(std::move(options));
    // The tool has no use for sound, so the audio output is made silent before any command runs.
    world.System<AudioSystem>().SetSettings({.output = AudioDevice::Output::Silent});
    const int result = Run(world, command, request);
    if (world.ErrorCount() > 0) fmt::print(stderr, "{} errors were logged\n", world.ErrorCount());
    return result;
}
