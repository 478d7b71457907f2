/*
 * Shows and hides a dashboard, at once or through its view animation, and reports the end of
 * either in one order: `_isShown` changes first, then the callback runs, so a callback already
 * reads the new state.
 */
#include "cockpit/dashboards/base_vehicle_dashboard.h"

#include "cockpit/decor/dashboard_decorator.h"
#include "engine/content/fields.h"
#include "foundation/kit/ui_system/view_animation.h"

namespace Game::Input {

void BaseVehicleDashboard::Describe(Fields<BaseVehicleDashboard>& fields) {
    fields.Inherit<Component>();
    fields.Optional("animation", &BaseVehicleDashboard::animation);
}

void BaseVehicleDashboard::OnCreate() {
    _currentAnimation = animation;
    if (auto* view = _currentAnimation.Get()) view->ResetAnimation();
    _decorator = Host().Find<DashboardDecorSystem::DashboardDecorator>();
    // Comes last, after the animation is reset and the decorator found, so both are done while the
    // object is still as it was created.
    Host().SetActive(false);
}

void BaseVehicleDashboard::Show(Callback callback) {
    // Activated before the animation is asked to play, since an inactive dashboard plays nothing.
    Host().SetActive(true);
    auto* view = _currentAnimation.Get();
    if (!view) {
        _isShown.Set(true);
        callback();
        return;
    }
    view->Show(false, Bind([this, callback] {
                   _isShown.Set(true);
                   callback();
               }));
}

void BaseVehicleDashboard::Hide(Callback callback) {
    auto* view = _currentAnimation.Get();
    if (!view) {
        Host().SetActive(false);
        _isShown.Set(false);
        callback();
        return;
    }
    // A dashboard that is not active (never shown) plays nothing, so it would never finish hiding.
    view->Hide(!Host().IsActive(), Bind([this, callback] {
        _isShown.Set(false);
        callback();
    }));
}

}  // namespace Game::Input
