// Pointers on 3D colliders through the physics layer: the pointer raycaster the input system uses when the world
// has physics and no other raycaster. Triggers are passed through, so that a zone does not swallow the taps meant
// for what stands in it; the hit is the collider's object, from which events bubble up.
#pragma once

#include "engine/input/pointer_raycaster.h"
#include "engine/scene/world.h"

class ColliderRaycaster final : public WorldSystem, public PointerRaycaster {
public:
    explicit ColliderRaycaster(World& world) : _world(world) {}

    std::optional<PointerHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) override;

private:
    World& _world;
};
