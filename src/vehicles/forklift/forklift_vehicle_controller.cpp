/*
 * Moves the fork along its timeline and hands a pallet from the scene to the fork and back.
 * `PreInitialize` comes first: it fills the ray entries and watches the zones. `Started` then
 * hooks up the buttons and a per-frame search that settles `_cargoAbove`. A press plays the
 * timeline and may start a second per-frame watch, which takes the pallet on the way up or stops
 * the fork on the way down. `_isWaitingForAnimation` ties these together: while it is set, new
 * moves are refused and `StopFork` only stores itself in `_onAnimationFinish`.
 */
#include "vehicles/forklift/forklift_vehicle_controller.h"

#include <glm/geometric.hpp>

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/forklift/forklift_trigger.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::Vehicle {

using Game::CargoSystem::ForkliftCargo;
using Veltweens::VeltweenState;

void ForkliftVehicleController::Describe(Fields<ForkliftVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Required("forkTransform", &ForkliftVehicleController::forkTransform);
    fields.Required("bottomTrigger", &ForkliftVehicleController::bottomTrigger);
    fields.Required("topTrigger", &ForkliftVehicleController::topTrigger);
    fields.Required("forkAnimation", &ForkliftVehicleController::forkAnimation);
    fields.Optional("bottomAnimationThreshold", &ForkliftVehicleController::bottomAnimationThreshold);
    fields.Optional("cargoRaycastRoots", &ForkliftVehicleController::cargoRaycastRoots);
    fields.Optional("cargoRaycastLayers", &ForkliftVehicleController::cargoRaycastLayers);
    fields.Optional("cargoRaycastDistance", &ForkliftVehicleController::cargoRaycastDistance);
    fields.Optional("cargoAllowedTiltAngle", &ForkliftVehicleController::cargoAllowedTiltAngle);
}

float ForkliftVehicleController::BottomAnimationThreshold() const {
    // A timeline of 4 s with the default share of 0.15 gives 0.6 s, the figure that `CurrentTime`
    // is compared with.
    return forkAnimation->Duration() * bottomAnimationThreshold;
}

// ---- the mode's life

void ForkliftVehicleController::PreInitialize(VehicleVariant& vehicleVariant) {
    _vehicleVariant = &vehicleVariant;
    _soundSettings = &VehicleSoundSettings::Instance();
    _cargoesAbove.clear();
    for (const Ref<SceneObject>& root : cargoRaycastRoots) _cargoesAbove.push_back({root, nullptr});
    Veltweens::VeltweenAnimation& fork = *forkAnimation;
    fork.SetBeginState();
    // Reaching either end silences the motor, even while the button is still held.
    _atBegin = Listen(fork.OnSetBeginState().listeners, [this] { StopSound(); });
    _atEnd = Listen(fork.OnSetEndState().listeners, [this] { StopSound(); });
    _bottomTriggerDisposable =
        Observe(bottomTrigger->CollisionsAmount(), [this](int amount) { AllowLower(amount == 0); });
    SetTopTrigger();
}

void ForkliftVehicleController::Started(Callback callback) {
    if (Game::Input::DriveVehicleDashboard* dashboard = Dashboard()) {
        // No handle is kept for these listeners, so earlier ones are removed by owner. Without
        // this a second start would answer each press twice.
        dashboard->OnButtonDown.RemoveListenersOf(this);
        dashboard->OnButtonUp.RemoveListenersOf(this);
        Listen(dashboard->OnButtonDown, [this](const std::string& command) {
            DriveVehicleDashboard_OnButtonDown(command);
        }).Release();
        Listen(dashboard->OnButtonUp, [this](const std::string& command) {
            DriveVehicleDashboard_OnButtonUp(command);
        }).Release();
    }
    // The rays go first, so that the search judges what they saw in this same frame.
    _updateForkliftDisposable = EveryFrame([this] {
        UpdateRays();
        SearchCargo();
    });
    if (callback) callback();
}

void ForkliftVehicleController::Finished(bool, Callback callback) {
    StopFork();
    // Only the search ends here. `_takenCargo` is left as it is, so finishing the mode does not
    // release a carried pallet.
    _updateForkliftDisposable.Cancel();
    if (callback) callback();
}

void ForkliftVehicleController::OnDestroy() {
    _cargoTriggerDisposable.Cancel();
    _topTriggerDisposable.Cancel();
    _cargoInRangeDisposable.Cancel();
    _atBegin.Cancel();
    _atEnd.Cancel();
}

// ---- the dashboard's buttons

void ForkliftVehicleController::DriveVehicleDashboard_OnButtonDown(const std::string& command) {
    StartSound();
    if (command == ForkUpCommand) {
        MoveForkUp();
    } else if (command == ForkDownCommand) {
        MoveForkDown();
    } else {
        Log::Warning("Unknown command '{}'!", command);
    }
}

void ForkliftVehicleController::DriveVehicleDashboard_OnButtonUp(const std::string& command) {
    if (command == ForkUpCommand || command == ForkDownCommand) {
        StopFork();
    } else {
        Log::Warning("Unknown command '{}'!", command);
    }
}

// ---- looking for a pallet over the fork

void ForkliftVehicleController::UpdateRays() {
    CastFilter filter;
    // The mask starts empty and gains one bit for each named layer: a layer with index 3 adds 1 <<
    // 3 = 8. With no names it stays 0.
    filter.layers = 0;
    for (const std::string& name : cargoRaycastLayers) filter.layers |= 1u << GetWorld().LayerIndex(name);
    Physics& physics = GetWorld().System<Physics>();
    for (RayEntry& entry : _cargoesAbove) {
        const SceneObject* root = entry.root.Get();
        // An entry whose root was never filled keeps its null pallet, and `SearchCargo` then
        // cannot find agreement, so each listed root has to exist.
        if (!root) continue;
        const Physics::Hit hit = physics.CastRay({root->Position(), root->Up()}, cargoRaycastDistance, filter);
        // There are three outcomes: a miss clears the entry, a hit on a pallet stores it, and a
        // hit on something outside a pallet leaves the entry as it was.
        if (!hit) {
            entry.cargo = nullptr;
        } else if (ForkliftCargo* cargo = hit.collider->Host().FindInParents<ForkliftCargo>(true)) {
            entry.cargo = cargo;
        }
    }
}

void ForkliftVehicleController::SearchCargo() {
    if (_cargoesAbove.empty()) return;
    ForkliftCargo* seen = _cargoesAbove.front().cargo.Get();
    bool same = seen != nullptr;
    // The rays must be unanimous: A and A agree, while A and B, or A and null, do not. When the
    // first entry is null, `same` is false from the start, so all rays missing does not pass for
    // agreement.
    for (const RayEntry& entry : _cargoesAbove) same = same && entry.cargo.Get() == seen;
    if (same) {
        // Keeps the outline and the event to once per sighting. A frame without agreement has to
        // clear `_cargoAbove` before another pallet can be announced.
        if (_cargoAbove) return;
        _cargoAbove = seen;
        seen->SetOutlineColor(OutlineSystem::OutlineManager::Instance().CargoItemActiveColor());
        _isCanTakeCargo = true;
        // The top zone may have counted this pallet while `_isCanTakeCargo` was still false, and
        // so have forbidden the lift. Setting the flag does not make that watch judge again, so
        // the lift is opened here directly.
        _canLiftFork = true;
        _onCanTakeCargo.Raise();
        return;
    }
    _isCanTakeCargo = false;
    if (ForkliftCargo* forgotten = _cargoAbove.Get()) forgotten->SetDefaultOutline();
    _cargoAbove = nullptr;
}

// ---- the fork's moves

void ForkliftVehicleController::MoveForkUp() {
    if (_isWaitingForAnimation) return;
    Veltweens::VeltweenAnimation& fork = *forkAnimation;
    // The press has already started the motor, and at the end state the fork has no height left to
    // gain.
    if (fork.CurrentState() == VeltweenState::EndState) StopSound();
    if (!_canLiftFork) return;
    fork.PlayForward();
    _buttonHoldDisposable = EveryFrame([this] {
        Veltweens::VeltweenAnimation& animation = *forkAnimation;
        // Tried on each frame of the move, since the pallet may be sighted only once the fork has
        // risen. A take refused for tilt leaves `_takenCargo` empty and is tried again on the next
        // frame.
        if (ForkliftCargo* above = _cargoAbove.Get(); above && !_takenCargo) {
            TakeCargo(*above);
            if (animation.CurrentTime() < BottomAnimationThreshold()) _isWaitingForAnimation = true;
        }
        if (_isWaitingForAnimation && animation.CurrentTime() >= BottomAnimationThreshold()) {
            // The flag is cleared before the stored stop runs, or `StopFork` would just store
            // itself again. With the carry height at 0.6 s, a take at 0.2 s and a release at 0.3
            // s, the stop is stored at 0.3 s and carried out at 0.6 s. If the button is still
            // held, nothing is stored and the fork goes on rising.
            _isWaitingForAnimation = false;
            if (std::function<void()> deferred = std::exchange(_onAnimationFinish, {})) deferred();
        }
    });
}

void ForkliftVehicleController::MoveForkDown() {
    if (_isWaitingForAnimation) return;
    if (!_canLowerFork) {
        // The button handler starts the motor before the move is judged, so a refused move has to
        // silence it.
        StopSound();
        return;
    }
    forkAnimation->PlayBackward();
    ForkliftCargo* cargo = _takenCargo.Get();
    // An empty fork has no carry height to respect and may go down to the begin state.
    if (!cargo) return;
    if (cargo->IsInContainerRange().Get()) {
        cargo->StartElevationCheck();
        _isWaitingForAnimation = true;
        SetIgnoreInput(true);
        _forceDrop = Listen(forkAnimation->OnSetBeginState().listeners, [this] { ForceDropCargo(); });
    }
    // Serves both cases. Outside the slot it stops the fork at the carry height. Inside the slot
    // the waiting flag turns each of those stops into a stored one, so the fork keeps going down;
    // once `DropCargo` clears the flag, the next frame at or below the carry height really stops
    // it.
    _buttonHoldDisposable = EveryFrame([this] {
        if (forkAnimation->CurrentTime() <= BottomAnimationThreshold()) StopFork();
    });
}

void ForkliftVehicleController::StopFork() {
    if (_isWaitingForAnimation) {
        // Each further call overwrites the stored stop, so however often it is asked for, it runs
        // once.
        _onAnimationFinish = [this] { StopFork(); };
        return;
    }
    StopSound();
    if (Veltweens::VeltweenAnimation* fork = forkAnimation.Get()) fork->Pause();
    _forceDrop.Cancel();
    _buttonHoldDisposable.Cancel();
    if (ForkliftCargo* cargo = _takenCargo.Get()) cargo->StopElevationCheck();
}

void ForkliftVehicleController::ForceDropCargo() {
    _forceDrop.Cancel();
    ForkliftCargo* cargo = _takenCargo.Get();
    // The pallet's own check may have grounded it before the bottom was reached; its state is then
    // left alone.
    if (cargo && cargo->CurrentState().Get() != ForkliftCargo::CargoState::Grounded)
        cargo->CurrentState().Set(ForkliftCargo::CargoState::Grounded);
}

// ---- what may stop the fork

void ForkliftVehicleController::AllowLift(bool allowed) {
    _canLiftFork = allowed;
    // Only a move in the forbidden direction is stopped: something appearing over a fork on its
    // way down just changes the flag. Allowing the lift again does not restart the fork; that
    // takes a new press.
    if (!allowed && forkAnimation->CurrentState() == VeltweenState::PlayedForward) StopFork();
}

void ForkliftVehicleController::AllowLower(bool allowed) {
    _canLowerFork = allowed;
    if (!allowed && forkAnimation->CurrentState() == VeltweenState::PlayedBackward) StopFork();
}

void ForkliftVehicleController::SetTopTrigger() {
    _topTriggerDisposable.Cancel();
    // While a pallet is ready to be taken, one counted collider is tolerated, which leaves room
    // for the pallet itself: a count of 1 allows the lift and 2 forbids it. At other times 1 is
    // enough to forbid it.
    _topTriggerDisposable = Observe(topTrigger->CollisionsAmount(),
                                    [this](int amount) { AllowLift(_isCanTakeCargo ? amount < 2 : amount == 0); });
}

// ---- taking and releasing a pallet

void ForkliftVehicleController::TakeCargo(ForkliftCargo& cargo) {
    const Vec3 cargoUp = cargo.Host().Up(), forkUp = forkTransform->Up();
    const float lengths = glm::length(cargoUp) * glm::length(forkUp);
    // The angle between the two up axes, so a pallet turned about its own up axis is not refused.
    // The clamp keeps rounding from pushing the cosine past 1, where `acos` gives NaN. At the
    // default limit of 10 degrees a cosine of 0.99 (8.1 degrees) passes and 0.98 (11.5 degrees)
    // does not.
    const float tilt =
        lengths < 1e-6f ? 0.f : glm::degrees(std::acos(Clamp(glm::dot(cargoUp, forkUp) / lengths, -1.f, 1.f)));
    if (tilt >= cargoAllowedTiltAngle) return;

    _isCanTakeCargo = false;
    // Has to be read before `SetParent` replaces it; `DropCargo` puts the pallet back under this
    // parent.
    _savedCargoParent = cargo.Host().Parent();
    _takenCargo = &cargo;
    cargo.Host().SetParent(forkTransform.Get(), true);
    cargo.OnCargoTaken();

    // The fork's top zone would count the carried pallet as an obstacle, so the pallet's own
    // report of what is above it decides about lifting until the drop.
    _topTriggerDisposable.Cancel();
    _cargoTriggerDisposable = Observe(cargo.HasSomethingAbove(), [this](bool above) { AllowLift(!above); });
    _cargoInRangeDisposable = cargo.IsInContainerRange().Subscribe(this, [this](bool inRange, Subscription& self) {
        if (!inRange) return;
        // The first sighting ends this very watch, also when it comes at once, before the handle is stored.
        self.Cancel();
        _onCanDropCargo.Raise();
    });
}

void ForkliftVehicleController::DropCargo(ForkliftCargo& cargo) {
    if (_takenCargo.Get() != &cargo || !_savedCargoParent) return;
    cargo.Host().SetParent(_savedCargoParent.Get(), true);
    cargo.OnCargoDropped();
    _cargoTriggerDisposable.Cancel();
    _cargoInRangeDisposable.Cancel();
    _takenCargo = nullptr;
    // The wait begun by lowering into the slot ends here. Left set, the flag would refuse every
    // later press, and a leftover stored stop could cut short a later lift.
    _isWaitingForAnimation = false;
    _onAnimationFinish = {};
    SetTopTrigger();
    SetIgnoreInput(false);
    // Raised last, so that listeners find the fork empty, the top zone watched again and the input
    // open.
    _onCargoDropped.Raise();
}

// ---- the dashboard and the sound

Game::Input::DriveVehicleDashboard* ForkliftVehicleController::Dashboard() const {
    Game::Input::DriveVehicleDashboard* dashboard = nullptr;
    if (const VehicleVariant* skin = _vehicleVariant.Get()) skin->TryGetDashboard(dashboard);
    return dashboard;
}

void ForkliftVehicleController::SetIgnoreInput(bool ignore) {
    if (Game::Input::DriveVehicleDashboard* dashboard = Dashboard()) dashboard->SetIgnoreInput(ignore);
}

void ForkliftVehicleController::StartSound() {
    if (VehicleSoundSettings* sounds = _soundSettings.Get()) sounds->StartForkliftSound();
}

void ForkliftVehicleController::StopSound() {
    if (VehicleSoundSettings* sounds = _soundSettings.Get()) sounds->StopForkliftSound();
}

}  // namespace Game::Vehicle
