// The dashboards of one vehicle skin: it creates the dashboard a scenario step asks for, shows and hides it, and
// publishes it as `CurrentDashboard`, the only owner of the instance. A new dashboard stands 1000 m along the world's
// x axis, far from the playing area, and is turned with the skin every frame, also while it hides; its own camera
// draws it over the main view. Subscribers hear of every change synchronously, the change to none included. A
// dashboard that is replaced may still be hiding while its successor exists.
#pragma once

#include <vector>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "engine/scene/component.h"

class Template;

namespace Game::Input {

class DashboardController final : public Component {
public:
    static void Describe(Fields<DashboardController>& fields);

    /// Where every dashboard stands, m: out of sight of the level's cameras.
    static constexpr Vec3 DashboardPosition{1000, 0, 0};

    /// One or more per kind; the first of a kind is used.
    std::vector<Ref<Template>> dashboardTemplates;

    /// Discards the current dashboard and creates one of kind T, which the caller then binds with its own
    /// `Initialize`. Null, with an error, when no template is of that kind.
    template <class T>
    T* CreateDashboard() {
        return static_cast<T*>(Create([](const BaseVehicleDashboard& d) -> bool { return dynamic_cast<const T*>(&d); },
                                      TypeOf<T>().Name()));
    }
    /// Shows the current dashboard, then calls back; with none, calls back at once.
    void ShowDashboard(Callback callback = {});
    /// Finishes the current dashboard, publishes none, hides it and destroys it, then calls back; with none, calls
    /// back at once.
    void HideDashboard(Callback callback = {});

    ReactiveProperty<Ref<BaseVehicleDashboard>>& CurrentDashboard() { return _currentDashboard; }
    /// Shows the saved decorations on the current dashboard again, after they changed during the level.
    void UpdateDashboardItems();

protected:
    void OnDestroy() override;

private:
    using KindTest = bool (*)(const BaseVehicleDashboard&);
    BaseVehicleDashboard* Create(KindTest isKind, const std::string& kindName);
    void FollowRotation();

    ReactiveProperty<Ref<BaseVehicleDashboard>> _currentDashboard;
    /// Finished and published as none, playing their hide before they are destroyed.
    std::vector<Ref<BaseVehicleDashboard>> _hiding;
    Subscription _rotationFollow;
};

}  // namespace Game::Input
