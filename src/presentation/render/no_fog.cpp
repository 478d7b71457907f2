#include "presentation/render/no_fog.h"

#include "engine/content/fields.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_system.h"

namespace Game {

void NoFog::Describe(Fields<NoFog>& fields) {
    fields.Inherit<Component>();
}

void NoFog::OnStart() {
    _fogInScene = GetWorld().System<RenderSystem>().DefaultSettings().Settings().fog;
}

void NoFog::OnEnable() {
    Camera* camera = Host().Find<Camera>();
    if (!camera) return;
    // Switching the fog off in this camera's own view is the same as switching the world's off around its drawing
    // and back after, without another camera ever seeing the world's switch changed.
    _beforeRender = Listen(camera->BeforeRender, [](Renderer&, CameraView& view) { view.settings.fog = false; });
}

void NoFog::OnDisable() {
    _beforeRender = {};
}

}  // namespace Game
