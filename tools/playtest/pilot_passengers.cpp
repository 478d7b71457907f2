// What the pilot knows of passengers: once the taxi or the bus has pulled in at a stop, people walk between the stop
// and its doors. A careful driver waits while anyone near the vehicle still walks or turns, and drives on once they
// have got in or out. It reads only what a player sees: where the people stand and which way they face.
#include <glm/geometric.hpp>

#include "engine/scene/scene.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "pilot.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/passengers/passenger_place.h"

namespace {

/// People this far from the vehicle's middle count as getting on or off it, m.
constexpr float NearVehicle = 16;
/// How long everyone near must have stood still before the pilot drives on, s.
constexpr double StillSeconds = 0.6;

bool Shows(const SceneObject& person) {
    return person.IsActive() && person.LossyScale().x > 0.05f;
}

}  // namespace

bool Pilot::PassengersOnTheMove(const Game::Vehicle::VehicleInfo& vehicle) {
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    const Scene* scene = _level ? _level->Host().GetScene() : nullptr;
    if (!skin || !scene) return false;
    if (_seats.empty()) {
        for (const SceneObject* root : scene->Roots())
            for (CharacterSystem::PassengerPlace* seat : root->FindAllInChildren<CharacterSystem::PassengerPlace>(true))
                _seats.emplace_back(seat);
    }
    // People stay under the stop's seat they are bound for, or the one they left, while they walk.
    const Vec3 middle = skin->Host().Position();
    std::vector<SeenPerson> seen;
    bool moving = false;
    for (const Ref<CharacterSystem::PassengerPlace>& seat : _seats) {
        // Riders sway with the vehicle on its springs; only people outside it walk.
        if (!seat || seat->Host().IsChildOf(vehicle.Host())) continue;
        for (SceneObject* person : seat->Host().Children()) {
            if (!Shows(*person) || glm::distance(person->Position(), middle) > NearVehicle) continue;
            const SeenPerson now{person, person->GetPose(), person->LossyScale().x};
            for (const SeenPerson& before : _people) {
                if (before.person.Get() != person) continue;
                moving = moving || glm::distance(before.pose.position, now.pose.position) > 0.002f ||
                         std::abs(glm::dot(before.pose.rotation, now.pose.rotation)) < 0.99999f ||
                         std::abs(before.scale - now.scale) > 0.001f;
            }
            seen.push_back(now);
        }
    }
    _people = std::move(seen);
    const double now = _session.GetWorld().Time().time;
    if (moving) _peopleMovedAt = now;
    return _peopleMovedAt >= 0 && now - _peopleMovedAt < StillSeconds;
}
