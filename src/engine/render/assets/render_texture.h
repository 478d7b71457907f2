// A picture that a camera draws into instead of the screen, to be shown elsewhere (a mirror, a vehicle's icon in the
// interface). The render system makes its GPU target on first use and frees it with the asset. Pixels.
#pragma once

#include "engine/scene/asset.h"

class RenderTexture final : public Asset {
public:
    static void Describe(Fields<RenderTexture>& fields);

    int width = 256;
    int height = 256;
};
