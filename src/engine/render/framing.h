// Cameras that frame a box: an icon of a model, a preview of a scene. The camera looks at the box's centre from a
// yaw (degrees about y; 0 looks along +z, 90 along +x) and a pitch (degrees down), far enough back that the box's
// bounding sphere fits the picture's narrower field of view, with `margin` to spare.
#pragma once

#include "engine/render/camera_view.h"

struct Framing {
    float yaw = 120;  // sees a vehicle's left side and a little of its front
    float pitch = 30;
    float fieldOfView = 30;  // vertical, degrees
    float margin = 1.05f;    // share of the bounding sphere's radius left around it
};

/// `aspect` is the picture's width over its height. An empty box is framed as a point at the origin.
CameraView FrameBounds(const Bounds& bounds, float aspect, const Framing& framing = {});
