#include "previews.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/audio/wav_writer.h"
#include "engine/content/type_info.h"
#include "engine/platform/window.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/framing.h"
#include "engine/render/render_system.h"
#include "engine/render/shapes/box_shape.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/ui_system/view.h"

namespace {

constexpr Vec2Int ModelSize{480, 640};  // 3:4, the widest picture the game draws whole
constexpr Vec2Int SceneSize{540, 960};  // the phone's portrait screen
// Scenes are seen as the street camera sees them, from high up and a little off the road's axis.
constexpr Framing SceneFraming{10, 40, 50, 1.0f};
constexpr float FramesToSettle = 3;
constexpr float ViewSeconds = 2;            // s of play after a view is shown, unless asked otherwise
constexpr float StreetCameraDistance = 39;  // m from the street camera to the ground it looks at

/// Plays `frames` frames into the picture, times `timeFrames` more when asked (each stepped and finished on the GPU,
/// so drawing and the game's frame together), and says what the last frame cost, to keep a level within its draw
/// budget.
void Settle(World& world, RenderSystem& system, const PreviewRequest& request, float frames) {
    for (int frame = 0; frame < frames; ++frame) world.Step(1.0 / 60);
    if (request.timeFrames > 0) {
        std::vector<double> times;
        for (int frame = 0; frame < request.timeFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            world.Step(1.0 / 60);
            system.GetRenderer().Finish();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        fmt::print("frame: median {:.1f} ms, fastest {:.1f} ms over {} frames\n", times[times.size() / 2], times[0],
                   times.size());
    }
    const FrameStats& stats = system.LastFrameStats();
    fmt::print("last frame: {} draws ({} into shadow maps), {} triangles, {} culled\n", stats.drawCalls,
               stats.shadowDraws, stats.triangles, stats.culled);
}

/// Opens an off-screen picture of the size and draws the world into it, with the world's own cameras turned off
/// and one that frames `bounds`; without bounds, only the interface draws, as on the phone's screen.
bool Draw(World& world, const PreviewRequest& request, const Bounds* bounds, Vec2Int size, const Framing& framing) {
    if (request.size.x > 0 && request.size.y > 0) size = request.size;
    WindowSettings windowSettings;
    windowSettings.presentation = Presentation::Offscreen;
    windowSettings.offscreenSize = size;
    std::string error;
    std::unique_ptr<Window> window = Window::Open(windowSettings, error);
    if (!window) {
        fmt::print(stderr, "{}\n", error);
        return false;
    }
    RenderSystem& system = world.System<RenderSystem>();
    system.SetDrawing(true);
    system.SetScreen(window->DrawableSize(), window->GameViewport());

    // Played with the picture open, so that what is made meanwhile is drawn as it would be on the phone.
    const float frames = std::max(FramesToSettle, request.seconds * 60);
    if (!bounds) {
        Settle(world, system, request, frames);
        const bool saved = SavePng(system.GetRenderer().ReadPixels(), request.out);
        system.SetDrawing(false);
        return saved;
    }
    for (Camera* camera : std::vector<Camera*>(system.Cameras())) camera->SetEnabled(false);
    const Vec2Int screen = system.ScreenSize();
    const CameraView view = FrameBounds(*bounds, float(screen.x) / std::max(screen.y, 1), framing);
    SceneObject& eye = world.CreateObject("Preview camera");
    eye.SetPose(view.pose.position, view.pose.rotation);
    Camera* camera = eye.Add<Camera>();
    // Fog starts as far beyond the subject as it would from the street camera, so that a whole level is not lost
    // in it.
    auto& settings = world.Assets().Create<RenderSettingsAsset>("preview settings");
    static_cast<RenderSettings&>(settings) = system.DefaultSettings().Settings();
    settings.sun = system.DefaultSettings().sun;
    const float beyond = std::max(0.0f, glm::distance(view.pose.position, bounds->Center()) - StreetCameraDistance);
    settings.fogStart += beyond;
    settings.fogEnd += beyond;
    camera->settings = &settings;
    camera->fieldOfView = view.fieldOfView;
    camera->nearPlane = view.nearPlane;
    camera->farPlane = std::max(view.farPlane, 200.0f);

    Settle(world, system, request, frames);
    const bool saved = SavePng(system.GetRenderer().ReadPixels(), request.out);
    system.SetDrawing(false);
    return saved;
}

/// Pavement under a model or template, a little wider than it, so that its shadow has somewhere to fall.
void AddGround(World& world, const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    const float side = std::max(size.x, size.z) * 1.6f + 1;
    MeshData data;
    MeshBuilder builder(data);
    BoxShape{{bounds.Center().x, -0.05f, bounds.Center().z}, {side, 0.1f, side}, 0, Color::FromHex(0xE6D5BC)}.Build(
        builder);
    world.CreateObject("Preview ground").Add<MeshRenderer>()->SetMesh(std::move(data));
}

Bounds DrawnBounds(World& world) {
    Bounds bounds;
    for (MeshRenderer* renderer : world.System<RenderSystem>().Renderers()) bounds.Include(renderer->WorldBounds());
    return bounds;
}

bool WriteModel(World& world, Asset& asset, const PreviewRequest& request) {
    auto& model = static_cast<Model&>(asset);
    MeshRenderer* renderer = world.CreateObject(model.Name()).Add<MeshRenderer>();
    renderer->model = &model;
    const Bounds bounds = DrawnBounds(world);
    AddGround(world, bounds);
    fmt::print("{}: {} triangles in {} sub-meshes, {:.2f} x {:.2f} x {:.2f} m\n", request.path,
               model.Mesh().TriangleCount(), model.SubMeshCount(), bounds.Size().x, bounds.Size().y, bounds.Size().z);
    return Draw(world, request, &bounds, ModelSize, {});
}

/// What a template or scene shows: its 3D part framed, or else its interface on a phone's screen.
bool DrawWhatIsThere(World& world, const PreviewRequest& request, Vec2Int size, const Framing& framing, bool ground) {
    const Bounds bounds = DrawnBounds(world);
    if (!bounds.IsEmpty()) {
        if (ground) AddGround(world, bounds);
        return Draw(world, request, &bounds, size, framing);
    }
    if (world.FindSystem<UiSystem>()) return Draw(world, request, nullptr, SceneSize, framing);
    fmt::print(stderr, "content/{}.lua draws nothing\n", request.path);
    return false;
}

bool WriteSound(World&, Asset& asset, const PreviewRequest& request) {
    const std::shared_ptr<const Clip> clip = static_cast<AudioClip&>(asset).GetClip();
    const std::span<const int16_t> samples = clip->Samples();
    fmt::print("{}: {:.2f} s\n", request.path, static_cast<double>(samples.size()) / ClipSampleRate);
    return WriteWav(request.out, samples, ClipSampleRate);
}

bool WriteTemplate(World& world, Asset& asset, const PreviewRequest& request) {
    SceneObject& root = world.Instantiate(static_cast<Template&>(asset));
    PreviewRequest played = request;
    // A screen shows its inner views as it plays; the picture shows them all.
    if (root.Find<Bralkit::UiSystem::View>()) {
        for (auto* view : root.FindAllInChildren<Bralkit::UiSystem::View>(true)) view->Show(false);
        if (played.seconds <= 0) played.seconds = ViewSeconds;
    }
    return DrawWhatIsThere(world, played, ModelSize, {}, true);
}

}  // namespace

std::vector<PreviewKind> AssetPreviews() {
    return {{&TypeOf<Model>(), WriteModel}, {&TypeOf<Template>(), WriteTemplate}, {&TypeOf<AudioClip>(), WriteSound}};
}

bool WriteScenePreview(World& world, const PreviewRequest& request) {
    SceneLoad& load = world.LoadScene(request.path, World::LoadMode::Additive);
    for (int frame = 0; frame < 600 && !load.IsDone(); ++frame) world.Step(1.0 / 60);
    if (!load.IsDone() || load.Failed()) {
        fmt::print(stderr, "content/{}.lua did not load\n", request.path);
        return false;
    }
    if (request.ownCamera) return Draw(world, request, nullptr, SceneSize, SceneFraming);
    return DrawWhatIsThere(world, request, SceneSize, SceneFraming, false);
}
