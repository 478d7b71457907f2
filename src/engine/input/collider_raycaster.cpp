/*
 * Answers a pointer's ray with one physics cast. Without a physics system or a collider in reach
 * the result is empty; the hit's camera is left unset here, and InputSystem::Raycast fills it in.
 */
#include "engine/input/collider_raycaster.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

std::optional<PointerHit> ColliderRaycaster::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    Physics* physics = _world.FindSystem<Physics>();
    if (!physics) return std::nullopt;
    CastFilter filter;
    filter.layers = layerMask;
    filter.hitTriggers = false;
    const Physics::Hit hit = physics->CastRay(ray, maxDistance, filter);
    const Collider* collider = hit.collider.Get();
    if (!collider) return std::nullopt;
    PointerHit result;
    result.object = &collider->Host();
    result.worldPoint = hit.point;
    result.distance = hit.distance;
    return result;
}
