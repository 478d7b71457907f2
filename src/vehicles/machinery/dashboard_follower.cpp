/*
 * Connects an add-on's button handler to whichever drive dashboard its skin currently shows, by
 * observing the skin's dashboard controller.
 */
#include "vehicles/machinery/dashboard_follower.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Vehicle {

Subscription FollowDriveDashboards(Component& owner, VehicleVariant* skin,
                                   std::function<void(const std::string&)> onButtonDown,
                                   std::function<void(Game::Input::DriveVehicleDashboard&)> published) {
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    if (!dashboards) return {};
    Component* listener = &owner;
    return owner.Observe(dashboards->CurrentDashboard(),
                         [listener, onButtonDown, published](const Ref<Game::Input::BaseVehicleDashboard>& current) {
                             // An empty reference or another kind of dashboard gives null here and
                             // is passed over.
                             auto* drive = dynamic_cast<Game::Input::DriveVehicleDashboard*>(current.Get());
                             if (!drive) return;
                             // Removing first keeps a dashboard that is published twice from
                             // calling the handler twice per press. It drops all of the owner's
                             // listeners on this event, so the owner should not add others to it.
                             drive->OnButtonDown.RemoveListenersOf(listener);
                             drive->OnButtonDown.Add(listener, onButtonDown);
                             if (published) published(*drive);
                         });
}

}  // namespace Game::Vehicle
