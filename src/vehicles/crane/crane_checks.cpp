/*
 * Casts one ray per footprint point against the cargo zone layer and folds the hits into a single
 * state. It stops at the first point that fails, so when some points are off target and others are
 * over a wrong bin, their order decides the answer.
 */
#include "vehicles/crane/crane_checks.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/sorting_cargo_container.h"

namespace Game::CraneSystem {

namespace {

constexpr float CheckLength = 100;  // m

}  // namespace

ProjectorState ZonesUnderLoad(World& world, const std::vector<Ref<SceneObject>>& rayPoints, const Vec3& down,
                              const std::vector<Ref<CargoSystem::CargoContainer>>& targets,
                              CargoSystem::CargoType load) {
    CastFilter filter;
    filter.layers = 1u << world.LayerIndex("CargoContainer");
    Physics& physics = world.System<Physics>();
    for (const Ref<SceneObject>& ray : rayPoints) {
        const SceneObject* point = ray.Get();
        const Physics::Hit hit =
            point ? physics.CastRay({point->Position(), down}, CheckLength, filter) : Physics::Hit{};
        auto* zone = hit ? hit.collider->Host().FindInParents<CargoSystem::CargoContainer>(true) : nullptr;
        // Tested before the kind, so a sorting bin that is not among the targets reads Neutral
        // whatever it takes.
        const bool isTarget =
            zone && std::ranges::any_of(targets, [zone](const auto& target) { return target.Get() == zone; });
        if (!isTarget) return ProjectorState::Neutral;
        const auto* bin = dynamic_cast<const CargoSystem::SortingCargoContainer*>(zone);
        if (bin && bin->AvailableType() != load) return ProjectorState::Incorrect;
    }
    // An empty list of ray points also ends here.
    return ProjectorState::Correct;
}

}  // namespace Game::CraneSystem
