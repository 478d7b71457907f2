// What the pilot knows of the tow truck: it swings the jaw frame over the outlined broken-down car, and, with a car
// hanging on the frame (it rides along with the truck), over the zone lit for it. It reads only what a player sees:
// the car's outline, where the car hangs, the lit zone.
#include <algorithm>

#include "foundation/kit/render/custom_outline.h"
#include "pilot.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/tow/tow_item.h"

void Pilot::LookOverTowCars(const std::vector<const SceneObject*>& roots) {
    _towCars.clear();
    for (const SceneObject* root : roots) {
        for (Game::Vehicle::TowItem* car : root->FindAllInChildren<Game::Vehicle::TowItem>(true))
            if (std::ranges::find(_towCars, car, &Ref<Game::Vehicle::TowItem>::Get) == _towCars.end())
                _towCars.emplace_back(car);
    }
}

std::optional<Vec3> Pilot::TowGoal(const Vec3& hook) const {
    std::optional<Vec3> goal;
    const auto consider = [&](const Vec3& at) {
        const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
        if (!goal || glm::distance(flat(at), flat(hook)) < glm::distance(flat(*goal), flat(hook))) goal = at;
    };
    SceneObject* truck = _craneSkin.Get();
    for (const Ref<Game::Vehicle::TowItem>& car : _towCars) {
        if (!car) continue;
        if (truck && car->Host().IsChildOf(truck->Root())) {
            for (const Ref<Game::CargoSystem::CargoContainer>& zone : _zones)
                if (zone && IsLit(*zone)) consider(zone->Host().Position());
        } else if (const OutlineSystem::CustomOutline* outline = car->outline.Get(); outline && outline->Width() > 0) {
            consider(car->Host().Position());
        }
    }
    return goal;
}
