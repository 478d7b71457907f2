// The pilot among placed traffic, as a careful driver: behind a car it follows it hangs back rather than run into
// it, and where a patrol sweeps the road it waits until it has seen the patrol go by before it drives on. It sees
// the traffic as a player does, by where the cars are.
#include <glm/geometric.hpp>

#include "engine/scene/scene.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/traffic/traffic_vehicle.h"
#include "pilot.h"

namespace {

// How wide ahead of the vehicle a car counts as in its way, as the cosine of the angle off its heading.
constexpr float AheadCosine = 0.8f;

Vec2 Ground(const Vec3& point) {
    return {point.x, point.z};
}

}  // namespace

const std::vector<Ref<Game::Traffic::BaseTrafficVehicle>>& Pilot::TrafficInSight() {
    if (_trafficLookedOver) return _traffic;
    _trafficLookedOver = true;
    _traffic.clear();
    if (const Scene* scene = _level ? _level->Host().GetScene() : nullptr)
        for (const SceneObject* root : scene->Roots())
            for (Game::Traffic::BaseTrafficVehicle* car :
                 root->FindAllInChildren<Game::Traffic::BaseTrafficVehicle>(true))
                _traffic.emplace_back(car);
    return _traffic;
}

bool Pilot::TrafficAhead(const RouteLeg& leg, Vec2 at, Vec2 heading) {
    if (leg.keepBack <= 0) return false;
    for (const Ref<Game::Traffic::BaseTrafficVehicle>& car : TrafficInSight()) {
        if (!car) continue;
        const Vec2 tail = Ground(car->BackPosition()) - at;
        const float distance = glm::length(tail);
        if (distance < leg.keepBack && distance > 1e-3f && glm::dot(tail / distance, heading) > AheadCosine)
            return true;
    }
    return false;
}

bool Pilot::TrafficHasPassed(const RouteLeg& leg) {
    if (!leg.passed) return true;
    bool near = false;
    for (const Ref<Game::Traffic::BaseTrafficVehicle>& car : TrafficInSight())
        if (car && glm::distance(Ground(car->FirstPosition()), *leg.passed) < leg.radius) near = true;
    if (near) _trafficSeenNear = true;
    return _trafficSeenNear && !near;
}
