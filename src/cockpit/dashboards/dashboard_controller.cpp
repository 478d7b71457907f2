/*
 * An instance lives in one of two places: the reactive `_currentDashboard` holds the live one, and
 * `_hiding` holds those still playing their hide. HideDashboard moves it from the first to the
 * second, and the hide's callback takes it out and destroys it. Create starts with that same step,
 * so an old and a new dashboard can exist together. The per-frame rotation copy covers both
 * places, and OnDestroy empties both without waiting for a hide to end.
 */
#include "cockpit/dashboards/dashboard_controller.h"

#include "cockpit/decor/dashboard_decorator.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Game::Input {

void DashboardController::Describe(Fields<DashboardController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("dashboardTemplates", &DashboardController::dashboardTemplates);
}

BaseVehicleDashboard* DashboardController::Create(KindTest isKind, const std::string& kindName) {
    // Runs before the search, so asking for a kind that has no template still takes the present
    // dashboard away and leaves none.
    HideDashboard();
    const Template* chosen = nullptr;
    for (const Ref<Template>& candidate : dashboardTemplates) {
        const Template* found = candidate.Get();
        const BaseVehicleDashboard* dashboard = found ? found->Find<BaseVehicleDashboard>() : nullptr;
        // The test is a dynamic_cast, so a template of a derived kind matches too, and list order
        // decides between several.
        if (dashboard && isKind(*dashboard)) {
            chosen = found;
            break;
        }
    }
    if (!chosen) {
        Log::Error("{} has no dashboard template of kind {}", Host().Path(), kindName);
        return nullptr;
    }
    SceneObject& instance = GetWorld().Instantiate(*chosen);
    // Of the kind asked for: the template's root was tested above.
    auto* dashboard = instance.Find<BaseVehicleDashboard>();
    // Subscribers run inside this call, before the instance is moved to its place and before the
    // caller can bind it.
    _currentDashboard.Set(dashboard);
    instance.SetPosition(DashboardPosition);
    FollowRotation();
    return dashboard;
}

void DashboardController::FollowRotation() {
    _rotationFollow = EveryFrame([this] {
        const Quat rotation = Host().Rotation();
        if (BaseVehicleDashboard* dashboard = _currentDashboard.Get().Get()) dashboard->Host().SetRotation(rotation);
        for (const Ref<BaseVehicleDashboard>& hiding : _hiding) {
            if (BaseVehicleDashboard* dashboard = hiding.Get()) dashboard->Host().SetRotation(rotation);
        }
    });
}

void DashboardController::ShowDashboard(Callback callback) {
    BaseVehicleDashboard* dashboard = _currentDashboard.Get().Get();
    if (!dashboard) {
        callback();
        return;
    }
    dashboard->Show(std::move(callback));
}

void DashboardController::HideDashboard(Callback callback) {
    Ref<BaseVehicleDashboard> dashboard = _currentDashboard.Get();
    if (!dashboard) {
        callback();
        return;
    }
    // Finished while it is still the published one, so subscribers who are then told of none find
    // it already finished.
    dashboard->Finish();
    // Cleared before the hide starts: a second HideDashboard during the hide finds none and calls
    // back at once, instead of hiding the same instance twice.
    _currentDashboard.Set(nullptr);
    std::erase_if(_hiding, [](const Ref<BaseVehicleDashboard>& gone) { return gone.IsEmpty(); });
    // Listed before Hide is called, so the callback finds the entry to erase even if it runs
    // within that call.
    _hiding.push_back(dashboard);
    dashboard->Hide(Bind([this, dashboard, callback] {
        std::erase(_hiding, dashboard);
        if (BaseVehicleDashboard* hidden = dashboard.Get()) GetWorld().Destroy(&hidden->Host());
        callback();
    }));
}

void DashboardController::OnDestroy() {
    _rotationFollow.Cancel();
    // Their hides would have destroyed them on this controller's behalf.
    for (const Ref<BaseVehicleDashboard>& hiding : _hiding) {
        if (BaseVehicleDashboard* dashboard = hiding.Get()) GetWorld().Destroy(&dashboard->Host());
    }
    _hiding.clear();
    // A copy, because the property is cleared below while the instance still has to be destroyed.
    // It is resolved again at the end, in case finishing or a subscriber has removed the object.
    Ref<BaseVehicleDashboard> dashboard = _currentDashboard.Get();
    if (!dashboard) return;
    dashboard->Finish();
    _currentDashboard.Set(nullptr);
    if (BaseVehicleDashboard* left = dashboard.Get()) GetWorld().Destroy(&left->Host());
}

void DashboardController::UpdateDashboardItems() {
    BaseVehicleDashboard* dashboard = _currentDashboard.Get().Get();
    if (DashboardDecorSystem::DashboardDecorator* decorator = dashboard ? dashboard->Decorator() : nullptr) {
        decorator->SetEquipped();
    }
}

}  // namespace Game::Input
