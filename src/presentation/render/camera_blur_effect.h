// A camera whose picture reaches the screen blurred: it draws into a texture of `resolutionFactor` times the screen's
// size, which a nine-tap Gaussian blurs across and then down (`shader`, two passes) before it is laid on the screen
// where the camera would have drawn. Both textures come from the renderer's pool of temporary ones every frame and go
// back to it once the picture is passed on. `blur` is the step between taps in thousandths of the picture's width.
//
// It acts only while enabled; the capsule machine's page switches it on for the level's camera behind the machine.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/gpu_handles.h"
#include "engine/scene/component.h"

class Camera;
class Material;
class Renderer;
struct CameraView;

namespace Game {

class CameraBlurEffect final : public Component {
public:
    static void Describe(Fields<CameraBlurEffect>& fields);

    static constexpr const char* WeightsProperty = "_Weights";
    static constexpr const char* BlurProperty = "_Blur";
    /// The centre weight and the four side weights of a nine-tap Gaussian kernel.
    static constexpr std::array<float, 5> Weights{0.2270270f, 0.1945946f, 0.1216216f, 0.0540541f, 0.0162162f};

    float blur = 4;
    float resolutionFactor = 1;
    /// A shader registered with the renderer; empty leaves the camera as it is.
    std::string shader{"blur"};

    float BlurValue() const { return blur / 1000; }
    /// Changes `blur` at run time, the material with it.
    void SetBlur(float value);
    /// Null without a shader.
    const Material* GetMaterial() const { return _material.get(); }
    /// The texture the camera draws into this frame; empty outside its drawing.
    RenderTargetHandle MainTexture() const { return _mainTexture; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeforeRender(Renderer& renderer, CameraView& view);
    void AfterRender(Renderer& renderer);

    std::shared_ptr<Material> _material;
    Ref<Camera> _camera;
    RenderTargetHandle _mainTexture;
    Subscription _beforeRender;
    Subscription _afterRender;
};

}  // namespace Game
