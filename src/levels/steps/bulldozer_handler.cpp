/*
 * Runs the bulldozer step from container events. Initialize finds the driver controller and makes
 * the dashboard; StartHandler sets the outlines, prepares the areas with their watches and then
 * starts the driver. After that, pieces entering or leaving change outlines, while an area
 * reaching its goal state calls CheckConditions, which sets Finished after a delay. FinishHandler
 * takes down outlines, dashboard and areas before the driver and the base class finish.
 */
#include "levels/steps/bulldozer_handler.h"

#include <algorithm>

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/scrap/scrap.h"
#include "vehicles/scrap/scrap_container.h"

namespace Game::Scenario {

using Game::Scrap::Scrap;
using Game::Scrap::ScrapContainer;
using Game::Vehicle::DriverVehicleController;
using ContainerState = ScrapContainer::ContainerState;
using ContainerType = ScrapContainer::ContainerType;

namespace {

// An empty Ref counts as passing, so a missing area never holds the step back; a list of nothing
// but empty Refs passes as a whole.
template <class Test>
bool AllIn(const BulldozerHandler::Containers& containers, Test test) {
    return std::ranges::all_of(containers, [&test](const Ref<ScrapContainer>& ref) {
        const ScrapContainer* container = ref.Get();
        return !container || test(container->CurrentState().Get());
    });
}

}  // namespace

void BulldozerHandler::Describe(Fields<BulldozerHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Optional("containersToClear", &BulldozerHandler::containersToClear);
    fields.Optional("containersToFill", &BulldozerHandler::containersToFill);
    fields.Optional("scrapList", &BulldozerHandler::scrapList);
    fields.Optional("showOutline", &BulldozerHandler::showOutline);
}

void BulldozerHandler::OnCreate() {
    LogUnreachableGoals();
}

void BulldozerHandler::LogUnreachableGoals() const {
    if (containersToClear.empty() && containersToFill.empty()) {
        // Both goal checks are true for empty lists, but without an area there is no watch to call
        // CheckConditions, so nothing would ever set Finished.
        Log::Error("{} has no area to clear or fill and never finishes", Host().Path());
        return;
    }
    // An area to fill is Full only with more pieces than its capacity.
    int needed = 0;
    // Capacities 3 and 5 need 4 + 6 = 10 pieces, so a scrapList of 9 logs the error. A negative
    // capacity counts as 0 and still needs one piece.
    for (const Ref<ScrapContainer>& ref : containersToFill)
        if (const ScrapContainer* container = ref.Get()) needed += std::max(container->capacity, 0) + 1;
    // Counts list entries, so an empty Ref in scrapList counts as a piece too.
    const int pieces = static_cast<int>(scrapList.size());
    if (needed > pieces)
        Log::Error("{} needs {} pieces of scrap to fill its areas but has {}; it never finishes", Host().Path(), needed,
                   pieces);
}

bool BulldozerHandler::AllToClearEmpty() const {
    return AllIn(containersToClear, [](ContainerState state) { return state == ContainerState::Empty; });
}

bool BulldozerHandler::AllToFillFull() const {
    return AllIn(containersToFill, [](ContainerState state) { return state == ContainerState::Full; });
}

// Full is accepted as well, because an area that goes on from AboveThreshold to Full must still
// count as having enough.
bool BulldozerHandler::AllAboveThreshold() const {
    return AllIn(containersToFill, [](ContainerState state) {
        return state == ContainerState::Full || state == ContainerState::AboveThreshold;
    });
}

void BulldozerHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    DriverVehicleController* driver = RequireController<DriverVehicleController>(*currentVehicle, "DriverController");
    _driverVehicleController = driver;
    if (!driver) return;
    _dashboard = CreateDriveDashboard(*driver);
}

void BulldozerHandler::SwitchAllOutlines(bool value) {
    for (const Ref<Scrap>& ref : scrapList)
        if (Scrap* piece = ref.Get()) piece->SwitchEffect(value);
}

void BulldozerHandler::StartHandler() {
    // With no area to fill, AllToFillFull is true, so the pieces start without outlines even when
    // showOutline is set.
    SwitchAllOutlines(showOutline && !AllToFillFull());
    for (const Ref<ScrapContainer>& ref : containersToClear)
        if (ScrapContainer* container = ref.Get()) Prepare(*container, true);
    for (const Ref<ScrapContainer>& ref : containersToFill)
        if (ScrapContainer* container = ref.Get()) Prepare(*container, false);
    DriverVehicleController* driver = _driverVehicleController.Get();
    // Without a driver the base step starts at once; otherwise its start is handed to the driver
    // as a callback. The areas are already watched by then in both cases.
    if (!driver) return BaseScenarioHandler::StartHandler();
    driver->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
}

void BulldozerHandler::Prepare(ScrapContainer& container, bool toClear) {
    // The type must be set before scrap events arrive, since ScrapEntered and ScrapLeft choose the
    // outline by it.
    container.SetContainerType(toClear ? ContainerType::ClearMe : ContainerType::FillMe);
    container.Activate();
    _watches.push_back(
        Listen(container.OnScrapEnter(), [this](ScrapContainer& area, Scrap& piece) { ScrapEntered(area, piece); }));
    _watches.push_back(
        Listen(container.OnScrapExit(), [this](ScrapContainer& area, Scrap& piece) { ScrapLeft(area, piece); }));
    const ContainerState goal = toClear ? ContainerState::Empty : ContainerState::Full;
    // Only arriving at the goal state triggers a check. With one area to clear and one to fill,
    // the first to reach its goal finds the other unmet and nothing happens; the second one's
    // change then passes both tests.
    _watches.push_back(Observe(container.CurrentState(), [this, goal](ContainerState state) {
        if (state == goal) CheckConditions();
    }));
}

void BulldozerHandler::CheckConditions() {
    if (!AllToClearEmpty() || !AllToFillFull()) return;
    // The goals are not tested again when the timer fires: scrap that moves during the delay does
    // not call the finish off.
    After(FinishDelay, [this] { State().Set(ScenarioHandlerState::Finished); }).Release();
}

void BulldozerHandler::ScrapEntered(ScrapContainer& container, Scrap& piece) {
    // Comes before the single-piece switches below: with showOutline, a piece that has just
    // entered an area to fill ends up without an outline while the others are lit.
    if (AllAboveThreshold()) SwitchAllOutlines(true);
    if (!showOutline) return;
    if (container.Type() == ContainerType::FillMe) piece.SwitchEffect(false);
    if (container.Type() == ContainerType::ClearMe) piece.SwitchEffect(true);
}

void BulldozerHandler::ScrapLeft(ScrapContainer& container, Scrap& piece) {
    if (container.Type() == ContainerType::FillMe) piece.SwitchEffect(true);
    // While some area still has to be filled, a piece pushed out of an area to clear keeps its
    // outline, because it is still needed there.
    if (container.Type() == ContainerType::ClearMe && AllToFillFull()) piece.SwitchEffect(false);
}

void BulldozerHandler::FinishHandler(bool success, Callback callback) {
    // exchange sets the flag and returns its old value, so the first call goes on to the teardown
    // and any later one passes straight to the base class.
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    SwitchAllOutlines(false);
    if (Game::Input::DriveVehicleDashboard* dashboard = _dashboard.Get()) dashboard->Finish();
    for (const Containers* list : {&containersToClear, &containersToFill})
        for (const Ref<ScrapContainer>& ref : *list)
            if (ScrapContainer* container = ref.Get()) container->Deactivate();
    DriverVehicleController* driver = _driverVehicleController.Get();
    if (!driver) return BaseScenarioHandler::FinishHandler(success, callback);
    // The base class finishes, with the caller's callback, only from the driver's own callback;
    // success and callback are captured by value because this call may have returned by then.
    driver->Finished(success,
                     Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
