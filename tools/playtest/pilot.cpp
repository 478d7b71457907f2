#include "pilot.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <utility>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dynamic_joystick.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"
#include "publisher/advert_card.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::CargoSystem::CargoContainer;
using Game::CargoSystem::CargoItem;
using Game::CargoSystem::CargoState;
using Game::Input::BaseVehicleDashboard;
using Game::Input::CraneVehicleDashboard;
using Game::Input::DriveVehicleDashboard;
using Game::Scenario::ScenarioState;

constexpr int WheelFinger = 1;
constexpr int TapFinger = 2;
/// Frames a tapping finger stays down.
constexpr int TapLength = 3;
/// Where the finger holds the wheel, as a share of the wheel's radius.
constexpr float GripRadius = 0.8f;
/// Deceleration the pilot counts on once it lets go, m/s²: the brakes do better, so it stops short and creeps.
constexpr float Braking = 2.2f;
/// Speeds below this count as standing, m/s.
constexpr float Standing = 0.25f;
/// Held to drive this long without getting ProgressMetres further, the vehicle is wedged, s of game time.
constexpr double WedgedSeconds = 3;
constexpr float ProgressMetres = 0.5f;
/// A back-out ends this far from where the vehicle was wedged, or after this long, m and s of game time.
constexpr float BackOutMetres = 3.5f;
constexpr double BackOutSeconds = 4;
/// Backing out goes no faster than this, m/s.
constexpr float BackOutSpeed = 2;
/// Back-outs without finishing a leg after which the pilot restarts the level.
constexpr int BackOutsBeforeRestart = 3;
/// A step that takes longer than this is not going to work out: the pilot restarts, s of game time.
constexpr double GiveUpSeconds = 120;
/// The crane's hook counts as over its goal within this, m on the ground.
constexpr float OverGoalMetres = 0.3f;
/// Further than this the stick is pushed all the way; nearer, less and less, down to MinLean, m.
constexpr float FullLeanMetres = 3;
constexpr float MinLean = 0.12f;
/// Once over its goal the hook is given this long to stop swinging before the button is tapped, s of game time.
constexpr double SettleSeconds = 0.4;

Vec2 Ground(const Vec3& v) {
    return {v.x, v.z};
}

/// Signed degrees from `heading` to `to`, positive towards `right`.
float BearingDegrees(Vec2 heading, Vec2 right, Vec2 to) {
    return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, heading)));
}

/// The point to aim at first, searching from point `from`: the end of the path's segment nearest to `at`, or the
/// path's first point while the vehicle is still short of it. Never a point behind the vehicle along the path.
int NearestPointAhead(const std::vector<Vec2>& path, Vec2 at, int from) {
    if (path.size() < 2) return 0;
    int nearest = static_cast<int>(path.size()) - 1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i + 1 < path.size(); ++i) {
        const Vec2 start = path[i];
        const Vec2 along = path[i + 1] - start;
        const float share = Clamp(glm::dot(at - start, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
        const float distance = glm::distance(at, start + along * share);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i == 0 && share <= 0 ? 0 : static_cast<int>(i) + 1;
        }
    }
    return nearest;
}

/// The publisher's card over the game, if one is up: the SDK shows it under its own persistent root.
Publisher::AdvertCard* ShownAdvertCard(World& world) {
    for (SceneObject* root : world.PersistentScene().Roots()) {
        if (root->Name() != "Publisher" || !root->IsActive()) continue;
        if (auto* card = root->FindInChildren<Publisher::AdvertCard>()) return card;
    }
    return nullptr;
}

/// The button a player presses to go on from a screen; none for the HUD.
const char* OnwardButton(ScreenSystem::ScreenType type) {
    using ScreenSystem::ScreenType;
    switch (type) {
        case ScreenType::WinMission: return "Next";
        case ScreenType::LoseMission: return "Retry";
        case ScreenType::UnlockVehicle: return "Claim";
        case ScreenType::Message:
        case ScreenType::Settings: return "Close";
        default: return nullptr;
    }
}

const char* ScreenName(ScreenSystem::ScreenType type) {
    using ScreenSystem::ScreenType;
    switch (type) {
        case ScreenType::WinMission: return "win";
        case ScreenType::LoseMission: return "lose";
        case ScreenType::UnlockVehicle: return "unlock";
        case ScreenType::Message: return "message";
        case ScreenType::Settings: return "settings";
        default: return "screen";
    }
}

/// A person reads a screen before pressing on, s of game time.
constexpr double ReadingSeconds = 1.5;

}  // namespace

/// Whether a player sees the zone lit: its marker shows, or, for a zone without one, it takes drops.
bool IsLit(const Game::CargoSystem::CargoContainer& zone) {
    if (zone.visualFX) return zone.visualFX->Host().IsActive();
    return zone.containerArea && zone.containerArea->IsEnabled();
}

void Pilot::LetGo() {
    if (_holding) _session.TouchUp(WheelFinger, _fingerAt);
    _holding = false;
    ReleaseCommand();
}

void Pilot::Act() {
    if (_tapFrames > 0 && --_tapFrames == 0) _session.TouchUp(TapFinger, _tapAt);

    if (CloseAdvert()) return;
    if (PlayGarage()) return;
    if (PlayCapsules()) return;
    if (PlayScreens()) return;

    auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
    Core::LevelSystem::Level* level = levels ? levels->CurrentLevel().Get().Get() : nullptr;
    if (!level || level->IsFinished() || !level->ScenarioController()) return LetGo();
    if (level != _level.Get()) {
        _level = level;
        const std::string& way = _astrayWay.empty() ? _losingWay : _astrayWay;
        _route = _routes.Find(level->Id(), way);
        _seats.clear();
        _people.clear();
        _trafficLookedOver = false;
        _peopleMovedAt = -1;
        _astray = !_astrayWay.empty();
        _step = -1;
        if (!_route) _trouble = fmt::format("no route for level {} {}", level->Id(), way);
        _losingWay.clear();
        _astrayWay.clear();
    }
    Game::Scenario::ScenarioController& scenario = *level->ScenarioController();
    if (scenario.State().Get() != ScenarioState::StartHandler) return LetGo();
    if (TryOpenGarage()) return;
    const auto* info = scenario.CurrentScenarioInfo();
    const int step = info ? static_cast<int>(info - scenario.ScenarioInfos().data()) : -1;
    if (step != _step) {
        _stepPictured = false;
        _stepShownAt = -1;
        _stepShots = 0;
        _step = step;
        _leg = 0;
        _pathIndex.reset();
        _legStarted = _stepStarted = _session.GetWorld().Time().time;
        _backingOut = false;
        _backOuts = 0;
        _craneLookedOver = false;
        _overGoalSince = -1;
        _fires.clear();
    }

    Game::Vehicle::VehicleInfo* vehicle = scenario.CurrentVehicle().Get().Get();
    Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    if (vehicle) CheckEquippedSkin(*vehicle);
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    BaseVehicleDashboard* dashboard = dashboards ? dashboards->CurrentDashboard().Get().Get() : nullptr;
    if (_trace && _session.FrameCount() % 60 == 0) Trace(dashboard, skin);
    if (!dashboard || !dashboard->IsShown().Get()) return LetGo();
    // A picture of the step once its dashboard has come up and the camera has settled.
    const double now = _session.GetWorld().Time().unscaledTime;
    if (_stepShownAt < 0) _stepShownAt = now;
    if (!_stepPictured && now - _stepShownAt >= ReadingSeconds) {
        _stepPictured = true;
        _session.Shot(fmt::format("level{:02}_step{}", level->Id(), step + 1));
    }
    if (_stepPictured && _shotEvery > 0 && now - _stepShownAt >= ReadingSeconds + _shotEvery * (_stepShots + 1)) {
        ++_stepShots;
        _session.Shot(fmt::format("level{:02}_step{}_{:02}", level->Id(), step + 1, _stepShots));
    }
    if (FollowLesson(*dashboard)) return;
    if (auto* crane = dynamic_cast<CraneVehicleDashboard*>(dashboard)) return WorkCrane(*crane, *vehicle);
    if (auto* aim = dynamic_cast<Game::Input::JoystickDashboard*>(dashboard)) return AimWater(*aim, *vehicle);
    if (auto* drive = dynamic_cast<DriveVehicleDashboard*>(dashboard)) return Drive(*drive, *vehicle);
    LetGo();
}

void Pilot::Drive(DriveVehicleDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle) {
    const auto steps = _route ? static_cast<int>(_route->size()) : 0;
    if (_astray && _step >= 0 && (_step >= steps || _leg >= (*_route)[static_cast<size_t>(_step)].size()))
        return ComeBackFromAstray();
    if (!_route || _step < 0 || _step >= steps) return LetGo();
    const std::vector<RouteLeg>& legs = (*_route)[static_cast<size_t>(_step)];
    // Past its last leg the pilot waits for the step to see what it has done.
    if (_leg >= legs.size()) return LetGo();
    if (_session.GetWorld().Time().time - _stepStarted > GiveUpSeconds && Restart()) return;
    if (PassengersOnTheMove(vehicle)) return LetGo();
    const RouteLeg& leg = legs[_leg];
    switch (leg.kind) {
        case RouteLeg::Kind::Drive: return DriveLeg(leg, dashboard, vehicle);
        case RouteLeg::Kind::Press: return PressCommand(leg, dashboard);
        case RouteLeg::Kind::Crane: return LetGo();  // played once the crane dashboard is up
        case RouteLeg::Kind::Hold: return HoldCommand(leg, dashboard, vehicle);
        case RouteLeg::Kind::Aim: return LetGo();  // played once the joystick dashboard is up
        case RouteLeg::Kind::Wait:
            LetGo();
            if (_session.GetWorld().Time().time - _legStarted >= leg.seconds && TrafficHasPassed(leg)) NextLeg();
            return;
    }
}

void Pilot::NextLeg() {
    ++_leg;
    _pathIndex.reset();
    _trafficSeenNear = false;
    _legStarted = _session.GetWorld().Time().time;
    _backingOut = false;
    _backOuts = 0;
}

void Pilot::ComeBackFromAstray() {
    _astray = false;
    _route = _level ? _routes.Find(_level->Id()) : nullptr;
    if (!_route) _trouble = fmt::format("no route for level {}", _level ? _level->Id() : 0);
    _leg = 0;
    _pathIndex.reset();
    _legStarted = _session.GetWorld().Time().time;
}

void Pilot::DriveLeg(const RouteLeg& leg, DriveVehicleDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle) {
    Body* body = vehicle.CurrentVehicleVariant()->VehicleRigidbody();
    if (!body) return LetGo();
    const SceneObject& car = body->Host();
    const Vec2 at = Ground(car.Position());
    const Vec2 forward = glm::normalize(Ground(car.Forward()));
    const Vec2 right = glm::normalize(Ground(car.Right()));
    const float speed = glm::dot(Ground(body->Velocity()), forward);  // signed, m/s
    const double now = _session.GetWorld().Time().time;

    // Skip the points already reached, then look ahead along the rest.
    const std::vector<Vec2>& path = leg.path;
    const int last = static_cast<int>(path.size()) - 1;
    if (!_pathIndex) _pathIndex = NearestPointAhead(path, at, 0);
    int& next = *_pathIndex;
    const float lookahead = std::max(3.5f, std::abs(speed) + 2.5f);
    while (next < last && glm::distance(at, path[static_cast<size_t>(next)]) < lookahead) ++next;
    float remaining = glm::distance(at, path[static_cast<size_t>(next)]);
    for (int i = next; i < last; ++i)
        remaining += glm::distance(path[static_cast<size_t>(i)], path[static_cast<size_t>(i) + 1]);

    const Vec2 heading = forward * static_cast<float>(leg.gear);
    const Vec2 headingRight = right * static_cast<float>(leg.gear);
    const Vec2 end = path.back();
    const bool passedEnd = glm::dot(end - at, heading) < 0 && next == last;

    Vec2 target = path[static_cast<size_t>(next)];
    if (next == last && glm::distance(at, target) < lookahead && last > 0) {
        // Near the end, aim beyond it along the last segment, so the vehicle arrives straight.
        const Vec2 along = glm::normalize(end - path[static_cast<size_t>(last) - 1]);
        target = end + along * (lookahead - glm::distance(at, end));
    }
    const float bearing = BearingDegrees(heading, headingRight, target - at);
    if (_backingOut) return BackOut(leg, dashboard, at, std::abs(speed), bearing);

    if (!ShiftTo(leg.gear, dashboard)) return;
    if (leg.untilGreen && FootprintShowsGreen(vehicle)) {
        LetGo();
        if (std::abs(speed) < Standing) NextLeg();
        return;
    }
    if (leg.seconds > 0 && now - _legStarted > leg.seconds) {
        if (leg.stop) LetGo();
        return NextLeg();
    }
    if (leg.stop ? (remaining < 0.7f || passedEnd) && std::abs(speed) < Standing : remaining < 2 || passedEnd) {
        if (leg.stop) LetGo();
        return NextLeg();
    }

    // Turning the wheel right turns a reversing vehicle's tail the other way.
    const float steering = Clamp(bearing / 25.0f, -1.0f, 1.0f) * static_cast<float>(leg.gear);
    float allowed = leg.speed;
    if (leg.stop) allowed = std::min(allowed, std::sqrt(2 * Braking * std::max(remaining - 0.3f, 0.0f)) + 0.4f);
    if (TrafficAhead(leg, at, heading)) allowed = 0;
    const float moving = std::abs(speed);
    const bool hold = !passedEnd && (moving < allowed - 0.3f || (_holding && moving < allowed));
    if (!IsWedged(at, hold)) return Steer(hold, steering, dashboard);

    LetGo();
    if (++_backOuts > BackOutsBeforeRestart && Restart()) return;
    _backingOut = true;
    _backOutFrom = at;
    _backOutStarted = now;
}

void Pilot::WorkCrane(CraneVehicleDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle) {
    if (_session.GetWorld().Time().time - _stepStarted > GiveUpSeconds && Restart()) return;
    if (!_craneLookedOver) LookOverCraneStep(vehicle);
    // While the crane works the button stays locked: hands off until it is free again.
    const Game::Input::BaseDashboardButton* button = dashboard.Button();
    if (_tapFrames > 0 || dashboard.IsLocked() || !button || !button->AvailableInput()) {
        _overGoalSince = -1;
        return LetGo();
    }
    const Game::CraneSystem::CraneProjector* footprint = _footprint.Get();
    const SceneObject* from = footprint ? footprint->Projector() : nullptr;
    const Camera* camera = _level ? _level->LevelCamera() : nullptr;
    if (!from || !camera) return LetGo();
    const Vec3 hook = from->Position();
    const std::optional<Vec3> goal = CraneGoal(hook);
    if (!goal) return LetGo();

    const float distance = glm::distance(Ground(hook), Ground(*goal));
    const double now = _session.GetWorld().Time().time;
    if (distance > OverGoalMetres) {
        _overGoalSince = -1;
        // Towards the goal as the screen shows it, from the ground under the hook, where the footprint is.
        const Vec3 under = camera->WorldToScreenPoint(Vec3(hook.x, goal->y, hook.z));
        const Vec3 there = camera->WorldToScreenPoint(*goal);
        Vec2 towards = Vec2(there.x - under.x, under.y - there.y);  // screen y runs down
        if (glm::length(towards) < 1e-3f) return LetGo();
        towards = glm::normalize(towards) * Clamp(distance / FullLeanMetres, MinLean, 1.0f);
        return LeanStick(dashboard, towards);
    }
    // Over it: let the hook settle, and press once the footprint shows green.
    LetGo();
    if (_overGoalSince < 0) _overGoalSince = now;
    if (now - _overGoalSince < SettleSeconds) return;
    if (footprint->CurrentState() != Game::CraneSystem::ProjectorState::Correct) return;
    if (const std::optional<Vec2> at = OnDashboard(dashboard, button->Host())) Tap(*at);
    _overGoalSince = -1;
}

void Pilot::LookOverCraneStep(const Game::Vehicle::VehicleInfo& vehicle) {
    _craneLookedOver = true;
    _cargo.clear();
    _zones.clear();
    const SceneObject* skin = vehicle.CurrentVehicleVariant() ? &vehicle.CurrentVehicleVariant()->Host() : nullptr;
    _footprint = skin ? skin->FindInChildren<Game::CraneSystem::CraneProjector>(true) : nullptr;
    // The level's place stands beside the level's own object, in its scene; the vehicle may carry zones of its own.
    std::vector<const SceneObject*> roots;
    if (const Scene* scene = _level ? _level->Host().GetScene() : nullptr)
        roots.assign(scene->Roots().begin(), scene->Roots().end());
    if (skin) roots.push_back(skin);
    for (const SceneObject* root : roots) {
        for (CargoItem* item : root->FindAllInChildren<CargoItem>(true))
            if (std::ranges::find(_cargo, item, &Ref<CargoItem>::Get) == _cargo.end()) _cargo.emplace_back(item);
        for (CargoContainer* zone : root->FindAllInChildren<CargoContainer>(true))
            if (std::ranges::find(_zones, zone, &Ref<CargoContainer>::Get) == _zones.end()) _zones.emplace_back(zone);
    }
    _craneSkin = const_cast<SceneObject*>(skin);
    LookOverTowCars(roots);
}

std::optional<Vec3> Pilot::CraneGoal(const Vec3& hook) const {
    if (!_towCars.empty()) return TowGoal(hook);
    const bool carrying = std::ranges::any_of(_cargo, [](const Ref<CargoItem>& item) {
        return item && item->CurrentState().Get() == CargoState::Transportation;
    });
    std::optional<Vec3> goal;
    const auto consider = [&](const Vec3& at) {
        if (!goal || glm::distance(Ground(at), Ground(hook)) < glm::distance(Ground(*goal), Ground(hook))) goal = at;
    };
    if (carrying) {
        for (const Ref<CargoContainer>& zone : _zones)
            if (zone && IsLit(*zone)) consider(zone->Host().Position());
    } else {
        for (const Ref<CargoItem>& item : _cargo)
            if (item && item->CurrentState().Get() == CargoState::Available) consider(item->Host().Position());
    }
    return goal;
}

void Pilot::LeanStick(CraneVehicleDashboard& dashboard, Vec2 lean) {
    const Game::Input::DashboardJoystick* stick = dashboard.Joystick();
    const std::optional<Vec2> centre = stick ? OnDashboard(dashboard, stick->Host()) : std::nullopt;
    if (!centre) return LetGo();
    if (!_holding) {
        // The on-screen stick centres where the finger goes down; the lean comes from the next frames' moves.
        _stickPressedAt = _fingerAt = *centre;
        _session.TouchDown(WheelFinger, _fingerAt);
        _holding = true;
        return;
    }
    const DynamicJoystick* onScreen = stick->uiJoystick.Get();
    const float radius =
        (onScreen ? onScreen->radius : 100) * _session.ScreenSize().x / DynamicJoystick::ReferenceWidth;
    _fingerAt = _stickPressedAt + Vec2(lean.x, -lean.y) * radius;
    _session.TouchMove(WheelFinger, _fingerAt);
}

std::optional<Vec2> Pilot::OnDashboard(const BaseVehicleDashboard& dashboard, const SceneObject& widget) const {
    const Camera* camera = dashboard.Host().FindInChildren<Camera>();
    if (!camera) return std::nullopt;
    return Vec2(camera->WorldToScreenPoint(widget.Position()));
}

bool Pilot::IsWedged(Vec2 at, bool driving) {
    const double now = _session.GetWorld().Time().time;
    // Only time spent holding the wheel counts: letting go, braking or shifting starts the watch again.
    if (!driving || !_holding || glm::distance(at, _progressAt) > ProgressMetres) {
        _progressAt = at;
        _progressSince = now;
        return false;
    }
    return now - _progressSince > WedgedSeconds;
}

void Pilot::BackOut(const RouteLeg& leg, DriveVehicleDashboard& dashboard, Vec2 at, float moving, float bearing) {
    const int gear = -leg.gear;
    if (!ShiftTo(gear, dashboard)) return;
    const double now = _session.GetWorld().Time().time;
    if (glm::distance(at, _backOutFrom) > BackOutMetres || now - _backOutStarted > BackOutSeconds) {
        // Try again from here, towards the nearest point ahead.
        LetGo();
        _backingOut = false;
        _pathIndex = NearestPointAhead(leg.path, at, std::max(*_pathIndex - 1, 0));
        _progressAt = at;
        _progressSince = now;
        return;
    }
    // Backing, the same turn of the wheel swings the vehicle the other way.
    const float steering = Clamp(bearing / 25.0f, -1.0f, 1.0f) * static_cast<float>(gear);
    Steer(moving < BackOutSpeed, steering, dashboard);
}

bool Pilot::Restart() {
    if (!_level || _restarted == _level || _tapFrames > 0) return _restarted == _level;
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return false;
    for (ScreenSystem::Screen* screen : screens->ActiveScreens()) {
        auto* hud = dynamic_cast<ScreenSystem::GameScreen*>(screen);
        ScreenSystem::AnimatedButton* restart = hud ? hud->restartButton.Get() : nullptr;
        const Button* button = restart ? restart->button.Get() : nullptr;
        if (!button || !restart->IsShown() || !button->IsInteractable()) continue;
        LetGo();
        TapButton(*button);
        _restarted = _level;
        return true;
    }
    return false;
}

bool Pilot::ShiftTo(int gear, DriveVehicleDashboard& dashboard) {
    Game::Input::DashboardLever* lever = dashboard.DriverShifter();
    const int state = lever ? static_cast<int>(lever->LeverValue()) : 1;
    if (state == gear) return true;
    LetGo();
    if (!lever || _tapFrames > 0) return false;
    const auto* camera =
        dashboard.DriverSteering() ? dashboard.DriverSteering()->steeringDashboardCamera.Get() : nullptr;
    if (!camera) return false;
    const Vec3 knob = camera->WorldToScreenPoint(lever->Host().Position());
    Tap(Vec2(knob));
    return false;
}

void Pilot::PressCommand(const RouteLeg& leg, DriveVehicleDashboard& dashboard) {
    LetGo();
    if (_tapFrames > 0) return;
    const auto* camera =
        dashboard.DriverSteering() ? dashboard.DriverSteering()->steeringDashboardCamera.Get() : nullptr;
    for (const auto& button : dashboard.Buttons()) {
        if (!button || button->Command() != leg.command || !camera) continue;
        Tap(Vec2(camera->WorldToScreenPoint(button->Host().Position())));
        return NextLeg();
    }
    _trouble = fmt::format("the dashboard has no \"{}\" button", leg.command);
    NextLeg();
}

void Pilot::Steer(bool hold, float steering, DriveVehicleDashboard& dashboard) {
    if (!hold) return LetGo();
    const std::optional<Wheel> wheel = WheelOnScreen(dashboard);
    if (!wheel) return LetGo();
    const auto place = [&] {
        const float radians = glm::radians(_fingerAngle);
        return wheel->centre + wheel->radius * GripRadius * Vec2(std::sin(radians), -std::cos(radians));
    };
    if (!_holding) {
        _fingerAngle = 0;
        _fingerAt = place();
        _session.TouchDown(WheelFinger, _fingerAt);
        _holding = true;
        return;
    }
    const float shown = dashboard.DriverSteering()->GetSteeringInput().x;
    _fingerAngle += Clamp((steering - shown) * 60.0f, -20.0f, 20.0f);
    _fingerAt = place();
    _session.TouchMove(WheelFinger, _fingerAt);
}

std::optional<Pilot::Wheel> Pilot::WheelOnScreen(DriveVehicleDashboard& dashboard) const {
    Game::Input::DashboardSteering* steering = dashboard.DriverSteering();
    const Camera* camera = steering ? steering->steeringDashboardCamera.Get() : nullptr;
    if (!camera) return std::nullopt;
    const SceneObject& root = steering->steeringRoot ? *steering->steeringRoot : steering->Host();
    const Vec3 centre = camera->WorldToScreenPoint(root.Position());
    const Vec3 rim = camera->WorldToScreenPoint(root.Position() + root.Up() * steering->steeringColliderRadius);
    Wheel wheel;
    wheel.centre = Vec2(centre);
    wheel.radius = glm::distance(Vec2(centre), Vec2(rim));
    return wheel;
}

bool Pilot::CloseAdvert() {
    Publisher::AdvertCard* card = ShownAdvertCard(_session.GetWorld());
    if (!card) return false;
    LetGo();
    Button* close = card->closeButton ? card->closeButton.Get() : card->Host().FindInChildren<Button>();
    if (close && close->Host().IsActive() && close->IsInteractable()) TapButton(*close);
    return true;
}

bool Pilot::PlayScreens() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return false;
    const double now = _session.GetWorld().Time().unscaledTime;
    const std::vector<ScreenSystem::Screen*> open = screens->ActiveScreens();
    std::erase_if(_seenScreens, [&](const SeenScreen& seen) {
        return std::find(open.begin(), open.end(), seen.screen.Get()) == open.end();
    });
    // The screen on top is the one a person deals with.
    for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
        const char* onward = OnwardButton((*screen)->Type());
        if (!onward) continue;
        LetGo();
        auto seen = std::find_if(_seenScreens.begin(), _seenScreens.end(),
                                 [&](const SeenScreen& each) { return each.screen.Get() == *screen; });
        if (seen == _seenScreens.end()) {
            _seenScreens.push_back({*screen, now, false});
            return true;
        }
        if (now - seen->since < ReadingSeconds) return true;
        if (!seen->pictured) {
            seen->pictured = true;
            const int level = _level ? _level->Id() : 0;
            _session.Shot(fmt::format("level{:02}_{}", level, ScreenName((*screen)->Type())));
        }
        for (Button* button : (*screen)->Host().FindAllInChildren<Button>()) {
            if (button->Host().Name() != onward || !button->IsInteractable()) continue;
            TapButton(*button);
            break;
        }
        return true;
    }
    return false;
}

void Pilot::TapButton(const Button& button) {
    if (_tapFrames > 0) return;
    const UiRect* rect = button.Host().Find<UiRect>();
    const auto at =
        rect ? _session.GetWorld().System<UiSystem>().LocalToScreen(*rect, rect->GetRect().Center()) : std::nullopt;
    if (at) Tap(*at);
}

void Pilot::Tap(Vec2 at) {
    _tapAt = at;
    _tapFrames = TapLength;
    _session.TouchDown(TapFinger, at);
}

void Pilot::Trace(BaseVehicleDashboard* shown, const Game::Vehicle::VehicleVariant* skin) const {
    if (auto* crane = dynamic_cast<CraneVehicleDashboard*>(shown)) {
        const Game::CraneSystem::CraneProjector* footprint = _footprint.Get();
        const SceneObject* hook = footprint ? footprint->Projector() : nullptr;
        const Vec3 at = hook ? hook->Position() : Vec3(0);
        const std::optional<Vec3> goal = hook ? CraneGoal(at) : std::nullopt;
        Vec2 stick{0};
        const bool usable = crane->Joystick() && crane->Joystick()->TryGetInput(stick);
        fmt::print(
            stderr,
            "pilot t={:.1f} step={} crane locked={} held={} stick=({:+.2f}, {:+.2f}){} footprint={} hook=({:.1f}, "
            "{:.1f}) goal={}\n",
            _session.GetWorld().Time().time, _step, crane->IsLocked(), _holding, stick.x, stick.y,
            usable ? "" : " unusable", footprint ? static_cast<int>(footprint->CurrentState()) : -1, at.x, at.z,
            goal ? fmt::format("({:.1f}, {:.1f})", goal->x, goal->z) : "none");
        return;
    }
    auto* dashboard = dynamic_cast<DriveVehicleDashboard*>(shown);
    Game::Input::DashboardSteering* wheel = dashboard ? dashboard->DriverSteering() : nullptr;
    const Vec3 at = skin ? skin->Host().Position() : Vec3(0);
    fmt::print(stderr,
               "pilot t={:.1f} step={} leg={} dashboard={} held={} backing={} backOuts={} wheel={:+.2f} finger={:.0f} "
               "at=({:.1f}, {:.1f})\n",
               _session.GetWorld().Time().time, _step, _leg, dashboard && dashboard->IsShown().Get() ? "shown" : "none",
               wheel && wheel->IsPressed().Get(), _backingOut, _backOuts, wheel ? wheel->GetSteeringInput().x : 0.0f,
               _fingerAngle, at.x, at.z);
}
