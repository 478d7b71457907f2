/*
 * Turns a repeating sphere cast into StopMoving and StartMoving calls on the PedestrianMovement of
 * the same object. The _isStopped flag carries the result from one look to the next, so a clear
 * look restarts only a walk that an earlier look stopped.
 */
#include "levels/pedestrians/pedestrian_obstacle_detection.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "levels/pedestrians/pedestrian_movement.h"

namespace Game::Pedestrians {

void PedestrianObstacleDetection::Describe(Fields<PedestrianObstacleDetection>& fields) {
    fields.Inherit<Component>();
    fields.Optional("raycastRoot", &PedestrianObstacleDetection::raycastRoot);
    fields.Optional("raycastLayerMask", &PedestrianObstacleDetection::raycastLayerMask);
    fields.Optional("raycastThickness", &PedestrianObstacleDetection::raycastThickness);
    fields.Optional("raycastDistanceRange", &PedestrianObstacleDetection::raycastDistanceRange);
    fields.Optional("raycastTimerInterval", &PedestrianObstacleDetection::raycastTimerInterval);
}

void PedestrianObstacleDetection::OnCreate() {
    _pedestrianMovement = Host().Find<PedestrianMovement>();
    _raycastDistance = raycastDistanceRange.Random();
    // With no names the mask keeps its initial value, every bit set. With names it starts from 0
    // and each sets one bit: layer indices 3 and 5 give 8 | 32 = 40.
    if (!raycastLayerMask.empty()) {
        _layers = 0;
        for (const std::string& layer : raycastLayerMask) _layers |= 1u << GetWorld().LayerIndex(layer);
    }
    _timer = Every(raycastTimerInterval, [this] { Look(); });
}

void PedestrianObstacleDetection::Look() {
    const SceneObject* root = raycastRoot.Get();
    PedestrianMovement* movement = _pedestrianMovement.Get();
    if (!IsDetectionEnabled || !root || !movement) return;
    CastFilter filter;
    filter.layers = _layers;
    filter.hitTriggers = false;
    const Ray ray{root->Position(), root->TransformDirection(Axes::Forward)};
    if (GetWorld().System<Physics>().CastSphere(ray, raycastThickness, _raycastDistance, filter)) {
        // The stop is repeated on each blocked look, so a walk started from elsewhere meanwhile is
        // halted again.
        _isStopped = true;
        movement->StopMoving();
    } else if (_isStopped) {
        movement->StartMoving();
        _isStopped = false;
    }
}

}  // namespace Game::Pedestrians
