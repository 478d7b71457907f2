// A camera placement relative to the point it follows: `height` metres up the level root's up axis and `radius`
// metres back along its forward axis, the whole turned `rotateAngle` degrees about the world vertical; then, once the
// camera looks at its point, `additionalOffset` metres in the camera's own axes (x right, y up, z forward). The
// flight that brings the camera onto its placement is a TransitionInfo.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/curve.h"

template <class T>
class Fields;

namespace Game {

class CameraInfo {
public:
    static void Describe(Fields<CameraInfo>& fields);
    bool operator==(const CameraInfo&) const = default;

    Vec3 additionalOffset{0};  // m, camera axes
    float rotateAngle = -30;   // degrees about the world vertical
    float height = 20;         // m
    float radius = 20;         // m

    CameraInfo GetCopy() const { return *this; }
};

namespace CameraSystem {

/// The camera's flight from where it is onto its follow pose.
struct TransitionInfo {
    static void Describe(Fields<TransitionInfo>& fields);

    float duration = 1.3f;        // s
    float finishCallbackIn = -1;  // s after the start at which the caller goes on; negative is at `duration`
    Curve curve = Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // ease of the flight
    Curve rotationInnerCurve = Curve::Linear();         // how far the turn has gone at each eased step
};

}  // namespace CameraSystem

}  // namespace Game
