// What both cranes' footprints say about a carried load: cast down from each of its ray points for the zone below,
// Correct when every point falls on a target zone that takes the load's kind (not necessarily the same one),
// Incorrect at the first point over a sorting bin of another kind, Neutral at the first over anything else.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "vehicles/cargo/cargo_types.h"
#include "vehicles/crane/crane_state.h"

class SceneObject;
class World;

namespace Game::CargoSystem {
class CargoContainer;
}

namespace Game::CraneSystem {

ProjectorState ZonesUnderLoad(World& world, const std::vector<Ref<SceneObject>>& rayPoints, const Vec3& down,
                              const std::vector<Ref<CargoSystem::CargoContainer>>& targets,
                              CargoSystem::CargoType load);

}  // namespace Game::CraneSystem
