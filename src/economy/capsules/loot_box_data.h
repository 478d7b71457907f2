// The saved open counters of the loot boxes, "lootBox_data": how many times each kind was opened (only the capsule
// machine is counted) and a dashboard category that nothing reads. Loaded on first use (missing, blank or unreadable:
// an empty record; null maps and entries read as empty), written whole at every opening. It outlives the statistics
// reset: a loaded record keeps its counts and writes them back at its next save.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "economy/capsules/capsule_types.h"

template <class T>
class Fields;

namespace LootBoxSystem {

class LootBoxData final {
public:
    static constexpr std::string_view PrefsKey = "lootBox_data";

    static LootBoxData& Instance();
    static void Describe(Fields<LootBoxData>& fields);

    /// Counts one opening, records the saved level index as the last capsule level, and saves. Saturates.
    void OpenLootBox(LootBoxType type);
    /// 0 when absent; a negative saved count reads as 0.
    int GetOpenLootBoxCount(LootBoxType type) const;

private:
    void Save() const;

    std::map<LootBoxType, int32_t> _lootBoxOpenInfo;
    /// Optional only so that a saved null reads; it is written as a number.
    std::optional<int32_t> _lastDashboardCategory = 0;
};

}  // namespace LootBoxSystem
