// Draws small pictures off screen on whatever GL the machine has (Mesa's software rasteriser when headless) and
// reads their pixels back. The camera looks along +z at the origin from 10 m away; its view is 3 m wide and 4 m high.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes/box_shape.h"
#include "engine/render/shapes/polygon_shape.h"
#include "engine/scene/world.h"

/// A GL context with nothing shown; null, with a test failure, when there is none.
inline std::unique_ptr<Window> OpenOffscreen(Vec2Int size) {
    std::string error;
    WindowSettings settings;
    settings.presentation = Presentation::Offscreen;
    settings.offscreenSize = size;
    std::unique_ptr<Window> window = Window::Open(settings, error);
    if (!window) ADD_FAILURE() << error;
    return window;
}

/// Makes the world draw into an off-screen window of `size` from now on, over a plain `backdrop` that a camera seeing
/// nothing clears to: for pictures of the interface alone. The world draws for as long as the window is kept.
inline std::unique_ptr<Window> DrawOffscreen(World& world, Vec2Int size, Color backdrop) {
    std::unique_ptr<Window> window = OpenOffscreen(size);
    if (!window) return window;
    RenderSystem& render = world.System<RenderSystem>();
    render.SetDrawing(true);
    render.SetScreen(window->DrawableSize(), window->GameViewport());
    Camera& camera = *world.CreateObject("Camera").Add<Camera>();
    camera.clear = CameraClear::Color;
    camera.clearColor = backdrop;
    camera.SetLayerMask(0);
    return window;
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr Vec2Int Size{48, 64};  // 3:4, the widest shape drawn whole

    void SetUp() override {
        _window = OpenOffscreen(Size);
        ASSERT_TRUE(_window);
        renderer = std::make_unique<Renderer>(true);
        renderer->SetScreen(_window->DrawableSize(), _window->GameViewport());
    }

    void TearDown() override {
        renderer.reset();
        _window.reset();
    }

    /// A square facing the camera, `half` m from its centre to each side, at the origin.
    MeshHandle Square(const Color& color, float half = 1) {
        MeshData data;
        MeshBuilder builder(data);
        PolygonShape{{{-half, -half}, {half, -half}, {half, half}, {-half, half}}, Vec3(0), color}.Build(builder);
        return renderer->CreateMesh(data);
    }

    static CameraView FlatCamera() {
        CameraView camera;
        camera.pose.position = {0, 0, -10};
        camera.orthographic = true;
        camera.orthographicSize = 2;
        camera.nearPlane = 0.1f;
        camera.farPlane = 100;
        camera.clear = CameraClear::Color;
        camera.clearColor = Colors::Black;
        camera.settings.fog = false;
        camera.settings.antiAliasing = AntiAliasing::None;
        camera.settings.shadows.quality = ShadowQuality::Off;
        return camera;
    }

    static Material UnlitMaterial() { return Material(std::string(Material::Unlit)); }

    RenderItem Item(MeshHandle mesh, const Material& material, const Vec3& position = Vec3(0)) {
        RenderItem item;
        item.mesh = mesh;
        item.material = &material;
        item.world = ComposeMatrix(position, NoRotation, Vec3(1));
        return item;
    }

    Image Draw() {
        renderer->EndFrame();
        return renderer->ReadPixels();
    }

    /// The pixel at the centre of the picture.
    static glm::u8vec4 Center(const Image& image) { return image.Bytes(image.width / 2, image.height / 2); }

    std::unique_ptr<Renderer> renderer;

private:
    std::unique_ptr<Window> _window;
};

MATCHER_P2(NearColor, expected, tolerance, "") {
    const glm::u8vec4 actual = arg;
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) {
            *result_listener << "is (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ")";
            return false;
        }
    return true;
}
