// The 3D preview of the dashboard customisation screen: one dashboard of each kind in a row, far from everything at
// (1000, 1000, 1000), one in view at a time under the preview's own camera and light, and the window charms in front.
// Every try-on of the screen is shown on all of them at once, and every equip and take-off with its effect. The
// previous and next buttons slide the row a dashboard at a time; a press during a slide is kept (the last one) and
// runs when it ends. Drive dashboards answer the finger with their wheel and lever, without a vehicle. It hears the
// screen's selections from every category view (`DashboardDecorationCategoryView::OnTryOnDecor`).
#pragma once

#include <optional>
#include <vector>

#include "cockpit/decor/dashboard_decor_types.h"
#include "engine/tween/tween.h"
#include "foundation/kit/ui_system/view.h"
#include "foundation/services/equipped_decorations.h"

class Camera;
class Template;

namespace DashboardDecorSystem {
class DashboardDecorator;
}
namespace Game::Input {
class BaseVehicleDashboard;
}

namespace ScreenSystem::DashboardCustomizationScreen {

class DashboardPreviewScene final : public Component {
public:
    struct DashboardPreview {
        static void Describe(Fields<DashboardPreview>& fields);
        Ref<Template> dashboard;
        Vec3 baseOffset{0};
    };

    static void Describe(Fields<DashboardPreviewScene>& fields);

    Ref<Camera> dashboardCamera;
    std::vector<std::string> windowUpLayers;  // the window surface the top charm hangs from
    Ref<SceneObject> dashboardsRoot;
    float offsetDistance = 5;  // m between dashboards along the row
    std::vector<DashboardPreview> dashboardTemplates;
    Ref<DashboardDecorSystem::DashboardDecorator> windowDecorator;

    /// Makes the row, each dashboard showing the saved set.
    void CreateRow();
    /// Hangs the top charm where the camera's view through the viewport point meets the window surface.
    void PlaceWindowUp(Vec2 viewportPoint);
    void ShowNext() { Move(+1); }
    void ShowPrev() { Move(-1); }
    int CurrentIndex() const { return _currentIndex; }
    int MaxIndex() const { return static_cast<int>(_dashboards.size()); }
    const std::vector<Ref<Game::Input::BaseVehicleDashboard>>& Dashboards() const { return _dashboards; }

    /// None as category or type: the saved set.
    void TryOnDecoration(DashboardDecorSystem::DashboardDecorCategory category,
                         DashboardDecorSystem::DashboardDecorationType type);
    void SetEquipped(const std::optional<Game::Services::DecorationSet>& set = std::nullopt);
    void ShowTryOn(DashboardDecorSystem::DashboardDecorCategory category,
                   DashboardDecorSystem::DashboardDecorationType type);
    void ShowNewEquipped(DashboardDecorSystem::DashboardDecorCategory category,
                         DashboardDecorSystem::DashboardDecorationType type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<DashboardDecorSystem::DashboardDecorator*> Decorators() const;
    void Move(int step);

    std::vector<Ref<Game::Input::BaseVehicleDashboard>> _dashboards;
    int _currentIndex = 0;
    TweenHandle _move;
    int _bufferedMove = 0;
    Subscription _equipped;
    Subscription _unEquipped;
    Subscription _tryOn;
};

/// The screen's view that owns the preview scene: made at the screen's creation, gone once the view is disabled.
class DashboardPreview final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<DashboardPreview>& fields);

    static constexpr Vec3 ScenePosition{1000, 1000, 1000};

    Ref<Template> sceneTemplate;
    Vec2 windowUpScreenPoint{0.5f, 1};  // viewport point of the top charm: the top centre

    void CreatePreviewScene();
    DashboardPreviewScene* Scene() const { return _scene.Get(); }
    /// The scene's row, a dashboard on; nothing without a scene.
    void ShowNext();
    void ShowPrev();

protected:
    void OnDisable() override;

private:
    Ref<DashboardPreviewScene> _scene;
};

}  // namespace ScreenSystem::DashboardCustomizationScreen
