/*
 * Scans containers, or the items they list, for one near a point by straight-line distance, and
 * gives null when there is nothing to choose.
 */
#include "vehicles/cargo/cargo_search.h"

#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"

namespace Game::CargoSystem {

CargoContainer* NearestContainer(const std::vector<Ref<CargoContainer>>& containers, const Vec3& from) {
    if (containers.empty()) return nullptr;
    CargoContainer* best = containers.front().Get();
    // An empty first reference starts at INFINITY, so the next container that qualifies replaces
    // it.
    float bestDistance = best ? glm::distance(best->Host().Position(), from) : INFINITY;
    for (size_t i = 1; i < containers.size(); ++i) {
        CargoContainer* candidate = containers[i].Get();
        if (!candidate || candidate->CargoItems().empty()) continue;
        const float distance = glm::distance(candidate->Host().Position(), from);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// The items' states are not looked at, so the result may be one that a crane cannot take at
// present.
CargoItem* NearestCargo(const std::vector<Ref<CargoContainer>>& containers, const Vec3& from) {
    CargoItem* best = nullptr;
    float bestDistance = INFINITY;
    for (const Ref<CargoContainer>& container : containers) {
        if (!container) continue;
        for (const Ref<CargoItem>& item : container->CargoItems()) {
            if (!item) continue;
            const float distance = glm::distance(item->Host().Position(), from);
            // On a tie the item found first stays: distances 5, 3 and 3 give the second item.
            if (!best || distance < bestDistance) {
                best = item.Get();
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace Game::CargoSystem
