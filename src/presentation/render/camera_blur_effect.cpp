/*
 * Diverts a camera into a temporary texture before it renders, then blurs that texture in two
 * passes and copies it to the screen. Creation prepares the material and finds the camera;
 * enabling subscribes to the camera's two render events, which pass the texture along in
 * _mainTexture.
 */
#include "presentation/render/camera_blur_effect.h"

#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Game {

void CameraBlurEffect::Describe(Fields<CameraBlurEffect>& fields) {
    fields.Inherit<Component>();
    fields.Optional("blur", &CameraBlurEffect::blur);
    fields.Optional("resolutionFactor", &CameraBlurEffect::resolutionFactor);
    fields.Optional("shader", &CameraBlurEffect::shader);
}

void CameraBlurEffect::OnCreate() {
    if (!shader.empty()) _material = std::make_shared<Material>(shader);
    if (_material) {
        // The centre weight plus twice the four side weights comes to 1, so the blur keeps the
        // picture's brightness.
        _material->Properties().SetFloatArray(WeightsProperty, FloatList(Weights.begin(), Weights.end()));
        _material->Properties().SetFloat(BlurProperty, BlurValue());
    }
    _camera = Host().Find<Camera>();
}

// Writing to blur directly after creation would not reach the material, which holds its own copy
// of the value.
void CameraBlurEffect::SetBlur(float value) {
    blur = value;
    if (_material) _material->Properties().SetFloat(BlurProperty, BlurValue());
}

void CameraBlurEffect::OnEnable() {
    Camera* camera = _camera.Get();
    // Without a camera or shader nothing is subscribed, so the camera keeps its usual target.
    if (!camera || !_material) return;
    _beforeRender =
        Listen(camera->BeforeRender, [this](Renderer& renderer, CameraView& view) { BeforeRender(renderer, view); });
    _afterRender = Listen(camera->AfterRender, [this](Renderer& renderer) { AfterRender(renderer); });
}

void CameraBlurEffect::OnDisable() {
    _beforeRender = {};
    _afterRender = {};
}

void CameraBlurEffect::OnDestroy() {
    _material.reset();
}

void CameraBlurEffect::BeforeRender(Renderer& renderer, CameraView& view) {
    const Vec2Int screen = renderer.ScreenSize();
    // The casts drop fractions: 1125 pixels at factor 0.5 give 562.
    const Vec2Int size{static_cast<int>(static_cast<float>(screen.x) * resolutionFactor),
                       static_cast<int>(static_cast<float>(screen.y) * resolutionFactor)};
    _mainTexture = renderer.TakeTemporaryTarget(size);
    view.target = _mainTexture;
}

void CameraBlurEffect::AfterRender(Renderer& renderer) {
    if (!_mainTexture) return;
    const RenderTargetHandle drawn = _mainTexture;
    // Cleared first, so MainTexture() is already empty during the blits.
    _mainTexture = {};
    const RenderTargetHandle across = renderer.TakeTemporaryTarget(renderer.TargetSize(drawn));
    // The passes need a second texture, as each reads one and writes the other; the result ends up
    // back in drawn.
    renderer.Blit(drawn, across, _material.get(), 0);
    renderer.Blit(across, drawn, _material.get(), 1);
    renderer.Blit(drawn, {});
    renderer.ReleaseTemporaryTarget(drawn);
    renderer.ReleaseTemporaryTarget(across);
}

}  // namespace Game
