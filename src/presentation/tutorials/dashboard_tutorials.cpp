/*
 * Holds the lessons for the drive, joystick, crane and forklift dashboards. Each CanStart looks
 * for the widget or controller its lesson needs, which is why the start can dereference it; the
 * start then hooks up the event or per-frame check that moves the lesson on and points at the
 * widget. The crane and forklift containers point at nothing themselves: they start the smaller
 * lessons through TutorialManager as the vehicle's controller reports progress. The stop lesson
 * also slows the world clock, and two forklift lessons freeze the vehicle, which they undo at the
 * finish.
 */
#include "presentation/tutorials/dashboard_tutorials.h"

#include <glm/geometric.hpp>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/base_joystick.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "vehicles/crane/car_crane_controller.h"
#include "vehicles/crane/crane_vehicle_controller.h"
#include "vehicles/forklift/forklift_vehicle_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace TutorialSystem {

using Game::Input::BaseDashboardButton;
using Game::Input::BaseDashboardItem;
using Game::Input::BaseVehicleDashboard;
using Game::Input::CraneVehicleDashboard;
using Game::Input::DriveVehicleDashboard;
using Game::Input::JoystickDashboard;
using Game::Vehicle::PreparedCraneState;
using Game::Vehicle::VehicleInfo;

namespace {

/// Stick travel beyond which a lesson on the joystick and on the crane's stick count as done.
constexpr float JoystickThreshold = 0.001f;
// Ten times the joystick's: a stick pushed to a length of 0.005 ends the joystick lesson but not
// the crane one.
constexpr float CraneJoystickThreshold = 0.01f;

// Null when there is no vehicle, no current variant or no such controller on it. The result starts
// as null, so a failed lookup needs no separate handling.
template <class Controller>
Controller* ControllerOf(const VehicleInfo* vehicle) {
    Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    Controller* found = nullptr;
    if (skin) skin->TryGetController(found);
    return found;
}

/// Whether the stick is in use and has left its centre by more than `threshold`.
bool StickMoved(const Game::Input::BaseJoystick* stick, float threshold) {
    // A stick that has gone counts as not moved, so a check can pass its reference unguarded.
    // Direction does not matter: (0.03, -0.04) has length 0.05.
    Vec2 input{0};
    return stick && stick->TryGetInput(input) && glm::length(input) > threshold;
}

}  // namespace

// ---- the drive dashboard's lessons

void DriveTutorial::RegisterAllBut(const BaseDashboardItem* taught) {
    // Call this from StartTutorialInternal; the base disables the registered widgets as soon as
    // that returns.
    DriveVehicleDashboard* dashboard = Dashboard();
    if (!dashboard) return;
    const auto add = [&](BaseDashboardItem* item) {
        // Skips widgets this dashboard lacks as well as the taught one, which must stay usable or
        // the lesson could not be completed.
        if (item && item != taught) RegisterDashboardItem(item);
    };
    add(dashboard->DriverSteering());
    add(dashboard->DriverShifter());
    for (const Ref<BaseDashboardButton>& button : dashboard->Buttons()) add(button.Get());
}

// For lessons on another widget: a finger may still be holding the wheel that is about to be
// disabled.
void DriveTutorial::ReleaseWheel() {
    DriveVehicleDashboard* dashboard = Dashboard();
    if (Game::Input::DashboardSteering* wheel = dashboard ? dashboard->DriverSteering() : nullptr)
        wheel->ReleaseFingers();
}

// Relies on HasWidget having found parents for both points. No key or template is passed, so the
// lesson's own bubble text and hand are used.
void DriveTutorial::PointAt(BaseDashboardItem& widget) {
    EnableOverdraw(widget.TutorialRenders());
    TryShowBubble(&widget.TutorialBubblePoint());
    TryShowHand(&widget.TutorialHandPoint());
}

void DrivingTutorial::Describe(Fields<DrivingTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

// The cast holds because the base gets here only with a dashboard that IsKind has accepted.
bool DrivingTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<DriveVehicleDashboard&>(dashboard).DriverSteering(), "steering wheel");
}

void DrivingTutorial::StartTutorialInternal() {
    Game::Input::DashboardSteering& wheel = *Dashboard()->DriverSteering();
    // The first press ends the lesson; letting go of a wheel already held does not.
    _press = Listen(wheel.OnPressToSteering, [this](bool pressed) {
        if (pressed) FinishTutorial();
    });
    PointAt(wheel);
    RegisterAllBut(&wheel);
}

void SteeringTutorial::Describe(Fields<SteeringTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

bool SteeringTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<DriveVehicleDashboard&>(dashboard).DriverSteering(), "steering wheel");
}

void SteeringTutorial::StartTutorialInternal() {
    Game::Input::DashboardSteering& wheel = *Dashboard()->DriverSteering();
    // Polls the wheel each frame. The absolute value lets a turn to either side count, and
    // FinishTutorial ignores repeated calls.
    _check = EveryFrame([this, watched = Ref<Game::Input::DashboardSteering>(&wheel)] {
        // A wheel that has gone takes the lesson with it; the base finishes it with its dashboard.
        if (const Game::Input::DashboardSteering* live = watched.Get();
            live && std::abs(live->GetSteeringInput().x) > TurnThreshold)
            FinishTutorial();
    });
    PointAt(wheel);
    RegisterAllBut(&wheel);
}

void ShiftingTutorial::Describe(Fields<ShiftingTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

bool ShiftingTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<DriveVehicleDashboard&>(dashboard).DriverShifter(), "gear lever");
}

void ShiftingTutorial::StartTutorialInternal() {
    Game::Input::DashboardLever& lever = *Dashboard()->DriverShifter();
    // Any switch of the lever ends the lesson, whichever gear it goes to.
    _switch = Listen(lever.OnSwitch, [this] { FinishTutorial(); });
    PointAt(lever);
    RegisterAllBut(&lever);
    ReleaseWheel();
}

void StopTutorial::Describe(Fields<StopTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

bool StopTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<DriveVehicleDashboard&>(dashboard).DriverSteering(), "steering wheel");
}

// Ends once two things have happened, in either order: the wheel has been let go and the lesson
// has been up for MinShowTime. Meanwhile the clock slows towards zero.
void StopTutorial::StartTutorialInternal() {
    Game::Input::DashboardSteering& wheel = *Dashboard()->DriverSteering();
    _release = Listen(wheel.OnPressToSteering, [this](bool pressed) {
        // Only a release counts here; a new press does not take back an earlier release.
        if (pressed) return;
        _released = true;
        TryFinish();
    });
    EnableOverdraw(wheel.TutorialRenders());
    // Placed through the grandparent, so the bubble does not swing with a wheel that is turned
    // when the lesson starts. The hand below has a fixed place on the screen.
    TryShowBubble2(&wheel.TutorialBubblePoint());
    TryShowHand2();
    // The wheel stays usable: letting go of it is the lesson.
    RegisterAllBut(&wheel);
    // Runs on the scaled clock it is slowing, so in real time the slowdown takes longer than
    // SlowDownSeconds.
    TweenTimeScale(0, SlowDownSeconds, false);
    // A wheel that is already free sends no release, and the lesson would wait for one without
    // this.
    if (!wheel.IsPressed().Get()) _released = true;
    // Counted on the unscaled clock, because the scaled one is being brought to a standstill and
    // would hold the timer up.
    _minTime = After(
        MinShowTime,
        [this] {
            _shownLongEnough = true;
            TryFinish();
        },
        Clock::Unscaled);
}

// Called from both sides: with the wheel free from the start the timer ends the lesson, and with
// the timer done first the release does.
void StopTutorial::TryFinish() {
    if (_released && _shownLongEnough) FinishTutorial();
}

void StopTutorial::TweenTimeScale(float to, float seconds, bool unscaled) {
    // Two tweens must not write the time scale at once. The new one starts from the current scale,
    // so a finish halfway through the slowdown, say at 0.4, goes from 0.4 to 1 without a jump.
    _timeTween.Kill();
    World& world = GetWorld();
    _timeTween = Tween(this, world.Time().timeScale, to, seconds, [&world](float scale) { world.SetTimeScale(scale); })
                     .SetEase(Ease::InOutSine)
                     .SetIgnoreTimeScale(unscaled);
}

void StopTutorial::FinishTutorialInternal() {
    // Neither a late release nor the timer has anything left to finish.
    _release.Cancel();
    _minTime.Cancel();
    if (WasCutShort()) {
        // The step or the level is over: nothing may be left slowed, not even for a tenth of a second.
        _timeTween.Kill();
        GetWorld().SetTimeScale(1);
        return;
    }
    // Has to ignore the time scale: on a clock at zero the tween that speeds it up again would
    // never advance.
    TweenTimeScale(1, SpeedUpSeconds, true);
}

void StopTutorial::OnDestroy() {
    DriveTutorial::OnDestroy();
    // The tween that may still be bringing the clock back ends with the lesson, so the scale is
    // set directly.
    _timeTween.Kill();
    GetWorld().SetTimeScale(1);
}

// ---- the sticks

void JoystickTutorial::Describe(Fields<JoystickTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

bool JoystickTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<JoystickDashboard&>(dashboard).Joystick(), "joystick");
}

// Registers no widgets, so nothing on the dashboard is switched off during this lesson.
void JoystickTutorial::StartTutorialInternal() {
    Game::Input::BaseJoystick& stick = *Dashboard()->Joystick();
    _check = EveryFrame([this, watched = Ref<Game::Input::BaseJoystick>(&stick)] {
        if (StickMoved(watched.Get(), JoystickThreshold)) FinishTutorial();
    });
    EnableOverdraw(stick.TutorialRenders());
    TryShowBubble(&stick.TutorialBubblePoint());
    TryShowHand(&stick.TutorialHandPoint());
}

void CraneJoystickTutorial::Describe(Fields<CraneJoystickTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

bool CraneJoystickTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<CraneVehicleDashboard&>(dashboard).Joystick(), "crane stick");
}

void CraneJoystickTutorial::StartTutorialInternal() {
    Game::Input::DashboardJoystick& stick = *Dashboard()->Joystick();
    _check = EveryFrame([this, watched = Ref<Game::Input::DashboardJoystick>(&stick)] {
        if (StickMoved(watched.Get(), CraneJoystickThreshold)) FinishTutorial();
    });
    EnableOverdraw(stick.TutorialRenders());
    TryShowBubble(&stick.TutorialBubblePoint());
    TryShowHand(&stick.TutorialHandPoint());
    // Keeps the crane's button off until the stick has been tried; a dashboard without one is
    // fine, since null is ignored.
    RegisterDashboardItem(Dashboard()->Button());
}

// ---- the crane's button and the crane's job

void CraneButtonTutorial::Describe(Fields<CraneButtonTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
    fields.Optional("downKey", &CraneButtonTutorial::downKey);
    fields.Optional("upKey", &CraneButtonTutorial::upKey);
}

// Picks the text by what the crane is prepared for: Empty gives downKey and WithCargo gives upKey.
// In other cases the key is empty, and the bubble falls back to tutorialKey.
std::string CraneButtonTutorial::BubbleKey() const {
    const VehicleInfo* vehicle = Vehicle();
    if (!vehicle) return {};
    PreparedCraneState state = PreparedCraneState::None;
    // Each of these vehicle types has its own controller class, so the type decides which one to
    // ask. If it is not found, the state stays None.
    switch (vehicle->Type()) {
        case VehicleType::CarCrane:
            if (auto* crane = ControllerOf<Game::CraneSystem::CarCraneController>(vehicle))
                state = crane->PreparedState();
            break;
        case VehicleType::LogTrailer:
            if (auto* crane = ControllerOf<Game::CraneSystem::CraneVehicleController>(vehicle))
                state = crane->PreparedState();
            break;
        case VehicleType::TowTruck:
            if (auto* crane = ControllerOf<Game::Vehicle::TowTruckVehicleController>(vehicle))
                state = crane->PreparedState();
            break;
        default: break;
    }
    switch (state) {
        case PreparedCraneState::Empty: return downKey;
        case PreparedCraneState::WithCargo: return upKey;
        default: return {};
    }
}

bool CraneButtonTutorial::CanStart(VehicleInfo&, BaseVehicleDashboard& dashboard) {
    return HasWidget(static_cast<CraneVehicleDashboard&>(dashboard).Button(), "crane button");
}

void CraneButtonTutorial::StartTutorialInternal() {
    BaseDashboardButton& button = *Dashboard()->Button();
    // Ends when the button goes down, without waiting for its release.
    _down = Listen(button.OnDown, [this](BaseDashboardButton&) { FinishTutorial(); });
    EnableOverdraw(button.TutorialRenders());
    // The state is read once, here; the text does not follow a later change.
    TryShowBubble(&button.TutorialBubblePoint(), BubbleKey());
    TryShowHand(&button.TutorialHandPoint());
    RegisterDashboardItem(Dashboard()->Joystick());
}

void CraneDashboardTutorial::Describe(Fields<CraneDashboardTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

// Looked up anew at each use, as the vehicle or its variant may have gone since the start.
ICraneController* CraneDashboardTutorial::Crane() const {
    return ControllerOf<ICraneController>(Vehicle());
}

bool CraneDashboardTutorial::CanStart(VehicleInfo& vehicle, BaseVehicleDashboard&) {
    // Asks the vehicle passed in, because Vehicle() is set only after this check has succeeded.
    if (ControllerOf<ICraneController>(&vehicle)) return true;
    Log::Warning("{}: the vehicle has no crane; the tutorial is skipped", Host().Path());
    return false;
}

// Runs two lessons in turn: the stick first, then the button once the crane reports the correct
// position.
void CraneDashboardTutorial::StartTutorialInternal() {
    ICraneController* crane = Crane();
    // Listened to before the stick lesson starts, so that a report during that start is not
    // missed.
    _correct = Listen(crane->OnCorrectPosition(), [this] {
        // One report is enough; reaching the position again must not start a second button lesson.
        _correct.Cancel();
        // Stops the crane where it is, so it does not leave the correct position while the button
        // is being taught.
        if (ICraneController* live = Crane()) live->FreezeMovement();
        TutorialManager::Instance().TryStartTutorial(TutorialType::CraneButton, Host());
    });
    TutorialManager::Instance().TryStartTutorial(TutorialType::CraneJoystick, Host());
}

// ---- the forklift

BaseDashboardButton* ForkliftButtonTutorial::Button() const {
    const DriveVehicleDashboard* dashboard = Dashboard();
    if (!dashboard) return nullptr;
    // The first button with this lesson's command is taken; empty references are skipped.
    for (const Ref<BaseDashboardButton>& button : dashboard->Buttons()) {
        if (button && button->Command() == Command()) return button.Get();
    }
    return nullptr;
}

bool ForkliftButtonTutorial::CanStart(VehicleInfo& vehicle, BaseVehicleDashboard& dashboard) {
    // Another vehicle's dashboard, named by remote data, has neither the button nor the fork.
    if (!ControllerOf<Game::Vehicle::ForkliftVehicleController>(&vehicle)) {
        Log::Warning("{}: the vehicle has no fork; the tutorial is skipped", Host().Path());
        return false;
    }
    // Searches the dashboard passed in rather than calling Button(), which finds nothing until the
    // lesson has started.
    for (const Ref<BaseDashboardButton>& button : static_cast<DriveVehicleDashboard&>(dashboard).Buttons()) {
        if (button && button->Command() == Command()) return HasWidget(button.Get(), Command());
    }
    // The null makes HasWidget log the missing button under its command and refuse the lesson.
    return HasWidget(nullptr, Command());
}

void ForkliftButtonTutorial::StartOnButton() {
    BaseDashboardButton& button = *Button();
    // The press goes to Pressed() rather than straight to the finish. Cancelling first keeps a
    // second press from running it again.
    _down = Listen(button.OnDown, [this](BaseDashboardButton&) {
        _down.Cancel();
        Pressed();
    });
    PointAt(button);
    RegisterAllBut(&button);
    ReleaseWheel();
}

void ForkliftButtonUpTutorial::Describe(Fields<ForkliftButtonUpTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

void ForkliftButtonUpTutorial::StartTutorialInternal() {
    StartOnButton();
    // The vehicle stands still while this lesson runs; FinishTutorialInternal releases it, also
    // when the lesson is cut short.
    if (Game::Vehicle::VehicleVariant* skin = Vehicle() ? Vehicle()->CurrentVehicleVariant() : nullptr) skin->Freeze();
}

void ForkliftButtonUpTutorial::FinishTutorialInternal() {
    ForkliftButtonTutorial::FinishTutorialInternal();
    if (Game::Vehicle::VehicleVariant* skin = Vehicle() ? Vehicle()->CurrentVehicleVariant() : nullptr)
        skin->UnFreeze();
}

void ForkliftButtonDownTutorial::Describe(Fields<ForkliftButtonDownTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

void ForkliftDashboardTutorial::Describe(Fields<ForkliftDashboardTutorial>& fields) {
    fields.Inherit<DashboardTutorialBase>();
}

Game::Vehicle::ForkliftVehicleController* ForkliftDashboardTutorial::Forklift() const {
    return ControllerOf<Game::Vehicle::ForkliftVehicleController>(Vehicle());
}

bool ForkliftDashboardTutorial::CanStart(VehicleInfo& vehicle, BaseVehicleDashboard&) {
    if (ControllerOf<Game::Vehicle::ForkliftVehicleController>(&vehicle)) return true;
    Log::Warning("{}: the vehicle has no fork; the tutorial is skipped", Host().Path());
    return false;
}

// _frozen records what this container itself has done, so a repeated call changes nothing. After a
// drop has released the vehicle, the finish does not release it again, and one that never froze it
// leaves it alone.
void ForkliftDashboardTutorial::SetFrozen(bool frozen) {
    Game::Vehicle::VehicleVariant* skin = Vehicle() ? Vehicle()->CurrentVehicleVariant() : nullptr;
    if (!skin || _frozen == frozen) return;
    _frozen = frozen;
    skin->SetFrozen(frozen);
}

// Follows the job in three stages: cargo can be taken, which starts the up lesson; cargo can be
// dropped, which freezes the vehicle and starts the down lesson; cargo is dropped, which releases
// it.
void ForkliftDashboardTutorial::StartTutorialInternal() {
    Game::Vehicle::ForkliftVehicleController& fork = *Forklift();
    _watch = Listen(fork.OnCanTakeCargo(), [this] {
        Game::Vehicle::ForkliftVehicleController* live = Forklift();
        if (!live) return _watch.Cancel();
        // One subscription serves all stages: each replaces the one before. The next stage is
        // hooked up before the lesson starts, so a signal during that start is not lost.
        _watch = Listen(live->OnCanDropCargo(), [this] {
            Game::Vehicle::ForkliftVehicleController* atSlot = Forklift();
            if (!atSlot) return _watch.Cancel();
            _watch = Listen(atSlot->OnCargoDropped(), [this] {
                _watch.Cancel();
                SetFrozen(false);
            });
            // Comes after the drop listener is in place, because that listener is what lets the
            // vehicle go again in the normal course.
            SetFrozen(true);
            TutorialManager::Instance().TryStartTutorial(TutorialType::ForkliftDown, Host());
        });
        TutorialManager::Instance().TryStartTutorial(TutorialType::ForkliftUp, Host());
    });
}

void ForkliftDashboardTutorial::FinishTutorialInternal() {
    // Only a lost dashboard finishes a container: let the vehicle go.
    _watch.Cancel();
    // Needed when the dashboard goes between the freeze and the drop, since the drop listener has
    // just been cancelled.
    SetFrozen(false);
}

}  // namespace TutorialSystem
