// The base of every dashboard: a cockpit of its own, far from the playing area, that turns the player's touches on
// its 3D widgets into a work mode's input every frame. The vehicle's DashboardController creates it (inactive and
// hidden), a step binds it to its work mode, the scenario shows it, and the controller finishes, hides and destroys it
// when the step ends. Finishing comes before hiding, so no input reaches a mode while a dashboard goes away. A view
// animation, when it has one, plays as it shows and hides; without one it appears and goes at once.
#pragma once

#include "cockpit/dashboards/vehicle_input_type.h"
#include "engine/reactive/callback.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"

namespace Bralkit::UiSystem {
class ViewAnimation;
}
namespace DashboardDecorSystem {
class DashboardDecorator;
}

namespace Game::Input {

class BaseVehicleDashboard : public Component {
public:
    static void Describe(Fields<BaseVehicleDashboard>& fields);

    Ref<Bralkit::UiSystem::ViewAnimation> animation;

    virtual VehicleInputType Type() const = 0;
    /// Unbinds the dashboard from its work mode and switches its widgets off. Safe to call again.
    virtual void Finish() = 0;

    /// Activates the dashboard and plays its show; `IsShown` turns true, then the callback runs.
    void Show(Callback callback = {});
    /// Plays its hide (or, without an animation or while inactive, hides at once); `IsShown` turns false, then the
    /// callback runs.
    void Hide(Callback callback = {});

    /// True once shown, false once hidden.
    ReactiveProperty<bool>& IsShown() { return _isShown; }
    /// True from the player's first real input on.
    ReactiveProperty<bool>& WasInteracted() { return _wasInteracted; }
    /// The decorations' keeper on the dashboard's own object, found at creation; none without.
    DashboardDecorSystem::DashboardDecorator* Decorator() const { return _decorator.Get(); }

protected:
    /// Runs inside instantiation: the new dashboard starts inactive and hidden. A dashboard that overrides it runs
    /// this last.
    void OnCreate() override;

private:
    Ref<Bralkit::UiSystem::ViewAnimation> _currentAnimation;
    Ref<DashboardDecorSystem::DashboardDecorator> _decorator;
    ReactiveProperty<bool> _isShown{false};
    ReactiveProperty<bool> _wasInteracted{false};
};

}  // namespace Game::Input
