/*
 * Turns the level assets of the storage into ordered lists, filtered sets and text reports. Flows
 * reduce to level links, and the storage turns a link's id into an asset, or into null when it has
 * none. `LevelFinder` and `LevelFlowBuilder` both start from a pool of raw pointers and strike
 * levels off it; the pool is a copy, so the storage's own list stays as it was. The finder then
 * filters what is left, while the builder draws until the pool is empty.
 */
#include "levels/flow/level_flow.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "economy/progress/unlock_vehicle_controller.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"

namespace Core::LevelSystem {

using Bralkit::AssetSystem::LevelLink;
using MissionSystem::MissionManager;

namespace {

// Repeated links are kept, since `ShowTotalInfo` counts them.
std::vector<LevelLink> LinksOf(const std::vector<MissionManager::MissionsProgressInfo>& stages) {
    std::vector<LevelLink> links;
    for (const auto& stage : stages)
        for (const auto& mission : stage.missions)
            for (const LevelLink& link : mission.levels) links.push_back(link);
    return links;
}

// A value without a registered name is shown as its number.
std::string KindName(VehicleType kind) {
    const std::string* name = TypeOf<VehicleType>().EnumName(static_cast<int64_t>(kind));
    return name ? *name : fmt::format("{}", static_cast<int>(kind));
}

bool Contains(const std::vector<VehicleType>& kinds, VehicleType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

/// Every vehicle kind the level uses is among `available`; a level that uses none qualifies.
bool UsesOnly(const LevelData& level, const std::vector<VehicleType>& available) {
    return std::all_of(level.Vehicles().begin(), level.Vehicles().end(),
                       [&](VehicleType kind) { return Contains(available, kind); });
}

std::vector<LevelData*> StorageLevels() {
    std::vector<LevelData*> levels;
    for (const Ref<LevelData>& level : LevelDataStorage::Instance().LevelDatas())
        if (level) levels.push_back(level.Get());
    return levels;
}

// A null or absent level changes nothing, because `StorageLevels` puts no nulls in the pool;
// callers may therefore pass a failed lookup straight in.
void RemoveFrom(std::vector<LevelData*>& pool, const LevelData* level) {
    pool.erase(std::remove(pool.begin(), pool.end(), level), pool.end());
}

}  // namespace

void LevelFlow::Describe(Fields<LevelFlow>& fields) {
    fields.Inherit<Asset>();
}

void LevelList::Describe(Fields<LevelList>& fields) {
    fields.Inherit<LevelFlow>();
    fields.Optional("_levels", &LevelList::_levels);
}

void LevelList::CopyFromManager(const std::vector<MissionManager::MissionsProgressInfo>& stages) {
    _levels = LinksOf(stages);
}

void LevelList::RemoveDuplicates() {
    std::set<int> seen;
    // `insert` reports false for an id already seen, so ids 5, 7, 5 become 5, 7.
    std::erase_if(_levels, [&](const LevelLink& link) { return !seen.insert(link.id).second; });
}

std::vector<LevelData*> LevelList::GetAllLevelData() const {
    std::vector<LevelData*> levels;
    const LevelDataStorage& storage = LevelDataStorage::Instance();
    for (const LevelLink& link : _levels)
        if (LevelData* level = storage.GetLevelData(link.id)) levels.push_back(level);
    return levels;
}

std::string LevelList::ShowDebugVehicleUnlock(const std::vector<VehicleType>& ignored) const {
    std::vector<VehicleType> candidates;
    // Starts from every named kind except None and the ignored ones; each is struck off once it
    // has been reported.
    for (const auto& [name, value] : TypeOf<VehicleType>().EnumMembers()) {
        const auto kind = static_cast<VehicleType>(value);
        if (kind != VehicleType::None && !Contains(ignored, kind)) candidates.push_back(kind);
    }
    const std::vector<VehicleType> track = UnlockVehicleSystem::UnlockVehicleController::Instance().GetVehicleTypes();
    const std::vector<LevelData*> levels = GetAllLevelData();
    std::vector<std::string> lines;
    // `n` counts from 1 over the levels that have an asset: if the second of three links has none,
    // the third link is reported as level 2.
    for (size_t n = 1; n <= levels.size() && !candidates.empty(); ++n) {
        for (VehicleType kind : levels[n - 1]->Vehicles()) {
            const auto candidate = std::find(candidates.begin(), candidates.end(), kind);
            if (candidate == candidates.end()) continue;
            lines.push_back(fmt::format("<b><color={}>{}</color></b> Level: <b>{}</b> ",
                                        Contains(track, kind) ? "white" : "red", KindName(kind), n));
            // Striking the kind off keeps later levels, or a second mention in this one, from
            // adding another line. The iterator is invalid afterwards, so this comes last.
            candidates.erase(candidate);
        }
    }
    const std::string report = fmt::format("{}", fmt::join(lines, "\n"));
    Log::Warning("{}", report);
    return report;
}

void MissionList::Describe(Fields<MissionList>& fields) {
    fields.Inherit<LevelFlow>();
    fields.Optional("missionsProgressInfos", &MissionList::missionsProgressInfos);
}

std::vector<LevelLink> MissionList::GetAllLevels() const {
    return LinksOf(missionsProgressInfos);
}

std::string MissionList::ShowTotalInfo() const {
    std::set<int> seen;
    std::vector<LevelLink> duplicates;
    // Only repeats after the first are collected: ids 4, 4, 4 give a total count of 1 and 2
    // duplicates.
    for (const LevelLink& link : GetAllLevels())
        if (!seen.insert(link.id).second) duplicates.push_back(link);
    std::string report = fmt::format("Total count: {}\nDuplicates: {}", seen.size(), duplicates.size());
    const LevelDataStorage& storage = LevelDataStorage::Instance();
    for (const LevelLink& link : duplicates) {
        const LevelData* level = storage.GetLevelData(link.id);
        report += "\n" + (level ? level->Name() : fmt::format("(no level with id {})", link.id));
    }
    Log::Warning("{}", report);
    return report;
}

void LevelFinder::Describe(Fields<LevelFinder>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("ignoredFlows", &LevelFinder::ignoredFlows);
    fields.Optional("availableVehicles", &LevelFinder::availableVehicles);
    fields.Optional("requiredVehicles", &LevelFinder::requiredVehicles);
}

const std::vector<Ref<LevelData>>& LevelFinder::Find() {
    std::vector<LevelData*> pool = StorageLevels();
    const LevelDataStorage& storage = LevelDataStorage::Instance();
    for (const Ref<LevelFlow>& flow : ignoredFlows) {
        if (!flow) continue;
        for (const LevelLink& link : flow->GetAllLevels()) RemoveFrom(pool, storage.GetLevelData(link.id));
    }
    // The returned reference is to this member, so the next call overwrites what an earlier caller
    // still holds.
    _result.clear();
    for (LevelData* level : pool) {
        // An empty `requiredVehicles` accepts every level, while an empty `availableVehicles`
        // leaves only levels that use no vehicle. With A and B available and A required, a level
        // using A and B passes, and one using B alone fails.
        const bool required = std::all_of(requiredVehicles.begin(), requiredVehicles.end(),
                                          [&](VehicleType kind) { return Contains(level->Vehicles(), kind); });
        if (UsesOnly(*level, availableVehicles) && required) _result.push_back(level);
    }
    return _result;
}

void LevelFlowBuilder::VehicleInfo::Describe(Fields<VehicleInfo>& fields) {
    fields.Optional("vehicleType", &VehicleInfo::vehicleType);
    fields.Optional("startLevels", &VehicleInfo::startLevels);
    fields.Optional("levelCount", &VehicleInfo::levelCount);
}

void LevelFlowBuilder::Describe(Fields<LevelFlowBuilder>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("vehicleInfos", &LevelFlowBuilder::vehicleInfos);
    fields.Optional("seed", &LevelFlowBuilder::seed);
    fields.Optional("ignoredLevels", &LevelFlowBuilder::ignoredLevels);
}

void LevelFlowBuilder::GenerateFlow() {
    Random& random = World::Current().GetRandom();
    const Random::State saved = random.GetState();
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    random.Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
    GenerateFlow2();
    // Putting the state back lets the world's other random draws go on as if no flow had been
    // generated.
    random.SetState(saved);
}

// Builds the order in the state `GenerateFlow` has seeded. Each level taken leaves the pool at
// once, so none can appear twice in the result.
void LevelFlowBuilder::GenerateFlow2() {
    Random& random = World::Current().GetRandom();
    std::vector<LevelData*> pool = StorageLevels();
    for (const Ref<LevelData>& ignored : ignoredLevels) RemoveFrom(pool, ignored.Get());
    std::vector<LevelData*> result;
    std::vector<VehicleType> available;
    const auto take = [&](LevelData* level) {
        result.push_back(level);
        RemoveFrom(pool, level);
    };
    for (const VehicleInfo& info : vehicleInfos) {
        // Kinds add up from entry to entry: the third entry may draw levels that mix the first
        // three kinds, so the order of `vehicleInfos` shapes the result.
        available.push_back(info.vehicleType);
        int quota = info.levelCount;
        for (const Ref<LevelData>& start : info.startLevels) {
            // A start level that is empty, ignored or already placed is passed over and does not
            // use up the quota.
            if (!start || std::find(pool.begin(), pool.end(), start.Get()) == pool.end()) continue;
            take(start.Get());
            // Start levels count towards `levelCount` but are not limited by it: three starts with
            // a count of 2 are all placed, the quota ends at -1 and no random draw follows.
            --quota;
        }
        while (quota >= 1) {
            std::vector<LevelData*> candidates;
            for (LevelData* level : pool)
                if (UsesOnly(*level, available)) candidates.push_back(level);
            // When no remaining level fits the kinds so far, the entry ends short; its unused
            // quota is not passed on to the next.
            if (candidates.empty()) break;
            take(candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
            --quota;
        }
    }
    while (!pool.empty()) take(pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))]);
    // The leftovers have been drawn by now, whatever vehicles they use, so the flow holds every
    // stored level except the ignored ones.
    resultFlow.assign(result.begin(), result.end());
}

}  // namespace Core::LevelSystem
