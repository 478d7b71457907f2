// The decorations the player has equipped, in equip order, saved whole under "DashboardDecorData". Inside a category
// the order is the order of the dashboard's places for it. A full category takes a new decoration in place of one
// of its own, in turn from the first, by a counter that starts again at 0 in every run (it is not saved), so a
// try-on shows exactly the slot that the next equip would take.
//
// A saved null record reads as an empty one, a null list as empty, and null entries are dropped.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "cockpit/decor/dashboard_decor_types.h"

template <class T>
class Fields;

namespace DashboardDecorSystem {

struct EquippedDashboardDecorationData {
    static void Describe(Fields<EquippedDashboardDecorationData>& fields);
    DashboardDecorCategory category = DashboardDecorCategory::None;
    DashboardDecorationType type = DashboardDecorationType::None;
    bool operator==(const EquippedDashboardDecorationData&) const = default;
};

class DashboardDecorationsData final {
public:
    static constexpr std::string_view PrefsKey = "DashboardDecorData";

    static void Describe(Fields<DashboardDecorationsData>& fields);

    const std::vector<EquippedDashboardDecorationData>& EquippedData() const { return equippedData; }

    /// Equips into the category, in place of one of its own when it is full; false when the catalogue allows none
    /// (a maximum of 0 or below). `replaced` is the type taken out, or None.
    bool ChangeEquipped(DashboardDecorCategory category, DashboardDecorationType type,
                        DashboardDecorationType& replaced);
    /// The equipped list as the next equip would leave it, changing nothing.
    bool TryOnDecoration(DashboardDecorCategory category, DashboardDecorationType type,
                         std::vector<EquippedDashboardDecorationData>& tried);
    /// Removes the first entry of both that category and that type.
    bool UnEquip(DashboardDecorCategory category, DashboardDecorationType type);

    std::vector<EquippedDashboardDecorationData> equippedData;

private:
    /// The place of the category's entry that a full category gives up next; advancing moves the counter on.
    size_t ReplacementSlot(DashboardDecorCategory category, int max, bool advance);

    std::map<DashboardDecorCategory, int> _equipReplacementIndex;
};

}  // namespace DashboardDecorSystem
