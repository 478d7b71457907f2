/*
 * Draws one model as a frame of its own: the camera, the light and an item per sub-mesh or
 * material are queued on the shared renderer first, and EndFrame then closes the frame.
 */
#include "engine/render/model_icon.h"

#include "engine/render/assets/model.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"

RenderTargetHandle DrawModelIcon(RenderSystem& system, const Model& model, Vec2Int size, const IconStyle& style,
                                 RenderTargetHandle target) {
    Renderer& renderer = system.GetRenderer();
    if (!target) target = renderer.CreateRenderTarget(size);
    const Vec2Int targetSize = renderer.TargetSize(target);
    const Bounds bounds = model.GetBounds();

    CameraView camera = FrameBounds(bounds, float(targetSize.x) / std::max(targetSize.y, 1), style.framing);
    camera.target = target;
    camera.clear = CameraClear::Color;
    camera.clearColor = style.background;
    const RenderSettingsAsset& world = system.DefaultSettings();
    camera.settings = world.Settings();
    camera.settings.fog = false;
    // Shadow reach follows the diagonal of the box: 5 gives 3, while 0.5 would give 0.3 and is
    // held at 0.5.
    camera.settings.shadows.distance = std::max(glm::length(bounds.Size()) * 0.6f, 0.5f);
    camera.settings.shadows.caching = ShadowCaching::Live;
    renderer.AddCamera(camera);

    DirectionalLight light = world.sun;
    light.pinned = true;
    light.center = bounds.Center();
    renderer.AddLight(light);

    const MeshHandle mesh = system.MeshFor(model);
    // Surplus materials draw the last sub-mesh again: 2 sub-meshes with 3 materials give items for
    // sub-meshes 0, 1 and 1.
    const int count = std::max(model.SubMeshCount(), static_cast<int>(model.materials.size()));
    for (int i = 0; i < count; ++i) {
        RenderItem item;
        item.mesh = mesh;
        item.subMesh = std::min(i, model.SubMeshCount() - 1);
        item.material = system.ModelMaterial(&model, i).get();
        renderer.Submit(item);
    }
    renderer.EndFrame();
    return target;
}
