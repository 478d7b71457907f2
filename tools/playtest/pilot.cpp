#include "pilot.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "publisher/advert_card.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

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

Vec2 Ground(const Vec3& v) {
    return {v.x, v.z};
}

/// Signed degrees from `heading` to `to`, positive towards `right`.
float BearingDegrees(Vec2 heading, Vec2 right, Vec2 to) {
    return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, heading)));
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

void Pilot::LetGo() {
    if (_holding) _session.TouchUp(WheelFinger, _fingerAt);
    _holding = false;
}

void Pilot::Act() {
    if (_tapFrames > 0 && --_tapFrames == 0) _session.TouchUp(TapFinger, _tapAt);

    if (CloseAdvert()) return;
    if (PlayScreens()) return;

    auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
    Core::LevelSystem::Level* level = levels ? levels->CurrentLevel().Get().Get() : nullptr;
    if (!level || level->IsFinished() || !level->ScenarioController()) return LetGo();
    if (level != _level.Get()) {
        _level = level;
        _route = _routes.Find(level->Id(), _losingWay);
        _step = -1;
        if (!_route) _trouble = fmt::format("no route for level {} {}", level->Id(), _losingWay);
        _losingWay.clear();
    }
    Game::Scenario::ScenarioController& scenario = *level->ScenarioController();
    if (scenario.State().Get() != ScenarioState::StartHandler) return LetGo();
    const auto* info = scenario.CurrentScenarioInfo();
    const int step = info ? static_cast<int>(info - scenario.ScenarioInfos().data()) : -1;
    if (step != _step) {
        _stepPictured = false;
        _stepShownAt = -1;
        _stepShots = 0;
        _step = step;
        _leg = 0;
        _pathIndex = 0;
        _legStarted = _session.GetWorld().Time().time;
    }

    Game::Vehicle::VehicleInfo* vehicle = scenario.CurrentVehicle().Get().Get();
    Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    auto* dashboard =
        dashboards ? dynamic_cast<DriveVehicleDashboard*>(dashboards->CurrentDashboard().Get().Get()) : nullptr;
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
    Drive(*dashboard, *vehicle);
}

void Pilot::Drive(DriveVehicleDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle) {
    if (!_route || _step < 0 || _step >= static_cast<int>(_route->size())) return LetGo();
    const std::vector<RouteLeg>& legs = (*_route)[static_cast<size_t>(_step)];
    // Past its last leg the pilot waits for the step to see what it has done.
    if (_leg >= legs.size()) return LetGo();
    const RouteLeg& leg = legs[_leg];
    switch (leg.kind) {
        case RouteLeg::Kind::Drive: return DriveLeg(leg, dashboard, vehicle);
        case RouteLeg::Kind::Press: return PressCommand(leg, dashboard);
        case RouteLeg::Kind::Wait:
            LetGo();
            if (_session.GetWorld().Time().time - _legStarted >= leg.seconds) NextLeg();
            return;
    }
}

void Pilot::NextLeg() {
    ++_leg;
    _pathIndex = 0;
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

    if (!ShiftTo(leg.gear, dashboard)) return;
    if (leg.seconds > 0 && _session.GetWorld().Time().time - _legStarted > leg.seconds) {
        if (leg.stop) LetGo();
        return NextLeg();
    }

    // Skip the points already reached, then look ahead along the rest.
    const std::vector<Vec2>& path = leg.path;
    const int last = static_cast<int>(path.size()) - 1;
    const float lookahead = std::max(3.5f, std::abs(speed) + 2.5f);
    while (_pathIndex < last && glm::distance(at, path[static_cast<size_t>(_pathIndex)]) < lookahead) ++_pathIndex;
    float remaining = glm::distance(at, path[static_cast<size_t>(_pathIndex)]);
    for (int i = _pathIndex; i < last; ++i)
        remaining += glm::distance(path[static_cast<size_t>(i)], path[static_cast<size_t>(i) + 1]);

    const Vec2 heading = forward * static_cast<float>(leg.gear);
    const Vec2 headingRight = right * static_cast<float>(leg.gear);
    const Vec2 end = path.back();
    const bool passedEnd = glm::dot(end - at, heading) < 0 && _pathIndex == last;

    if (leg.stop ? (remaining < 0.7f || passedEnd) && std::abs(speed) < Standing : remaining < 2 || passedEnd) {
        if (leg.stop) LetGo();
        return NextLeg();
    }

    Vec2 target = path[static_cast<size_t>(_pathIndex)];
    if (_pathIndex == last && glm::distance(at, target) < lookahead && last > 0) {
        // Near the end, aim beyond it along the last segment, so the vehicle arrives straight.
        const Vec2 along = glm::normalize(end - path[static_cast<size_t>(last) - 1]);
        target = end + along * (lookahead - glm::distance(at, end));
    }
    const float bearing = BearingDegrees(heading, headingRight, target - at);
    // Turning the wheel right turns a reversing vehicle's tail the other way.
    const float steering = Clamp(bearing / 25.0f, -1.0f, 1.0f) * static_cast<float>(leg.gear);

    float allowed = leg.speed;
    if (leg.stop) allowed = std::min(allowed, std::sqrt(2 * Braking * std::max(remaining - 0.3f, 0.0f)) + 0.4f);
    const float moving = std::abs(speed);
    const bool hold = !passedEnd && (moving < allowed - 0.3f || (_holding && moving < allowed));
    Steer(hold, steering, dashboard);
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

void Pilot::Trace(DriveVehicleDashboard* dashboard, const Game::Vehicle::VehicleVariant* skin) const {
    Game::Input::DashboardSteering* wheel = dashboard ? dashboard->DriverSteering() : nullptr;
    const Vec3 at = skin ? skin->Host().Position() : Vec3(0);
    fmt::print(stderr,
               "pilot t={:.1f} step={} leg={} dashboard={} held={} wheel={:+.2f} finger={:.0f} at=({:.1f}, {:.1f})\n",
               _session.GetWorld().Time().time, _step, _leg, dashboard && dashboard->IsShown().Get() ? "shown" : "none",
               wheel && wheel->IsPressed().Get(), wheel ? wheel->GetSteeringInput().x : 0.0f, _fingerAngle, at.x, at.z);
}
