/*
 * Builds a row of dashboard copies from templates and passes decoration changes on to all of their
 * decorators at once. The view instantiates the scene, moves it into place, lets it find the
 * window point and then has it fill the row. Two flows meet in the scene: signals of the
 * decoration manager and of the category views end in SetEquipped and an effect, while the arrow
 * buttons end in Move, which shifts the row's root and keeps _currentIndex on the dashboard in
 * view. Disabling the view destroys the scene.
 */
#include "presentation/customisation/dashboard_preview.h"

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "cockpit/decor/dashboard_decorator.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "presentation/customisation/dashboard_customization_screen.h"

namespace ScreenSystem::DashboardCustomizationScreen {
namespace {

using DashboardDecorSystem::DashboardDecorationType;
using DashboardDecorSystem::DashboardDecorator;
using DashboardDecorSystem::DashboardDecorCategory;
using DashboardDecorSystem::DashboardDecorManager;

// How long the row takes to slide by one dashboard, s.
constexpr float SlideTime = 0.6f;

}  // namespace

void DashboardPreviewScene::DashboardPreview::Describe(Fields<DashboardPreview>& fields) {
    fields.Optional("dashboard", &DashboardPreview::dashboard);
    fields.Optional("baseOffset", &DashboardPreview::baseOffset);
}

void DashboardPreviewScene::Describe(Fields<DashboardPreviewScene>& fields) {
    fields.Inherit<Component>();
    fields.Optional("dashboardCamera", &DashboardPreviewScene::dashboardCamera);
    fields.Optional("windowUpLayers", &DashboardPreviewScene::windowUpLayers);
    fields.Required("dashboardsRoot", &DashboardPreviewScene::dashboardsRoot);
    fields.Optional("offsetDistance", &DashboardPreviewScene::offsetDistance);
    fields.Optional("dashboardTemplates", &DashboardPreviewScene::dashboardTemplates);
    fields.Optional("windowDecorator", &DashboardPreviewScene::windowDecorator);
}

void DashboardPreviewScene::OnCreate() {
    if (DashboardDecorManager* manager = DashboardDecorManager::Instance()) {
        // An equip first puts the saved set back on every decorator, which also ends a try-on, and
        // then plays the effect for the new piece. Taking a piece off only needs the saved set.
        _equipped =
            manager->OnEquipped.Add(this, [this](DashboardDecorCategory category, DashboardDecorationType type) {
                SetEquipped();
                ShowNewEquipped(category, type);
            });
        _unEquipped =
            manager->OnUnEquipped.Add(this, [this](DashboardDecorCategory, DashboardDecorationType) { SetEquipped(); });
    }
    _tryOn = DashboardDecorationCategoryView::OnTryOnDecor().Add(
        this,
        [this](DashboardDecorCategory category, DashboardDecorationType type) { TryOnDecoration(category, type); });
}

void DashboardPreviewScene::OnDestroy() {
    // The slide's callbacks use this scene, so it is stopped here together with the three
    // subscriptions.
    _move.Kill();
    _equipped = {};
    _unEquipped = {};
    _tryOn = {};
}

void DashboardPreviewScene::CreateRow() {
    SceneObject* root = dashboardsRoot.Get();
    if (!root) return;
    for (size_t i = 0; i < dashboardTemplates.size(); ++i) {
        const Template* original = dashboardTemplates[i].dashboard.Get();
        if (!original) continue;
        SceneObject& copy = GetWorld().Instantiate(*original, root);
        // Dashboards stand along x by their index in the template list: with a distance of 5 the
        // third one (i = 2) is at x = 10 plus its own baseOffset. Move shifts the root by the same
        // distance, so the two must agree.
        copy.SetLocalPosition(dashboardTemplates[i].baseOffset + Vec3(offsetDistance * float(i), 0, 0));
        copy.SetActive(true);
        if (auto* drive = copy.Find<Game::Input::DriveVehicleDashboard>(); drive && dashboardCamera) {
            drive->StartFakeInput(*dashboardCamera);
        }
        // Only the preview's own camera and light work.
        if (Camera* camera = copy.FindInChildren<Camera>()) camera->SetEnabled(false);
        if (Light* light = copy.FindInChildren<Light>()) light->SetEnabled(false);
        if (auto* dashboard = copy.Find<Game::Input::BaseVehicleDashboard>()) {
            // Risen into view, as a dashboard stands while its vehicle is driven.
            dashboard->Show();
            _dashboards.push_back(dashboard);
        }
    }
    // The window charms belong to no dashboard of the row, so their decorator gets the saved set
    // separately.
    if (DashboardDecorator* windows = windowDecorator.Get()) windows->SetEquipped();
}

void DashboardPreviewScene::PlaceWindowUp(Vec2 viewportPoint) {
    Camera* camera = dashboardCamera.Get();
    DashboardDecorator* windows = windowDecorator.Get();
    Physics* physics = GetWorld().FindSystem<Physics>();
    if (!camera || !windows || !physics) return;
    const Vec2Int size = camera->TargetSize();
    // A viewport point counts y upwards and the screen point downwards, hence 1 - y: on a target
    // of 1920 x 1080 the point (0.5, 1) becomes (960, 0), the middle of the top edge.
    const Ray ray = camera->ScreenPointToRay({viewportPoint.x * float(size.x), (1 - viewportPoint.y) * float(size.y)});
    CastFilter filter;
    filter.layers = 0;
    // Each named layer sets one bit of the mask, so the ray meets the window surface and not
    // whatever else stands before the camera. Without a hit the charm's root stays where it was.
    for (const std::string& layer : windowUpLayers) filter.layers |= 1u << GetWorld().LayerIndex(layer);
    if (const Physics::Hit hit = physics->CastRay(ray, std::numeric_limits<float>::max(), filter)) {
        windows->SetRoot(DashboardDecorCategory::WindowUp, hit.point);
    }
}

void DashboardPreviewScene::Move(int step) {
    // The target is checked before the running slide is, and _currentIndex already holds that
    // slide's destination. With 3 dashboards, a press for the next one while sliding to index 2
    // gives 3 and is dropped, not buffered.
    const int target = _currentIndex + step;
    if (target < 0 || target >= MaxIndex()) return;
    if (_move.IsPlaying()) {
        _bufferedMove = step;
        return;
    }
    _currentIndex = target;
    SceneObject* root = dashboardsRoot.Get();
    if (!root) return;
    const Vec3 from = root->LocalPosition();
    // The row moves against the step: the next dashboard comes into view as the root goes by
    // -offsetDistance.
    const Vec3 to = from - Vec3(offsetDistance * float(step), 0, 0);
    Ref<SceneObject> moved = root;
    _move = Tween(this, from, to, SlideTime,
                  [moved](const Vec3& at) {
                      if (SceneObject* object = moved.Get()) object->SetLocalPosition(at);
                  })
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                    // The buffered step is taken and cleared in one go, so it runs once and a
                    // slide without presses leaves 0. Move then checks its range again.
                    const int buffered = std::exchange(_bufferedMove, 0);
                    // Completing, the tween is still playing: the next slide starts a frame later.
                    if (buffered != 0) AfterFrame([this, buffered] { Move(buffered); });
                });
}

// Collected anew at each call, leaving out dashboards that are gone or have no decorator, so
// callers need no null checks.
std::vector<DashboardDecorator*> DashboardPreviewScene::Decorators() const {
    std::vector<DashboardDecorator*> decorators;
    for (const Ref<Game::Input::BaseVehicleDashboard>& dashboard : _dashboards) {
        if (dashboard && dashboard->Decorator()) decorators.push_back(dashboard->Decorator());
    }
    if (DashboardDecorator* windows = windowDecorator.Get()) decorators.push_back(windows);
    return decorators;
}

void DashboardPreviewScene::TryOnDecoration(DashboardDecorCategory category, DashboardDecorationType type) {
    DashboardDecorManager* manager = DashboardDecorManager::Instance();
    // None is how a try-on is cancelled: the saved set returns and no effect plays.
    if (category == DashboardDecorCategory::None || type == DashboardDecorationType::None || !manager) {
        SetEquipped();
        return;
    }
    // The manager answers with the set to display, which the decorators must be given before the
    // effect of the tried piece is shown on them.
    SetEquipped(manager->TryOnDecoration(category, type));
    ShowTryOn(category, type);
}

void DashboardPreviewScene::SetEquipped(const std::optional<Game::Services::DecorationSet>& set) {
    for (DashboardDecorator* decorator : Decorators()) decorator->SetEquipped(set);
}

void DashboardPreviewScene::ShowTryOn(DashboardDecorCategory category, DashboardDecorationType type) {
    for (DashboardDecorator* decorator : Decorators()) decorator->ShowEffect(category, type, false);
}

void DashboardPreviewScene::ShowNewEquipped(DashboardDecorCategory category, DashboardDecorationType type) {
    for (DashboardDecorator* decorator : Decorators()) decorator->ShowEffect(category, type, true);
}

void DashboardPreview::Describe(Fields<DashboardPreview>& fields) {
    fields.Inherit<View>();
    fields.Optional("sceneTemplate", &DashboardPreview::sceneTemplate);
    fields.Optional("windowUpScreenPoint", &DashboardPreview::windowUpScreenPoint);
    // The screen's arrows, wired in data.
    fields.Method("ShowNext", &DashboardPreview::ShowNext);
    fields.Method("ShowPrev", &DashboardPreview::ShowPrev);
}

void DashboardPreview::ShowNext() {
    if (DashboardPreviewScene* preview = _scene.Get()) preview->ShowNext();
}

void DashboardPreview::ShowPrev() {
    if (DashboardPreviewScene* preview = _scene.Get()) preview->ShowPrev();
}

void DashboardPreview::CreatePreviewScene() {
    const Template* original = sceneTemplate.Get();
    // While a scene exists a second call does nothing; after OnDisable or a failed attempt _scene
    // is null and a new one can be made.
    if (!original || _scene) return;
    SceneObject& scene = GetWorld().Instantiate(*original);
    scene.SetPosition(ScenePosition);
    _scene = scene.Find<DashboardPreviewScene>();
    DashboardPreviewScene* preview = _scene.Get();
    // A template without its scene, camera or row has nothing to show.
    if (!preview || !preview->dashboardCamera) {
        Log::Error("{}: the preview's template has no scene with a camera", Host().Path());
        GetWorld().Destroy(&scene);
        _scene = nullptr;
        return;
    }
    // The scene already stands at ScenePosition here, so the ray starts from the camera's final
    // place. The charm's root is set before CreateRow makes the window decorator show the saved
    // set.
    preview->PlaceWindowUp(windowUpScreenPoint);
    preview->CreateRow();
}

void DashboardPreview::OnDisable() {
    // The whole instantiated scene goes with its host object, the row included, since the copies
    // were made under its root.
    if (DashboardPreviewScene* preview = _scene.Get()) GetWorld().Destroy(&preview->Host());
    _scene = nullptr;
}

}  // namespace ScreenSystem::DashboardCustomizationScreen
