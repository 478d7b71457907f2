// A world with canvases on a screen of a quarter of the reference resolution, so that one canvas unit is a quarter
// pixel; drawn, when a test asks, by the render system off screen on the machine's GL (Mesa's software rasteriser
// when headless). Pictures go to the test's
// output folder as PNGs, for looking at.
#pragma once

#include <memory>

#include "engine/input/input_system.h"
#include "engine/platform/window.h"
#include "engine/render/components/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/world_test.h"

class UiTest : public WorldTest {
protected:
    static constexpr Vec2Int ScreenSize{270, 480};

    void SetUp() override {
        WriteContent("settings/render_settings",
                     R"(return RenderSettings { fog = false, antiAliasing = "None", shadows = { quality = "Off" } })");
        GetWorld().System<RenderSystem>().SetScreen(screen, {0, 0, screen.x, screen.y});
    }

    void TearDown() override {
        // The GL renderer goes while its context still exists.
        if (window) GetWorld().System<RenderSystem>().SetDrawing(false);
        window.reset();
    }

    /// Opens the off-screen window and lets the render system draw into it, on first use.
    Renderer& GetRenderer() {
        RenderSystem& system = GetWorld().System<RenderSystem>();
        if (!window) {
            window = OpenOffscreen(screen);
            EXPECT_TRUE(window);
            system.SetDrawing(true);
            system.SetScreen(window->DrawableSize(), window->GameViewport());
        }
        return system.GetRenderer();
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

    /// Draws a frame: a camera that sees nothing clears to `background`, and the interface draws over it.
    Image Render(Color background = Color::FromHex(0x3688EE)) {
        Renderer& renderer = GetRenderer();
        if (!_clear) {
            _clear = GetWorld().CreateObject("Clear").Add<Camera>();
            _clear->order = -100;
            _clear->clear = CameraClear::Color;
            _clear->SetLayerMask(0);
        }
        _clear->clearColor = background;
        Step();
        return renderer.ReadPixels();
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
    /// Set before `SetUp` to draw at another size.
    Vec2Int screen = ScreenSize;

private:
    Camera* _clear = nullptr;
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
