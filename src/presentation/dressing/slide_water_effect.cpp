/*
 * Keeps a running noise offset and rewrites the renderer's whole noise vector from it each frame.
 */
#include "presentation/dressing/slide_water_effect.h"

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Game {

void SlideWaterEffect::Describe(Fields<SlideWaterEffect>& fields) {
    fields.Inherit<Component>();
    fields.Optional("waterMaterial", &SlideWaterEffect::waterMaterial);
    fields.Optional("speed", &SlideWaterEffect::speed);
}

void SlideWaterEffect::OnFrame() {
    // Advances even when no renderer is set; at speed 0.5, a 0.02 s frame takes 0 to -0.01.
    _currentOffset -= GetWorld().Time().deltaTime * speed;
    if (MeshRenderer* renderer = waterMaterial.Get())
        renderer->Properties().SetVector(SurfaceNoiseProperty, Vec4(0.4f, 0.1f, 0, _currentOffset));
}

}  // namespace Game
