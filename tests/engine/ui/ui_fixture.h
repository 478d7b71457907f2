// A world with canvases, drawn off screen on the machine's GL (Mesa's software rasteriser when headless) at a
// quarter of the reference resolution, so that one canvas unit is a quarter pixel. Pictures go to the test's
// output folder as PNGs, for looking at.
#pragma once

#include <memory>

#include "engine/input/input_system.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/world_test.h"

class UiTest : public WorldTest {
protected:
    static constexpr Vec2Int ScreenSize{270, 480};

    void SetUp() override { GetWorld().System<InputSystem>().SetScreenSize(ScreenSize); }

    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    /// Opens the off-screen window and renderer on first use.
    Renderer& GetRenderer() {
        if (!renderer) {
            std::string error;
            WindowSettings settings;
            settings.presentation = Presentation::Offscreen;
            settings.offscreenSize = ScreenSize;
            window = Window::Open(settings, error);
            EXPECT_TRUE(window) << error;
            renderer = std::make_unique<Renderer>(true);
            renderer->SetScreen(window->DrawableSize(), window->GameViewport());
        }
        return *renderer;
    }

    UiSystem& Ui() { return GetWorld().System<UiSystem>(); }

    /// An overlay canvas of the reference resolution, scaled by width.
    Canvas& MakeCanvas(const std::string& name = "Canvas") {
        SceneObject& object = GetWorld().CreateObject(name);
        object.Add<UiRect>();
        return *object.Add<Canvas>();
    }

    /// A child rectangle at `anchor` of its parent (also its pivot), `size` canvas units.
    UiRect& MakeRect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0)) {
        SceneObject& object = GetWorld().CreateObject(name, &parent);
        UiRect* rect = object.Add<UiRect>();
        rect->SetAnchor(anchor);
        rect->size = size;
        rect->position = position;
        return *rect;
    }

    UiImage& MakeImage(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Color color,
                       Vec2 position = Vec2(0)) {
        UiImage* image = MakeRect(parent, name, anchor, size, position).Host().Add<UiImage>();
        image->color = color;
        return *image;
    }

    /// Steps a frame, then draws the interface over a clear of `background`.
    Image Render(Color background = Color::FromHex(0x3688EE)) {
        Step();
        Renderer& r = GetRenderer();
        CameraView clear;
        clear.clear = CameraClear::Color;
        clear.clearColor = background;
        clear.layerMask = 0;
        clear.settings.antiAliasing = AntiAliasing::None;
        clear.settings.shadows.quality = ShadowQuality::Off;
        r.AddCamera(clear);
        Ui().SubmitTo(r);
        r.EndFrame();
        return r.ReadPixels();
    }

    /// Saves a picture under the build's test output folder and returns its path.
    static std::string Save(const Image& image, const std::string& name) {
        const std::string path = ::testing::TempDir() + name + ".png";
        SavePng(image, path);
        return path;
    }

    /// The pixel at canvas point `point` (reference pixels from the top left).
    static glm::u8vec4 At(const Image& image, Vec2 point) {
        const Vec2 scaled = point * (float(ScreenSize.x) / 1080.0f);
        return image.Bytes(int(scaled.x), int(scaled.y));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

MATCHER_P2(NearBytes, expected, tolerance, "") {
    const glm::u8vec4 actual = arg;
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) {
            *result_listener << "is (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ")";
            return false;
        }
    return true;
}
