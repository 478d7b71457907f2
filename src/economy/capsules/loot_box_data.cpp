/*
 * Keeps one open-count record per world, loaded from the preferences on first use and held in
 * memory from then on. Reads come from that copy, while an opening changes it and writes the whole
 * record back.
 */
#include "economy/capsules/loot_box_data.h"

#include <algorithm>
#include <memory>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace LootBoxSystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;

struct RecordState {
    std::unique_ptr<LootBoxData> instance;
};

}  // namespace

void LootBoxData::Describe(Fields<LootBoxData>& fields) {
    fields.Optional("_lootBoxOpenInfo", &LootBoxData::_lootBoxOpenInfo);
    fields.Optional("_lastDashboardCategory", &LootBoxData::_lastDashboardCategory);
}

LootBoxData& LootBoxData::Instance() {
    RecordState& state = World::Current().Singleton<RecordState>();
    if (!state.instance) {
        state.instance = std::make_unique<LootBoxData>(
            CustomPrefs::GetObject(PrefsKey, LootBoxData{}, CustomPrefs::JsonType::General));
        // A saved null would otherwise stay empty in memory; it becomes 0 here, so the next save
        // writes a number.
        if (!state.instance->_lastDashboardCategory) state.instance->_lastDashboardCategory = 0;
    }
    return *state.instance;
}

void LootBoxData::OpenLootBox(LootBoxType type) {
    int32_t& count = _lootBoxOpenInfo[type];
    // A kind not yet counted starts at 0, and a negative saved count is lifted first, so -3
    // becomes 1; at the int32 maximum the count stays where it is.
    count = SaturatingAdd(std::max(0, count), 1);
    Statistics::Instance().LastGachaLevelIndex().Set(Statistics::Instance().LevelIndex().Get());
    Save();
}

int LootBoxData::GetOpenLootBoxCount(LootBoxType type) const {
    const auto found = _lootBoxOpenInfo.find(type);
    return found == _lootBoxOpenInfo.end() ? 0 : std::max(0, found->second);
}

void LootBoxData::Save() const {
    CustomPrefs::SetObject(PrefsKey, *this, CustomPrefs::JsonType::General);
}

}  // namespace LootBoxSystem
