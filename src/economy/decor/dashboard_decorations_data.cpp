/*
 * Edits the list of equipped decorations, one category at a time. Equip and try-on both collect
 * the positions of the category's entries and compare their number with the collection's maximum,
 * then append an entry or overwrite one in place, which keeps the list's order. Both ask the same
 * counter for the slot, but just a real equip moves it on.
 */
#include "economy/decor/dashboard_decorations_data.h"

#include "economy/decor/dashboard_decor_collection.h"
#include "engine/content/fields.h"

namespace DashboardDecorSystem {
namespace {

using Entries = std::vector<EquippedDashboardDecorationData>;

/// The positions in the list of the category's entries, in list order.
std::vector<size_t> EntriesOf(const Entries& entries, DashboardDecorCategory category) {
    // These are positions in the whole list, so a caller can index the list with them directly.
    std::vector<size_t> positions;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].category == category) positions.push_back(i);
    }
    return positions;
}

}  // namespace

void EquippedDashboardDecorationData::Describe(Fields<EquippedDashboardDecorationData>& fields) {
    fields.Optional("category", &EquippedDashboardDecorationData::category);
    fields.Optional("type", &EquippedDashboardDecorationData::type);
}

void DashboardDecorationsData::Describe(Fields<DashboardDecorationsData>& fields) {
    fields.Optional("equippedData", &DashboardDecorationsData::equippedData);
}

size_t DashboardDecorationsData::ReplacementSlot(DashboardDecorCategory category, int max, bool advance) {
    int& counter = _equipReplacementIndex[category];
    // With a maximum of 2, the counters 0, 1 and 2 give the slots 0, 1 and 0. `max` must be above
    // 0, or the remainder divides by zero; both callers return before this otherwise.
    const size_t slot = static_cast<size_t>(counter % max);
    if (advance) ++counter;
    return slot;
}

bool DashboardDecorationsData::ChangeEquipped(DashboardDecorCategory category, DashboardDecorationType type,
                                              DashboardDecorationType& replaced) {
    replaced = DashboardDecorationType::None;
    const int max = DashboardDecorCollection::Instance().GetMaxEquipAmount(category);
    // A remote maximum below 0 would otherwise pass as full and index a category with no entries.
    if (max <= 0) return false;
    const std::vector<size_t> own = EntriesOf(equippedData, category);
    if (own.size() >= static_cast<size_t>(max)) {
        // The slot is below `max` and the category has at least `max` entries, so the index is in
        // range. With 3 saved entries and a maximum of 2, the slots 0 and 1 take turns and the
        // third entry stays.
        EquippedDashboardDecorationData& entry = equippedData[own[ReplacementSlot(category, max, true)]];
        replaced = entry.type;
        entry.type = type;
    } else {
        equippedData.push_back({category, type});
    }
    return true;
}

bool DashboardDecorationsData::TryOnDecoration(DashboardDecorCategory category, DashboardDecorationType type,
                                               std::vector<EquippedDashboardDecorationData>& tried) {
    tried = equippedData;
    const int max = DashboardDecorCollection::Instance().GetMaxEquipAmount(category);
    if (max <= 0) return false;
    const std::vector<size_t> own = EntriesOf(tried, category);
    if (own.size() < static_cast<size_t>(max)) {
        tried.push_back({category, type});
    } else {
        tried[own[ReplacementSlot(category, max, false)]].type = type;
    }
    return true;
}

bool DashboardDecorationsData::UnEquip(DashboardDecorCategory category, DashboardDecorationType type) {
    // Both fields must match. Erasing moves later entries up a place, and the replacement counter
    // stays where it was.
    const auto entry =
        std::find(equippedData.begin(), equippedData.end(), EquippedDashboardDecorationData{category, type});
    if (entry == equippedData.end()) return false;
    equippedData.erase(entry);
    return true;
}

}  // namespace DashboardDecorSystem
