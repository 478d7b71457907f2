// The pilot: plays the game as a person does, with fingers on the screen and nothing else. It looks at the world (the
// vehicle's pose and speed, where the dashboard's wheel, lever and buttons are on screen, which screen is open)
// and follows its route for the level being played: it holds the wheel as the accelerator, turns it by moving the
// finger round its centre until the wheel shows the steering it wants, lets go to brake, and taps the lever to
// change direction. Steering is pure pursuit along the leg's path, closed on the wheel's own angle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "route.h"

class Button;
class GameSession;
class World;

namespace Core::LevelSystem {
class Level;
}
namespace ScreenSystem {
class Screen;
}
namespace Game::Input {
class DriveVehicleDashboard;
}
namespace Game::Vehicle {
class VehicleInfo;
class VehicleVariant;
}  // namespace Game::Vehicle

class Pilot {
public:
    Pilot(GameSession& session, const Routes& routes) : _session(session), _routes(routes) {}

    /// One frame's touches; call before the frame runs.
    void Act();
    /// The first level it meets is played the named way to lose it; every later one, and the retry, to win.
    void SetLosingWay(std::string way) { _losingWay = std::move(way); }
    /// Prints what the pilot sees every second of game time.
    void SetTrace(bool trace) { _trace = trace; }
    /// With the pictures on, also pictures each step every `seconds` of game time after its first, to see how the
    /// camera frames the vehicle and its goal along the way; 0 for none.
    void SetShotEvery(double seconds) { _shotEvery = seconds; }
    /// Lets go of everything, as a player who looks away.
    void LetGo();
    /// What went wrong, for the report: a level without a route, a leg that ended nowhere.
    const std::string& Trouble() const { return _trouble; }

private:
    struct Wheel {
        Vec2 centre{0};
        float radius = 0;  // px
    };

    void Drive(Game::Input::DriveVehicleDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle);
    void DriveLeg(const RouteLeg& leg, Game::Input::DriveVehicleDashboard& dashboard,
                  const Game::Vehicle::VehicleInfo& vehicle);
    void PressCommand(const RouteLeg& leg, Game::Input::DriveVehicleDashboard& dashboard);
    bool ShiftTo(int gear, Game::Input::DriveVehicleDashboard& dashboard);
    /// Holds the wheel (or lets it go) and moves the finger towards the steering wanted, in [-1, 1].
    void Steer(bool hold, float steering, Game::Input::DriveVehicleDashboard& dashboard);
    std::optional<Wheel> WheelOnScreen(Game::Input::DriveVehicleDashboard& dashboard) const;
    /// Closes an advert card that covers the game; false when there is none.
    bool CloseAdvert();
    /// Reads the screen on top and presses on from it; false when only the HUD is up.
    bool PlayScreens();
    void TapButton(const Button& button);
    void Tap(Vec2 at);
    void NextLeg();
    void Trace(Game::Input::DriveVehicleDashboard* dashboard, const Game::Vehicle::VehicleVariant* skin) const;

    GameSession& _session;
    const Routes& _routes;
    std::string _trouble;
    std::string _losingWay;
    bool _trace = false;
    double _shotEvery = 0;

    Ref<Core::LevelSystem::Level> _level;
    const LevelRoute* _route = nullptr;
    int _step = -1;
    bool _stepPictured = false;
    double _stepShownAt = -1;  // unscaled s
    int _stepShots = 0;        // pictures of the step taken along the way
    size_t _leg = 0;
    double _legStarted = 0;
    int _pathIndex = 0;

    bool _holding = false;
    float _fingerAngle = 0;  // degrees from the wheel's top, clockwise
    Vec2 _fingerAt{0};
    int _tapFrames = 0;  // a tap finger that is down
    Vec2 _tapAt{0};
    struct SeenScreen {
        Ref<ScreenSystem::Screen> screen;
        double since = 0;  // unscaled s
        bool pictured = false;
    };
    std::vector<SeenScreen> _seenScreens;
};
