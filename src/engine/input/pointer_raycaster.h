// What pointers can hit besides the screen's own hit tests: 3D colliders, through a ray from a camera. The physics
// layer implements it; the interface's canvases answer in screen space and come first.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/pointer_event.h"

class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    /// The nearest collider along the ray within `maxDistance` m whose object is on a layer of `layerMask`.
    virtual std::optional<PointerHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) = 0;
};

/// The canvases: hit in screen space, in front of everything 3D.
class ScreenRaycaster {
public:
    virtual ~ScreenRaycaster() = default;
    /// The front-most hit at a game-viewport point, or none.
    virtual std::optional<PointerHit> Raycast(Vec2 screenPoint) = 0;
};
