// The cockpit decorations the player has equipped, as a dashboard asks when it is made: for each category, the
// templates to stand at its places in order, an empty slot being none.
#pragma once

#include <map>
#include <vector>

#include "foundation/services/provided.h"

namespace DashboardDecorSystem {
enum class DashboardDecorCategory;
class DashboardDecoration;
}  // namespace DashboardDecorSystem

namespace Game::Services {

using DecorationSet =
    std::map<DashboardDecorSystem::DashboardDecorCategory, std::vector<DashboardDecorSystem::DashboardDecoration*>>;

class EquippedDecorations {
public:
    /// None when the game keeps no decorations.
    static EquippedDecorations* Current() { return Provided<EquippedDecorations>::Find(); }

    /// The saved set that the player owns and that has templates.
    virtual DecorationSet GetEquippedDecorations() = 0;
    /// How many decorations of the category may stand at once; 0 for a category the catalogue does not list.
    virtual int GetMaxEquipAmount(DashboardDecorSystem::DashboardDecorCategory category) const = 0;

protected:
    ~EquippedDecorations() = default;
};

}  // namespace Game::Services
