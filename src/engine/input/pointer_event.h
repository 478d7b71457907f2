// What a pointer handler is told: one touch's press, moves and release, and what it hits. Positions are in
// game-viewport pixels, origin top left, y down.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera_view.h"

class SceneObject;

/// Where a pointer meets the interface or a collider.
struct PointerHit {
    Ref<SceneObject> object;
    Vec3 worldPoint{0};
    /// Along the ray from the camera, m; 0 on overlay canvases.
    float distance = 0;
    /// The camera the hit was seen through; an overlay canvas has one of its own.
    CameraView camera;

    explicit operator bool() const { return static_cast<bool>(object); }
};

struct PointerEvent {
    int touchId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous event of this touch, pixels.
    Vec2 delta{0};
    /// What the pointer is over now (empty when nothing), and what it went down on.
    PointerHit hit;
    PointerHit pressHit;
    /// Game-viewport size, pixels.
    Vec2Int screenSize{0};
    /// A drag began: the click is off.
    bool dragging = false;
    /// The touch ended without a release; nothing activates.
    bool cancelled = false;
};
