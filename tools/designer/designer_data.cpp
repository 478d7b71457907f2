/*
 * Lists, checks and serializes the game's designer data: levels, missions, shop entries and
 * singleton assets. Levels, shop and settings come from shared instances, while missions exist
 * only inside the game scene, which Missions() builds into the world on first need and the
 * destructor removes. CheckLevels() builds the scene of each level in turn and destroys it before
 * the next. The checks return nothing: what they find goes to the log. Serialize() picks its work
 * by name from one static table.
 */
#include "designer_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "cockpit/guidance/movement_trajectory_settings.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "economy/shop/shop_manager.h"
#include "engine/content/content_reader.h"
#include "engine/content/object_builder.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/kit/asset_singleton_registry.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/quality_controller.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "levels/lifecycle/reward_controller.h"
#include "levels/world/collectable_controller.h"
#include "presentation/tutorials/stuck_tracker.h"
#include "vehicles/model/vehicle_info.h"

namespace Designer {
namespace {

using Core::LevelSystem::LevelData;
using Core::LevelSystem::LevelDataStorage;
using Core::MissionSystem::MainMission;
using Core::MissionSystem::MissionManager;

// CheckLevels() expects each file under this folder to be an entry of the level data storage,
// comparing paths as plain strings.
constexpr std::string_view LevelDataFolder = "levels/data";

// Falls back to the number when the type has no name for the value, so a kind 42 without a name
// prints as "42".
std::string KindName(VehicleType kind) {
    const std::string* name = TypeOf<VehicleType>().EnumName(static_cast<int64_t>(kind));
    return name ? *name : fmt::format("{}", static_cast<int>(kind));
}

std::string KindNames(const std::vector<VehicleType>& kinds) {
    std::vector<std::string> names;
    for (VehicleType kind : kinds) names.push_back(KindName(kind));
    return fmt::format("{}", fmt::join(names, ", "));
}

// Returns the root objects, which the caller has to hand to DestroyAll(). A file that can't be
// read, or whose record is not a scene, gives an empty list, so callers notice it only by failing
// to find the component they look for.
std::vector<SceneObject*> BuildScene(World& world, const std::string& path) {
    const std::optional<Value> value = world.Assets().Reader().Read(path);
    // The order matters: AsRecord() is reached only once the value is known to exist and to be a
    // record.
    if (!value || !value->IsRecord() || value->AsRecord().type != ContentReader::SceneType) return {};
    ObjectBuilder builder(world, path);
    return builder.BuildScene(*value);
}

// Joins the finds of each root, in root order. The pointers lead into the scene's own objects, so
// they must not be used after DestroyAll() on the same roots.
template <class T>
std::vector<T*> FindIn(const std::vector<SceneObject*>& roots) {
    std::vector<T*> found;
    for (SceneObject* root : roots) {
        const std::vector<T*> inRoot = root->FindAllInChildren<T>(true);
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
    return found;
}

// Empties the caller's list as well, so no dangling roots stay behind and a second call does
// nothing.
void DestroyAll(World& world, std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots) world.Destroy(root);
    roots.clear();
}

/// Logs an error for every id that more than one entry carries; `describe` names an entry.
template <class Entry>
void CheckUniqueIds(const std::vector<Ref<Entry>>& entries, std::string_view what) {
    std::map<int, std::string> first;
    for (const Ref<Entry>& entry : entries) {
        if (!entry) continue;
        // emplace() keeps the entry already there, so each later entry is reported against the
        // first. If A, B and C share id 7, the log names A with B, then A with C.
        const auto [found, added] = first.emplace(entry->Id(), entry->Path());
        if (!added) Log::Error("{} id {} is used by both {} and {}", what, entry->Id(), found->second, entry->Path());
    }
}

// Reports empty references by their position counted from 1, as an entry that did not load has no
// id or path to show. CheckUniqueIds() passes over these.
template <class Entry>
void CheckLoaded(const std::vector<Ref<Entry>>& entries, std::string_view what) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i]) Log::Error("{} {} of the shop manager did not load", what, i + 1);
}

std::string IdList(const std::vector<Bralkit::AssetSystem::LevelLink>& links) {
    std::vector<int> ids;
    for (const auto& link : links) ids.push_back(link.id);
    return fmt::format("{}", fmt::join(ids, " "));
}

}  // namespace

DesignerData::DesignerData(World& world) : _world(world) {}

// Destroys the game scene if Missions() built it, otherwise the list is empty. The world must
// still be alive here.
DesignerData::~DesignerData() {
    DestroyAll(_world, _built);
}

// Builds the game scene once and keeps it, so the returned pointer holds as long as this object
// does. It is null when the scene has no manager, and callers have to test for that.
MissionManager* DesignerData::Missions() {
    if (_missionsBuilt) return _missions;
    // A separate flag, not the pointer, marks the work as done: a scene without a manager is then
    // built and reported once, not on each call.
    _missionsBuilt = true;
    const std::string& scene = LevelDataStorage::Instance().GameScene();
    _built = BuildScene(_world, scene);
    const std::vector<MissionManager*> managers = FindIn<MissionManager>(_built);
    if (managers.empty()) {
        Log::Error("{} has no mission manager", scene);
    } else {
        _missions = managers.front();
    }
    return _missions;
}

// Flattens the stages into one list, in stage order. The entries point at the manager's own
// missions and are not copies. Without a manager the list is empty.
std::vector<const MainMission*> DesignerData::AllMissions() {
    std::vector<const MainMission*> missions;
    if (const MissionManager* manager = Missions())
        for (const auto& stage : manager->MissionsProgressInfos())
            for (const MainMission& mission : stage.missions) missions.push_back(&mission);
    return missions;
}

std::string DesignerData::ListLevels() {
    std::string text;
    for (const Ref<LevelData>& level : LevelDataStorage::Instance().LevelDatas()) {
        if (!level) continue;
        // The widths are minimums: id 7 is padded to three characters, while a path longer than
        // its column is printed whole and pushes the rest of the row along.
        text += fmt::format("{:>3}  {:<24} {:<20} {}\n", level->Id(), level->Path(), level->ScenePath(),
                            KindNames(level->Vehicles()));
    }
    return text;
}

std::string DesignerData::ListMissions() {
    const MissionManager* manager = Missions();
    if (!manager) return {};
    std::string text;
    const auto& stages = manager->MissionsProgressInfos();
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        text += fmt::format("stage {}: {} levels for stars, unlocks {}\n", stage, stages[stage].completeLevelCount,
                            KindName(stages[stage].unlockVehicleType));
        // Both labels are six characters wide, so the ids line up: a mission played once with
        // levels 3 and 5 reads "once", padding, then "3 5".
        for (const MainMission& mission : stages[stage].missions)
            text += fmt::format("  {} {}\n", mission.Cyclical() ? "cycle " : "once  ", IdList(mission.Levels()));
    }
    return text;
}

// Entries that did not load are left out without a word here; CheckShop() is what reports them.
std::string DesignerData::ListShop() const {
    const ShopSystem::ShopManager& shop = ShopSystem::ShopManager::Instance();
    std::string text = "Shop Items\n";
    for (const Ref<ShopSystem::ShopItemBase>& item : shop.shopItems)
        if (item) text += fmt::format("{:>6}  {:<28} {}\n", item->Id(), item->Type().Name(), item->Path());
    text += "Cost Values\n";
    for (const Ref<ShopSystem::CostValue>& cost : shop.costValues)
        if (cost) text += fmt::format("{:>6}  {:<28} {}\n", cost->Id(), cost->Type().Name(), cost->Serialize());
    return text;
}

std::string DesignerData::ListSingletons() const {
    std::string text;
    for (const std::string& path : AssetSingletonRegistry::CollectAllSingletons()) text += path + "\n";
    return text;
}

// Works in two passes: first the storage against the files in the folder, then each loaded level
// against its own scene.
void DesignerData::CheckLevels() {
    const LevelDataStorage& storage = LevelDataStorage::Instance();
    std::set<std::string> listed;
    for (const Ref<LevelData>& level : storage.LevelDatas()) {
        if (!level) {
            Log::Error("an entry of the level data storage did not load");
            continue;
        }
        listed.insert(level->Path());
    }
    for (const std::string& path : _world.Assets().Reader().List(std::string(LevelDataFolder)))
        if (!listed.contains(path)) Log::Error("{} is not in the level data storage", path);
    CheckUniqueIds(storage.LevelDatas(), "level");

    for (const Ref<LevelData>& level : storage.LevelDatas()) {
        if (!level) continue;
        // These roots belong to this turn of the loop, so each way out of it, the early continue
        // included, has to call DestroyAll().
        std::vector<SceneObject*> scene = BuildScene(_world, level->ScenePath());
        if (FindIn<Core::LevelSystem::Level>(scene).empty()) {
            Log::Error("{}: its scene {} holds no level", level->Path(), level->ScenePath());
            DestroyAll(_world, scene);
            continue;
        }
        // A set, as several vehicles of a scene may share a kind. None is kept out, or it would be
        // warned about below as a kind the level leaves out.
        std::set<VehicleType> inScene;
        for (const Game::Vehicle::VehicleInfo* vehicle : FindIn<Game::Vehicle::VehicleInfo>(scene))
            if (vehicle->Type() != VehicleType::None) inScene.insert(vehicle->Type());
        // With kinds A and B listed and B and C in the scene, A is logged as an error here and C
        // as a warning in the next loop.
        for (VehicleType kind : level->Vehicles())
            if (!inScene.contains(kind))
                Log::Error("{} lists the vehicle kind {}, which its scene lacks", level->Path(), KindName(kind));
        for (VehicleType kind : inScene)
            if (std::find(level->Vehicles().begin(), level->Vehicles().end(), kind) == level->Vehicles().end())
                Log::Warning("{}: its scene has a {} that its vehicle kinds leave out", level->Path(), KindName(kind));
        for (const Core::LevelSystem::LevelTimerHandler* timer : FindIn<Core::LevelSystem::LevelTimerHandler>(scene))
            if (timer->Timer() <= 0) Log::Error("{}: its countdown has no time set", level->Path());
        // Comes last because the vehicles and timers found above are part of this scene.
        DestroyAll(_world, scene);
    }
}

void DesignerData::CheckMissions() {
    const MissionManager* manager = Missions();
    if (!manager) return;
    const LevelDataStorage& storage = LevelDataStorage::Instance();
    // Each link is looked up by itself, so an id no level has is logged once for every mission
    // link that uses it.
    for (const MainMission* mission : AllMissions())
        for (const auto& link : mission->Levels())
            if (!storage.GetLevelData(link.id)) Log::Error("a mission plays level id {}, which no level has", link.id);
    if (manager->MissionsProgressInfos().empty()) Log::Error("the mission manager has no stage");
    manager->FindDuplicatesInCycle();
    storage.FindUnusedMissionManagerLevel(AllMissions());
}

// Items and cost values are checked apart, so an item and a cost value may carry the same id.
void DesignerData::CheckShop() const {
    const ShopSystem::ShopManager& shop = ShopSystem::ShopManager::Instance();
    CheckLoaded(shop.shopItems, "shop item");
    CheckLoaded(shop.costValues, "cost value");
    CheckUniqueIds(shop.shopItems, "shop item");
    CheckUniqueIds(shop.costValues, "cost value");
}

void DesignerData::CheckSingletons() const {
    const AssetSingletonRegistry* registry = AssetSingletonRegistry::Instance();
    if (!registry) {
        Log::Error("there is no {}", AssetSingletonRegistry::Path);
        return;
    }
    std::set<std::string> listed;
    // An entry that did not load adds no path, so its asset is reported below as not listed if the
    // collection finds it.
    for (const auto& asset : registry->singletons)
        if (asset) listed.insert(asset->Path());
    for (const std::string& path : AssetSingletonRegistry::CollectAllSingletons())
        if (!listed.contains(path)) Log::Error("{} does not list {}", AssetSingletonRegistry::Path, path);
}

// No check stops the ones after it, so a single run gathers the findings of all four.
void DesignerData::CheckAll() {
    CheckSingletons();
    CheckLevels();
    CheckMissions();
    CheckShop();
}

namespace {

using Serializer = std::function<std::string(DesignerData&)>;

// Built on the first call and shared from then on. The functions capture nothing and get the
// DesignerData as an argument, so the table is not tied to one instance. Names must stay unique,
// since Serialize() takes the first match.
const std::vector<std::pair<std::string, Serializer>>& Serializers() {
    using Core::GameSettings;
    static const std::vector<std::pair<std::string, Serializer>> serializers = {
        {"general", [](DesignerData&) { return GameSettings::Instance().SerializeGeneral(); }},
        {"timer", [](DesignerData&) { return GameSettings::Instance().SerializeTimer(); }},
        {"steering", [](DesignerData&) { return GameSettings::Instance().SerializeSteering(); }},
        {"gachapon_data", [](DesignerData&) { return GameSettings::Instance().SerializeGachaponData(); }},
        {"game_screen_data", [](DesignerData&) { return GameSettings::Instance().SerializeGameScreenData(); }},
        {"quality_controller", [](DesignerData&) { return Managers::QualityController::Instance().Serialize(); }},
        {"fps_optimizer", [](DesignerData&) { return Managers::FPSOptimizer::Instance().Serialize(); }},
        {"movement_trajectory",
         [](DesignerData&) {
             auto& settings = Game::MovementTrajectorySystem::MovementTrajectorySettings::Instance();
             // Has to run before dataJson is read, or the text returned would be whatever the
             // field held earlier.
             settings.SerializeData();
             return settings.dataJson;
         }},
        {"stuck_tracker",
         [](DesignerData&) {
             auto& settings = Game::StuckTrackerSystem::StuckTrackerSettings::Instance();
             settings.SerializeData();
             return settings.dataJson;
         }},
        {"cost_values", [](DesignerData&) { return ShopSystem::ShopManager::Instance().SerializeCostValues(); }},
        {"dashboard_decor_collection",
         [](DesignerData&) { return DashboardDecorSystem::DashboardDecorCollection::Instance().SerializeData(); }},
        {"reward_controller", [](DesignerData&) { return Core::RewardController::Instance().Serialize(); }},
        {"collectable_controller", [](DesignerData&) { return Core::CollectableController::Instance().Serialize(); }},
        {"cycle_missions",
         [](DesignerData& data) {
             // The one entry that uses its argument: it may build the game scene. Without a
             // manager it gives an empty string, which Serialize() still returns as a value.
             const MissionManager* manager = data.Missions();
             return manager ? manager->SerializeCycle() : std::string();
         }},
    };
    return serializers;
}

}  // namespace

std::vector<std::string> DesignerData::SerializableRecords() {
    std::vector<std::string> names;
    for (const auto& [name, serializer] : Serializers()) names.push_back(name);
    return names;
}

// Runs only the serializer whose name matches exactly, case included. An unknown name gives
// nullopt, which callers can tell from a record whose text is empty.
std::optional<std::string> DesignerData::Serialize(std::string_view record) {
    for (const auto& [name, serializer] : Serializers())
        if (name == record) return serializer(*this);
    return std::nullopt;
}

}  // namespace Designer
