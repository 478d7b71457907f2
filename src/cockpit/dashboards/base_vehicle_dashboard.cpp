#include "cockpit/dashboards/base_vehicle_dashboard.h"

#include "engine/content/fields.h"

namespace Game::Input {

void BaseVehicleDashboard::Describe(Fields<BaseVehicleDashboard>& fields) {
    fields.Inherit<Component>();
}

void BaseVehicleDashboard::OnCreate() {
    Host().SetActive(false);
}

void BaseVehicleDashboard::Show(Callback callback) {
    Host().SetActive(true);
    _isShown.Set(true);
    callback();
}

void BaseVehicleDashboard::Hide(Callback callback) {
    Host().SetActive(false);
    _isShown.Set(false);
    callback();
}

}  // namespace Game::Input
