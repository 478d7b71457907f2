// A soft contact shadow on the ground under a vehicle, building, tree or person: a rounded rectangle, darkest
// inside and fading to nothing over `softness`. Drawn with a translucent material, just above the ground. Metres.
#pragma once

#include "engine/render/shapes/mesh_builder.h"

struct BlobShape {
    float width = 1;        // m across x, of the dark inner part
    float length = 1;       // m along z
    float softness = 0.5f;  // m of fade around it
    float opacity = 0.35f;
    float height = 0.035f;  // m above the ground, so it does not fight with it
    Color color = Color::FromHex(0x1E2450);

    void Build(MeshBuilder& builder) const;
};
