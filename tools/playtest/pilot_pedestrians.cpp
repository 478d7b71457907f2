// What the pilot knows of people on foot: a careful driver lifts off and waits while anyone stands or walks on the
// road ahead of the car, within a stopping distance and a little more, and drives on once they have reached the
// pavement. It reads only what a player sees: where the people are, and whether they lie fallen.
#include <glm/geometric.hpp>

#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/pedestrians/character_ragdoll.h"
#include "levels/pedestrians/pedestrian.h"
#include "pilot.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

/// Feet lower than this stand on the road, not on a pavement (0.2 m up), m.
constexpr float OnTheRoad = 0.15f;
/// Half the width of the way the car will sweep, m.
constexpr float HalfLane = 2.6f;
/// What the pilot keeps clear ahead beyond its stopping distance, from the car's middle, m.
constexpr float Margin = 7;
/// The pilot's braking, m/s².
constexpr float Braking = 2.2f;

}  // namespace

bool Pilot::PeopleInTheWay(const Game::Vehicle::VehicleInfo& vehicle) {
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    const Body* body = skin ? skin->VehicleRigidbody() : nullptr;
    const Scene* scene = _level ? _level->Host().GetScene() : nullptr;
    if (!body || !scene) return false;
    if (!_walkersLookedFor) {
        _walkersLookedFor = true;
        for (const SceneObject* root : scene->Roots())
            for (Game::Pedestrians::Pedestrian* person : root->FindAllInChildren<Game::Pedestrians::Pedestrian>(true))
                _walkers.emplace_back(person);
    }
    const SceneObject& car = body->Host();
    const Vec2 at(car.Position().x, car.Position().z);
    Vec2 forward(car.Forward().x, car.Forward().z);
    if (glm::length(forward) < 1e-3f) return false;
    forward = glm::normalize(forward);
    const Vec3 velocity = body->Velocity();
    const float speed = glm::length(Vec2(velocity.x, velocity.z));
    const float reach = speed * speed / (2 * Braking) + Margin;
    for (const Ref<Game::Pedestrians::Pedestrian>& seen : _walkers) {
        const Game::Pedestrians::Pedestrian* person = seen.Get();
        if (!person || !person->Host().IsActive()) continue;
        const Game::Pedestrians::CharacterRagdoll* limp = person->ragdoll.Get();
        if (limp && limp->IsRagdollOn.Get()) continue;
        const Vec3 feet = person->Host().Position();
        if (feet.y > car.Position().y + OnTheRoad - 0.05f && feet.y > OnTheRoad) continue;
        const Vec2 offset = Vec2(feet.x, feet.z) - at;
        const float ahead = glm::dot(offset, forward);
        const float aside = std::abs(offset.x * forward.y - offset.y * forward.x);
        if (ahead > 0 && ahead < reach && aside < HalfLane) return true;
    }
    return false;
}
