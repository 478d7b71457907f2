// Running water on a slide or a channel: each frame the noise of its surface slides on by `speed` (shares of the
// noise's tile a second), written into the renderer's property block as "_SurfaceNoise_ST" (tiling x, y, offset x,
// y), so that the water material itself is never copied. Its material draws the noise with the SURFACE_NOISE keyword.
#pragma once

#include "engine/scene/component.h"

class MeshRenderer;

namespace Game {

class SlideWaterEffect final : public Component {
public:
    static void Describe(Fields<SlideWaterEffect>& fields);

    static constexpr const char* SurfaceNoiseProperty = "_SurfaceNoise_ST";

    Ref<MeshRenderer> waterMaterial;
    float speed = 0;

    float CurrentOffset() const { return _currentOffset; }

protected:
    void OnFrame() override;

private:
    float _currentOffset = 0;
};

}  // namespace Game
