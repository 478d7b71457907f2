// A world that draws: an off-screen window on whatever GL the machine has (Mesa's software rasteriser when
// headless), with the render system drawing into it. Written content sets plain settings (no fog, shadows or
// anti-aliasing) and flat materials, so that pixels come out as the colours given.
#pragma once

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/scene/asset_library.h"
#include "support/world_test.h"

class SceneRenderTest : public WorldTest {
protected:
    static constexpr Vec2Int Size{48, 64};  // 3:4; the flat camera sees 3 by 4 m, 16 pixels a metre

    void SetUp() override {
        _window = OpenOffscreen(Size);
        ASSERT_TRUE(_window);
        WriteContent("settings/render_settings",
                     R"(return RenderSettings { fog = false, antiAliasing = "None", shadows = { quality = "Off" } })");
        WriteContent("materials/flat", R"(return Material { kind = "unlit" })");
        WriteContent("models/square", R"(return Model {
            materials = { "materials/flat" },
            shapes = { Polygon { points = { {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5} }, color = "FF0000" } },
        })");
        WriteContent("models/green_square", R"(return Model {
            materials = { "materials/flat" },
            shapes = { Polygon { points = { {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5} }, color = "00FF00" } },
        })");
    }

    void TearDown() override {
        // The GL renderer goes while its context still exists.
        if (_drawing) GetWorld().System<RenderSystem>().SetDrawing(false);
        _window.reset();
    }

    RenderSystem& Render() {
        RenderSystem& system = GetWorld().System<RenderSystem>();
        if (!_drawing) {
            _drawing = true;
            system.SetDrawing(true);
            system.SetScreen(_window->DrawableSize(), _window->GameViewport());
        }
        return system;
    }

    /// Orthographic along +z from 10 m before the origin, clearing to black.
    Camera& FlatCamera(std::string name = "Camera") {
        SceneObject& object = GetWorld().CreateObject(std::move(name));
        object.SetPosition({0, 0, -10});
        Camera* camera = object.Add<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2;
        camera->nearPlane = 0.1f;
        camera->farPlane = 100;
        camera->clear = CameraClear::Color;
        camera->clearColor = Colors::Black;
        return *camera;
    }

    MeshRenderer& Place(std::string_view modelPath, const Vec3& position, std::string_view layer = "Default") {
        SceneObject& object = GetWorld().CreateObject(std::string(modelPath));
        object.SetLayer(GetWorld().LayerIndex(layer));
        object.SetPosition(position);
        MeshRenderer* renderer = object.Add<MeshRenderer>();
        renderer->model = GetWorld().Assets().Load<Model>(modelPath);
        return *renderer;
    }

    /// Draws one frame and reads the picture.
    Image Frame() {
        Render();
        Step();
        return Render().GetRenderer().ReadPixels();
    }

    /// The pixel that shows a point of the flat camera's view, in metres from the centre.
    static glm::u8vec4 At(const Image& image, Vec2 metres) {
        return image.Bytes(image.width / 2 + RoundToInt(metres.x * 16), image.height / 2 - RoundToInt(metres.y * 16));
    }

    /// Sets the layers and enables the camera again, which is when it reads them.
    static void SeeLayers(Camera& camera, std::optional<std::vector<std::string>> layers) {
        camera.layers = std::move(layers);
        camera.SetEnabled(false);
        camera.SetEnabled(true);
    }

    static constexpr glm::u8vec4 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

private:
    std::unique_ptr<Window> _window;
    bool _drawing = false;
};
