/*
 * Counts crane deliveries by reacting to the work mode's take and drop events. Wire subscribes to
 * both and fixes the number to deliver, and StartHandler opens the sources once the mode has
 * started. From then on each take opens the targets and each drop into a target closes them, until
 * the count is reached or the sources open again. Derived steps supply the zones through Sources
 * and Targets and have to call Wire before StartHandler, which does nothing without a work mode.
 */
#include "levels/steps/crane_cargo_handler.h"

#include <algorithm>

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Game::Scenario {

using Game::CargoSystem::CargoContainer;
using Game::CargoSystem::CargoItem;

void CraneCargoHandler::Describe(Fields<CraneCargoHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Optional("transferCargoCount", &CraneCargoHandler::transferCargoCount);
}

// When workMode is given, both events must be given too, as they are used untested. Their pointers
// are kept until FinishHandler, so the events have to live at least that long. The sources are
// counted here, so their items must already be in place.
void CraneCargoHandler::Wire(BaseInputVehicleController* workMode, CargoEvent* onTake, CargoEvent* onDrop) {
    _workMode = workMode;
    _onTake = onTake;
    _onDrop = onDrop;
    if (workMode) {
        onTake->Add(this, [this](CargoItem& item, CargoContainer* from) { RemoveCargoFromContainer(item, from); });
        onDrop->Add(this, [this](CargoItem& item, CargoContainer* into) { AddCargoToContainer(item, into); });
    }
    _cargoToDeliver = CountCargoToDeliver();
    Game::Input::DashboardController* dashboards = Dashboards();
    _joystickDashboard = dashboards ? dashboards->CreateDashboard<Game::Input::CraneVehicleDashboard>() : nullptr;
    if (Game::Input::CraneVehicleDashboard* dashboard = _joystickDashboard.Get()) dashboard->Initialize(workMode);
}

// The designer's count is capped by what the sources hold. With 2 and 1 items in two sources, a
// count of 5 gives 3, while a count of 2 stays 2.
int CraneCargoHandler::CountCargoToDeliver() const {
    int items = 0;
    for (const Ref<CargoContainer>& source : Sources())
        if (source) items += static_cast<int>(source->CargoItems().size());
    if (transferCargoCount > items) {
        Log::Error("{} asks for {} deliveries of {} items; it finishes when they run out", Host().Path(),
                   transferCargoCount, items);
        return items;
    }
    return transferCargoCount;
}

bool CraneCargoHandler::IsTarget(const CargoContainer* container) const {
    const Containers targets = Targets();
    return container && std::ranges::any_of(targets, [container](const auto& t) { return t.Get() == container; });
}

void CraneCargoHandler::StartHandler() {
    BaseVehicleController* workMode = _workMode.Get();
    if (!workMode) return;
    // The sources open inside the callback, so their areas stay untouched by this step until the
    // work mode reports that it has started.
    workMode->Started(Bind([this] {
        for (const Ref<CargoContainer>& source : Sources()) {
            if (!source) continue;
            source->Initialize(&Host());
            source->SwitchCollider(true);
        }
        BaseScenarioHandler::StartHandler();
    }));
}

// Only the zone the item came from is closed here. OpenTargets runs before RemoveCargoItem, so an
// override that picks targets by the load is called before the item is taken off the container.
void CraneCargoHandler::RemoveCargoFromContainer(CargoItem& item, CargoContainer* container) {
    if (container) container->SwitchCollider(false);
    OpenTargets(item);
    if (container) container->RemoveCargoItem(item);
}

void CraneCargoHandler::OpenTargets(const CargoItem&) {
    for (const Ref<CargoContainer>& target : Targets()) {
        if (!target) continue;
        target->SwitchCollider(true);
        target->SwitchBorders(true);
        target->ShowZone();
    }
}

// A drop outside a container is ignored. One into a container that is no target is stored and
// passed to Dropped, but it is not counted and the targets stay open.
void CraneCargoHandler::AddCargoToContainer(CargoItem& item, CargoContainer* container) {
    if (!container) return;
    container->AddCargoItem(item);
    if (IsTarget(container)) {
        CloseTargets();
        ++_loadedCargoCount;
        // With 2 to deliver, the first drop makes the count 1 and reopens the sources; the second
        // makes it 2 and winds down the work mode instead.
        if (_loadedCargoCount == _cargoToDeliver) {
            if (BaseVehicleController* workMode = _workMode.Get()) {
                workMode->Finished(
                    true, Bind([this] {
                        After(FinishDelay, [this] { State().Set(ScenarioHandlerState::Finished); }).Release();
                    }));
            }
        } else {
            for (const Ref<CargoContainer>& source : Sources())
                if (source) source->SwitchCollider(true);
        }
    }
    // Called after the counting, so an override already sees the new LoadedCargoCount.
    Dropped(item, *container);
}

void CraneCargoHandler::CloseTargets() {
    for (const Ref<CargoContainer>& target : Targets()) {
        if (!target) continue;
        target->SwitchCollider(false);
        target->SwitchBorders(false);
        target->HideZone();
    }
}

// Targets lose only their colliders here; their borders and zone display are switched off by
// CloseTargets after a counted drop.
void CraneCargoHandler::CloseContainers() {
    for (const Ref<CargoContainer>& source : Sources()) {
        if (!source) continue;
        source->Finished();
        source->SwitchCollider(false);
    }
    for (const Ref<CargoContainer>& target : Targets())
        if (target) target->SwitchCollider(false);
}

// The events are emptied before the zones close, so a late take or drop can't reopen them. The
// null tests cover a step that was never wired.
void CraneCargoHandler::FinishHandler(bool success, Callback callback) {
    if (_onTake) _onTake->RemoveAll();
    if (_onDrop) _onDrop->RemoveAll();
    CloseContainers();
    BaseScenarioHandler::FinishHandler(success, callback);
}

}  // namespace Game::Scenario
