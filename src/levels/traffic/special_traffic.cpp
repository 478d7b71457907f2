/*
 * Runs hand-placed traffic in two phases: vehicles are put on their path piece at creation, and
 * set moving later by a start, a signal or an outside call. Waiting and speed control are
 * per-frame subscriptions that look up their references anew each frame, so an object that goes
 * away is skipped or ends the wait. Speed is steered through an acceleration factor, taken from a
 * curve for the group and from the player's distance for the chase.
 */
#include "levels/traffic/special_traffic.h"

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/path/scene_path.h"
#include "engine/render/components/trail.h"
#include "levels/scenario/base_scenario_handler.h"
#include "levels/scenario/scenario_controller.h"
#include "levels/traffic/traffic_spawner.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Traffic {

using Game::Scenario::ScenarioHandlerState;
using Game::Scenario::ScenarioState;

namespace {

// Wraps one piece as the chain the vehicles expect. An unset path, or one without a piece, gives
// an empty chain, which callers take as nothing to drive.
TrafficChain PieceOf(const TrafficPath* path) {
    TrafficChain chain;
    if (path && path->Path()) chain.emplace_back(path->Path());
    return chain;
}

// A vehicle already being destroyed can still be reached through its reference, so it counts as
// gone too.
bool IsGone(const BaseTrafficVehicle* vehicle) {
    return !vehicle || vehicle->IsDestroying();
}

}  // namespace

// ---- single

void SingleTrafficHandler::Describe(Fields<SingleTrafficHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("trafficVehicle", &SingleTrafficHandler::trafficVehicle);
    fields.Optional("vehiclePath", &SingleTrafficHandler::vehiclePath);
    fields.Optional("scenario", &SingleTrafficHandler::scenario);
}

void SingleTrafficHandler::OnCreate() {
    BaseTrafficVehicle* vehicle = trafficVehicle.Get();
    const TrafficChain chain = PieceOf(vehiclePath.Get());
    if (!vehicle || chain.empty()) return;
    vehicle->Initialize(chain, chain.front()->Length(), false);
    vehicle->PrepareToMove(true);
}

void SingleTrafficHandler::StartVehicle() {
    if (BaseTrafficVehicle* vehicle = trafficVehicle.Get(); !IsGone(vehicle)) vehicle->StartMovement();
}

void SingleTrafficHandler::OnStart() {
    if (!scenario) {
        StartVehicle();
        return;
    }
    // It waits for the first step to start, then for the player's first touch of that step's dashboard.
    _waitInputDisposable = EveryFrame([this, waiting = false]() mutable {
        Game::Scenario::ScenarioController* watched = scenario.Get();
        // If the scenario goes away during the wait, the wait ends and the vehicle stays where it
        // is.
        if (!watched) {
            _waitInputDisposable.Cancel();
            return;
        }
        if (!waiting) {
            // Latched: once the scenario has been seen starting a step, its state is not asked
            // again, so the touch may come after the state has moved on.
            waiting = watched->State().Get() == ScenarioState::StartHandler;
            if (!waiting) return;
        }
        const Game::Vehicle::VehicleInfo* current = watched->CurrentVehicle().Get().Get();
        const Game::Vehicle::VehicleVariant* skin = current ? current->CurrentVehicleVariant() : nullptr;
        Game::Input::BaseVehicleDashboard* dashboard = nullptr;
        // A vehicle with no skin or dashboard yet only delays the start, as the lookup is repeated
        // next frame.
        if (!skin || !skin->TryGetDashboard(dashboard) || !dashboard->WasInteracted().Get()) return;
        _waitInputDisposable.Cancel();
        StartVehicle();
    });
}

// ---- special group

void SpecialTrafficController::Describe(Fields<SpecialTrafficController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("trafficPath", &SpecialTrafficController::trafficPath);
    fields.Optional("isCirclePath", &SpecialTrafficController::isCirclePath);
    fields.Optional("trafficVehicles", &SpecialTrafficController::trafficVehicles);
    fields.Optional("setMaxSpeedForCustomTraffic", &SpecialTrafficController::setMaxSpeedForCustomTraffic);
    fields.Optional("vehicleSpeedModifier", &SpecialTrafficController::vehicleSpeedModifier);
    fields.Optional("speedCurve", &SpecialTrafficController::speedCurve);
}

// Places each listed vehicle on the piece at the point nearest to where it stands in the scene, so
// the designer's spacing is kept. The vehicles do not move until StartMovement is called.
void SpecialTrafficController::OnCreate() {
    const TrafficChain chain = PieceOf(trafficPath.Get());
    if (chain.empty()) return;
    const ScenePath& piece = *chain.front();
    for (const Ref<BaseTrafficVehicle>& listed : trafficVehicles) {
        BaseTrafficVehicle* vehicle = listed.Get();
        if (IsGone(vehicle)) continue;
        vehicle->SetSpeedModifier(vehicleSpeedModifier);
        // The closest time is a share of the piece and becomes metres here: 0.25 on a piece of 200
        // m gives 50 m already driven.
        vehicle->SetTraveledDistance(piece.ClosestTime(vehicle->Host().Position()) * piece.Length(),
                                     setMaxSpeedForCustomTraffic);
        vehicle->Initialize(chain, piece.Length(), isCirclePath);
        vehicle->PrepareToMove(false);
    }
}

void SpecialTrafficController::OnDestroy() {
    _controlSpeedDisposable.Cancel();
}

void SpecialTrafficController::StartMovement() {
    for (const Ref<BaseTrafficVehicle>& listed : trafficVehicles) {
        BaseTrafficVehicle* vehicle = listed.Get();
        if (IsGone(vehicle)) continue;
        // Activated before it is started, so a group can stay hidden in the scene until it is
        // wanted.
        vehicle->Host().SetActive(true);
        vehicle->StartMovement();
    }
    _controlSpeedDisposable = EveryFrame([this] { ControlSpeed(); });
}

// Looks up the curve at each vehicle's own place on the piece, so two vehicles of one group can
// have different factors in the same frame.
void SpecialTrafficController::ControlSpeed() {
    const TrafficPath* path = trafficPath.Get();
    const ScenePath* piece = path ? path->Path() : nullptr;
    if (!piece) return;
    for (const Ref<BaseTrafficVehicle>& listed : trafficVehicles) {
        BaseTrafficVehicle* vehicle = listed.Get();
        // Vehicles in another state, such as Waiting, are left alone until they move again.
        if (IsGone(vehicle) || vehicle->CurrentState() != BaseTrafficVehicle::VehicleState::Moving) continue;
        vehicle->ChangeAccelerationTimeFactor(speedCurve.Evaluate(piece->ClosestTime(vehicle->FirstPosition())));
    }
}

// ---- chase

void ChaseTrafficHandler::Describe(Fields<ChaseTrafficHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("arrowFX", &ChaseTrafficHandler::arrowFX);
    fields.Optional("startedHandler", &ChaseTrafficHandler::startedHandler);
    fields.Optional("trafficVehicle", &ChaseTrafficHandler::trafficVehicle);
    fields.Optional("playerVehicle", &ChaseTrafficHandler::playerVehicle);
    fields.Optional("distance", &ChaseTrafficHandler::distance);
    fields.Optional("speedFactor", &ChaseTrafficHandler::speedFactor);
    fields.Optional("trails", &ChaseTrafficHandler::trails);
    fields.Optional("distanceRange", &ChaseTrafficHandler::distanceRange);
    fields.Optional("trailsTimeRange", &ChaseTrafficHandler::trailsTimeRange);
    fields.Optional("modifyPerSpeed", &ChaseTrafficHandler::modifyPerSpeed);
}

void ChaseTrafficHandler::OnCreate() {
    // A range without width gives one answer wherever the player is: the designer meant a span.
    if (distance.min == distance.max)
        Log::Error("{}: the chase's distance range has no width; the chased vehicle keeps one speed", Host().Path());
    if (distanceRange.min == distanceRange.max && !trails.empty())
        Log::Error("{}: the trails' distance range has no width; they keep one length", Host().Path());
}

void ChaseTrafficHandler::OnStart() {
    // Subscribed before the chase begins, so that the arrow also goes out when the vehicle reaches
    // its end while the step is still awaited.
    if (BaseTrafficVehicle* vehicle = trafficVehicle.Get(); !IsGone(vehicle))
        _finishChase = Listen(vehicle->OnFinishPath(), [this](BaseTrafficVehicle& done) { FinishChase(done); });
    if (!startedHandler) {
        StartChase();
        return;
    }
    _waitStartDisposable = EveryFrame([this] {
        const Game::Scenario::BaseScenarioHandler* handler = startedHandler.Get();
        // A handler that is gone passes this test and ends the wait, but the check below then
        // keeps the chase from starting.
        if (handler && handler->State().Get() != ScenarioHandlerState::Started) return;
        _waitStartDisposable.Cancel();
        if (handler) StartChase();
    });
}

void ChaseTrafficHandler::OnDestroy() {
    _finishChase.Cancel();
    _chaseControlDisposable.Cancel();
    _waitStartDisposable.Cancel();
}

void ChaseTrafficHandler::StartChase() {
    _chaseControlDisposable = EveryFrame([this] { ControlChase(); });
}

// Turns the gap between the chased vehicle's back and the player's skin into an acceleration
// factor and a trail time, anew each frame. The same gap is measured against two ranges: distance
// for the speed, distanceRange for the trails.
void ChaseTrafficHandler::ControlChase() {
    BaseTrafficVehicle* vehicle = trafficVehicle.Get();
    // Its path's end may have removed it: there is nothing left to chase.
    if (IsGone(vehicle)) {
        _chaseControlDisposable.Cancel();
        return;
    }
    const Game::Vehicle::VehicleInfo* player = playerVehicle.Get();
    const Game::Vehicle::VehicleVariant* skin = player ? player->CurrentVehicleVariant() : nullptr;
    // The control stays subscribed without a skin and resumes once the player has one.
    if (!skin) return;
    const float d = glm::distance(vehicle->BackPosition(), skin->Host().Position());
    const float f = distance.GetFactor(d);
    // speedFactor limits the result rather than being its scale. With distance 10 to 50 and a gap
    // of 20 m, f is 0.25 and the factor 0.75; at 50 m it would be 0, which a lower limit of 0.4
    // raises to 0.4.
    vehicle->ChangeAccelerationTimeFactor(speedFactor.Clamp(1 - f));
    const float trailTime = trailsTimeRange.Lerp(distanceRange.GetFactor(d));
    // Uses the speed range's factor, not the trails' one. For the same 20 m, a distanceRange of 10
    // to 30 and times of 1 to 3 s give 2 s; modifyPerSpeed of 1 to 2 gives 1.25, so the trails
    // last 2.5 s.
    const float multiplier = modifyPerSpeed.Lerp(f);
    for (const Ref<Trail>& listed : trails)
        if (Trail* trail = listed.Get()) trail->time = multiplier * trailTime;
}

// Reaching the path's end only puts out the arrow; ControlChase goes on until the vehicle is gone.
void ChaseTrafficHandler::FinishChase(BaseTrafficVehicle&) {
    _finishChase.Cancel();
    if (SceneObject* arrow = arrowFX.Get()) arrow->SetActive(false);
}

}  // namespace Game::Traffic
