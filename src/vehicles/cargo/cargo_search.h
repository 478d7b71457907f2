// The searches both cranes make among their zones: the zone their hook should turn or travel to, and the next load.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Game::CargoSystem {

class CargoContainer;
class CargoItem;

/// With one zone, that one; else the nearest to `from` of those that hold cargo, the first counting whatever it holds.
CargoContainer* NearestContainer(const std::vector<Ref<CargoContainer>>& containers, const Vec3& from);
/// The nearest to `from` of every load the zones list; none when they list none.
CargoItem* NearestCargo(const std::vector<Ref<CargoContainer>>& containers, const Vec3& from);

}  // namespace Game::CargoSystem
