// The sun: a directional light with its colour, the layers it lights, and its shadow map's placement. A camera
// uses the first light whose layers overlap its own. The shadowed area follows the point the camera looks at on
// the ground, unless the light is pinned, in which case it is centred on `center` (the dashboard's light).
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

template <class T>
class Fields;

struct DirectionalLight {
    /// Data sets the sun's direction, colour and shadows only.
    static void Describe(Fields<DirectionalLight>& fields);

    /// Towards the light, world space; need not be normalised.
    Vec3 direction{0.62f, 0.72f, -0.26f};
    /// Squared-colour space, as the lighting maths uses it.
    Color color{0.86f, 0.74f, 0.36f, 1};
    uint32_t layerMask = 0xFFFFFFFF;
    bool castsShadows = true;
    bool pinned = false;
    Vec3 center{0};
    /// Height of the ground the followed camera looks at, m.
    float groundHeight = 0;
};
