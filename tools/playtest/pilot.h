// The pilot: plays the game as a person does, with fingers on the screen and nothing else. It looks at the world (the
// vehicle's pose and speed, where the dashboard's wheel, lever and buttons are on screen, which screen is open)
// and follows its route for the level being played: it holds the wheel as the accelerator, turns it by moving the
// finger round its centre until the wheel shows the steering it wants, lets go to brake, and taps the lever to
// change direction. Steering is pure pursuit along the leg's path, from the nearest point ahead of the vehicle,
// closed on the wheel's own angle.
//
// It drives as a careful player does: held on the wheel for a few seconds without getting anywhere, the vehicle is
// wedged, so the pilot lets go, shifts the other way and backs out, turning towards where it wants to go, and then
// tries again. When backing out has not freed it a few times, or a step drags on far too long, it taps the HUD's
// restart.
//
// A crane step needs no route: with the crane dashboard up, the pilot looks for what a player would go for (with an
// empty hook the nearest outlined load, with one on the hook the zone that is lit for it), drags the stick from its
// centre towards it as the level camera shows it, further the further it is, and lets go over it. Once the
// footprint under the hook turns green it taps the action button, and waits while the button stays locked.
//
// The forklift's fork moves while its button is held: the pilot holds it, watching the fork carriage climb or sink
// on the mast, and lets go once it has moved as far as the route says or has stopped of itself. Driving a pallet to
// its slot, it stops as soon as the footprint under the pallet turns green (pilot_forklift.cpp).
//
// A fire step needs no route either: with the joystick dashboard up, the pilot picks the nearest fire still burning
// and leans the stick the way the water must go to land on it (towards the flames as the level camera shows them,
// and down while it flies well beyond), and lets go once it splashes on them (pilot_fire.cpp).
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "economy/shop/shop_types.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "route.h"
#include "vehicles/model/vehicle_type.h"

class Button;
class GameSession;
class SceneObject;
class World;

namespace Core::LevelSystem {
class Level;
}
namespace ScreenSystem {
class Screen;
}
namespace ShopSystem {
class VehicleCustomizeShopItem;
}
namespace VehicleCustomizationSystem {
class VehicleSkinCell;
}
namespace ScreenSystem::DashboardCustomizationScreen {
class DashboardDecorationCell;
}
namespace Game::CargoSystem {
class CargoContainer;
class CargoItem;
}  // namespace Game::CargoSystem
namespace Game::Vehicle {
class TowItem;
}
namespace CharacterSystem {
class PassengerPlace;
}
namespace Game::Traffic {
class BaseTrafficVehicle;
}

namespace Game::CargoSystem {
class CargoContainer;
}

/// Whether a player sees the zone lit: its marker shows, or, for a zone without one, it takes drops.
bool IsLit(const Game::CargoSystem::CargoContainer& zone);

namespace Game::CraneSystem {
class CraneProjector;
}
namespace Game::Fire {
class FirePlace;
}
namespace Game::Input {
class BaseVehicleDashboard;
class CraneVehicleDashboard;
class DriveVehicleDashboard;
class JoystickDashboard;
}  // namespace Game::Input
namespace Game::Vehicle {
class VehicleInfo;
class VehicleVariant;
}  // namespace Game::Vehicle

namespace Game::Pedestrians {
class Pedestrian;
}  // namespace Game::Pedestrians

class Pilot {
public:
    Pilot(GameSession& session, const Routes& routes) : _session(session), _routes(routes) {}

    /// One frame's touches; call before the frame runs.
    void Act();
    /// The first level it meets is played the named way to lose it; every later one, and the retry, to win.
    void SetLosingWay(std::string way) { _losingWay = std::move(way); }
    /// The first level it meets is driven the named way astray first, and from wherever that leaves the vehicle,
    /// the way to win; a restart or any later level is played to win from the start.
    void SetAstrayWay(std::string way) { _astrayWay = std::move(way); }
    /// Prints what the pilot sees every second of game time.
    void SetTrace(bool trace) { _trace = trace; }
    /// With the pictures on, also pictures each step every `seconds` of game time after its first, to see how the
    /// camera frames the vehicle and its goal along the way; 0 for none.
    void SetShotEvery(double seconds) { _shotEvery = seconds; }
    /// From this seed, watches or declines each offered advert of the capsule machine at random; without one it
    /// declines them all.
    void SetAdvertChoices(uint64_t seed) { _advertChoices.emplace(seed); }
    /// Once a run, visits the vehicle garage and buys a skin of each kind of price (pilot_skins.cpp).
    void SetVisitGarage(bool visit) { _garageWanted = visit; }
    /// Lets go of everything, as a player who looks away.
    void LetGo();
    /// Visits the cockpit's garage at the start of levels until it has put on a decoration bought at each kind of
    /// price; off unless asked for.
    void SetVisitCockpitGarage(bool visit) { _visitCockpit = visit; }
    /// It has put on a decoration bought at each kind of price in the cockpit's garage.
    bool GarageDone() const;
    std::string GarageReport() const;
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
    /// Whether the vehicle, held to drive, has got nowhere for WedgedSeconds; `at` is where it stands.
    bool IsWedged(Vec2 at, bool driving);
    /// Drives the other way for a little, no faster than BackOutSpeed (`moving` is the speed, m/s), turning the
    /// vehicle towards `bearing` (degrees, as DriveLeg measures it).
    void BackOut(const RouteLeg& leg, Game::Input::DriveVehicleDashboard& dashboard, Vec2 at, float moving,
                 float bearing);
    void WorkCrane(Game::Input::CraneVehicleDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle);
    /// The loads and zones of the level and the vehicle, and the vehicle's footprint, once a step.
    void LookOverCraneStep(const Game::Vehicle::VehicleInfo& vehicle);
    /// Where the hook should go on the ground: the nearest outlined load, or with a load on the hook the nearest
    /// zone lit for it; none while there is neither.
    std::optional<Vec3> CraneGoal(const Vec3& hook) const;
    /// The tow truck's lesson (pilot_tow.cpp): the cars it may lift, and where its frame should go.
    void LookOverTowCars(const std::vector<const SceneObject*>& roots);
    std::optional<Vec3> TowGoal(const Vec3& hook) const;
    /// Holds the stick and leans it `lean` (screen right and up, at most 1 long) from where the finger went down.
    void LeanStick(Game::Input::CraneVehicleDashboard& dashboard, Vec2 lean);
    void AimWater(Game::Input::JoystickDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle);
    /// The level's traffic, found once a level (pilot_chase.cpp); whether a car's tail is within the leg's
    /// `keepBack` ahead of the vehicle; and whether a car has come by the wait leg's point and gone.
    const std::vector<Ref<Game::Traffic::BaseTrafficVehicle>>& TrafficInSight();
    bool TrafficAhead(const RouteLeg& leg, Vec2 at, Vec2 heading);
    bool TrafficHasPassed(const RouteLeg& leg);
    /// Whether people near the vehicle are still getting on or off it (pilot_passengers.cpp).
    bool PassengersOnTheMove(const Game::Vehicle::VehicleInfo& vehicle);
    /// Someone on foot on the road ahead, within stopping distance (pilot_pedestrians.cpp).
    bool PeopleInTheWay(const Game::Vehicle::VehicleInfo& vehicle);
    /// Where a dashboard widget is on screen, seen through the dashboard's own camera.
    std::optional<Vec2> OnDashboard(const Game::Input::BaseVehicleDashboard& dashboard,
                                    const SceneObject& widget) const;
    /// Taps the HUD's restart once for this level; false when it is not there to tap.
    bool Restart();
    void PressCommand(const RouteLeg& leg, Game::Input::DriveVehicleDashboard& dashboard);
    /// Holds a dashboard button until the fork has moved the leg's rise, or stands still.
    void HoldCommand(const RouteLeg& leg, Game::Input::DriveVehicleDashboard& dashboard,
                     const Game::Vehicle::VehicleInfo& vehicle);
    void ReleaseCommand();
    /// How high the fork carriage stands on the mast, m; none for a vehicle without one.
    static std::optional<float> ForkHeight(const Game::Vehicle::VehicleInfo& vehicle);
    /// Whether the footprint painted under a pallet on the fork shows green.
    static bool FootprintShowsGreen(const Game::Vehicle::VehicleInfo& vehicle);
    bool ShiftTo(int gear, Game::Input::DriveVehicleDashboard& dashboard);
    /// Holds the wheel (or lets it go) and moves the finger towards the steering wanted, in [-1, 1].
    void Steer(bool hold, float steering, Game::Input::DriveVehicleDashboard& dashboard);
    std::optional<Wheel> WheelOnScreen(Game::Input::DriveVehicleDashboard& dashboard) const;
    /// Does what a lesson's bubble says, where the pilot's own play would not (pilot_tutorials.cpp); false while no
    /// bubble is up or the pilot's own play does it.
    bool FollowLesson(Game::Input::BaseVehicleDashboard& dashboard);
    /// Closes an advert card that covers the game; false when there is none.
    bool CloseAdvert();
    /// Reads the screen on top and presses on from it; false when only the HUD is up.
    bool PlayScreens();
    /// The capsule machine's page: choose a capsule, claim what is free, then watch or decline (pilot_capsules.cpp).
    bool PlayCapsules();
    bool WatchAdvert();
    /// Taps the HUD's vehicle garage button once a run, waiting a moment for it at a level's start.
    bool TryOpenGarage();
    /// The vehicle garage: swipe, buy and equip a skin of each kind of price, leave.
    bool PlayGarage();
    void SwipeStage();
    /// Notes a vehicle that does not wear the skin the pilot equipped for it.
    void CheckEquippedSkin(const Game::Vehicle::VehicleInfo& vehicle);
    /// The cockpit's garage (pilot_garage.cpp): at a level's start, taps the HUD's cockpit button while something is
    /// left to put on; true while it waits for the button or has tapped it.
    bool OpenCockpitGarage(Core::LevelSystem::Level& level);
    /// On the garage's screen: buys and puts on, browses, leaves; false when the screen is not up.
    bool PlayCockpitGarage();
    void TapButton(const Button& button);
    void Tap(Vec2 at);
    void NextLeg();
    /// The route to win, once the way astray is done with.
    void ComeBackFromAstray();
    void Trace(Game::Input::BaseVehicleDashboard* dashboard, const Game::Vehicle::VehicleVariant* skin) const;

    GameSession& _session;
    const Routes& _routes;
    std::string _trouble;
    std::string _losingWay;
    std::string _astrayWay;
    bool _astray = false;
    bool _trace = false;
    double _shotEvery = 0;

    Ref<Core::LevelSystem::Level> _level;
    std::vector<Ref<Game::Pedestrians::Pedestrian>> _walkers;
    bool _walkersLookedFor = false;
    bool _careless = false;  // drives on whoever is on the road
    const LevelRoute* _route = nullptr;
    int _step = -1;
    bool _stepPictured = false;
    double _stepShownAt = -1;  // unscaled s
    int _stepShots = 0;        // pictures of the step taken along the way
    size_t _leg = 0;
    double _legStarted = 0;
    double _stepStarted = 0;
    /// The path point aimed at; none until the leg's first drive picks the nearest one ahead.
    std::optional<int> _pathIndex;

    Vec2 _progressAt{0};
    double _progressSince = 0;
    bool _backingOut = false;
    Vec2 _backOutFrom{0};
    double _backOutStarted = 0;
    /// Back-outs since the pilot last finished a leg.
    int _backOuts = 0;
    Ref<Core::LevelSystem::Level> _restarted;

    std::vector<Ref<Game::CargoSystem::CargoItem>> _cargo;
    std::vector<Ref<Game::CargoSystem::CargoContainer>> _zones;
    Ref<Game::CraneSystem::CraneProjector> _footprint;
    std::vector<Ref<Game::Vehicle::TowItem>> _towCars;
    Ref<SceneObject> _craneSkin;
    bool _craneLookedOver = false;
    /// When the hook came to stand over its goal, s of game time; negative while it is not there.
    double _overGoalSince = -1;

    /// The level's fires, found once a step; the one the water is on, how big its flames were when last seen to
    /// shrink, and since when.
    std::vector<Ref<Game::Fire::FirePlace>> _fires;
    Ref<Game::Fire::FirePlace> _watchedFire;
    float _watchedFlames = 0;
    double _watchedSince = 0;

    /// The level's passenger seats, found once a level, and the people seen on them at the last frame.
    struct SeenPerson {
        Ref<SceneObject> person;
        Pose pose;
        float scale = 1;
    };
    std::vector<Ref<CharacterSystem::PassengerPlace>> _seats;
    std::vector<SeenPerson> _people;
    double _peopleMovedAt = -1;

    std::vector<Ref<Game::Traffic::BaseTrafficVehicle>> _traffic;
    bool _trafficLookedOver = false;
    bool _trafficSeenNear = false;

    bool _holding = false;
    /// A finger held on a dashboard button, and what the fork did since it went down.
    bool _holdingButton = false;
    Vec2 _buttonAt{0};
    float _forkFrom = 0;
    float _forkWas = 0;
    double _forkStillSince = 0;
    float _fingerAngle = 0;  // degrees from the wheel's top, clockwise
    Vec2 _fingerAt{0};
    Vec2 _stickPressedAt{0};  // where the finger went down on the stick
    int _tapFrames = 0;       // a tap finger that is down
    Vec2 _tapAt{0};
    struct SeenScreen {
        Ref<ScreenSystem::Screen> screen;
        double since = 0;  // unscaled s
        bool pictured = false;
    };
    std::vector<SeenScreen> _seenScreens;
    std::optional<std::mt19937_64> _advertChoices;
    /// The capsule page's buttons the pilot has decided about, each once: a video it declined stays declined.
    std::vector<std::pair<Ref<Button>, bool>> _advertDecisions;
    bool _capsuleChosen = false;
    int _capsuleTouches = 0;

    bool _garageWanted = false;
    bool _garageVisited = false;
    Ref<Core::LevelSystem::Level> _garageWaitLevel;
    double _garageWaitSince = 0;
    double _garageOpenedAt = 0;  // unscaled s
    Ref<ScreenSystem::Screen> _garageLookedAt;
    double _garageTouchedAt = 0;
    int _garageSwipe = 0;
    std::optional<Quat> _garageTurn;
    std::vector<ShopSystem::CostType> _garageBought;
    Ref<VehicleCustomizationSystem::VehicleSkinCell> _garageChosen;
    Ref<ShopSystem::VehicleCustomizeShopItem> _garageLevelItem;
    bool _garageStepBack = false;
    int _garageAdvertTries = 0;
    std::string _garageSeen;  // the last garage traced
    std::map<VehicleType, VehicleVariantType> _garageEquipped;
    /// The cockpit garage: visits made, the kinds of price of what it put on, the tabs seen in this visit, the cells it
    /// acted on, the level-priced cell tapped in this visit, and the level it last looked for the button at.
    bool _visitCockpit = false;
    int _cockpitVisits = 0;
    int _cockpitTouches = 0;
    double _cockpitTouchAt = 0;       // unscaled s
    double _cockpitLevelSeenAt = -1;  // unscaled s
    double _cockpitWaitFrom = -1;     // unscaled s
    bool _cockpitVisited = false;     // it tapped the cockpit button at this level
    std::vector<std::string> _cockpitEquipped;
    std::vector<int> _cockpitTabsSeen;
    std::vector<Ref<ScreenSystem::DashboardCustomizationScreen::DashboardDecorationCell>> _cockpitActed;
    Ref<ScreenSystem::DashboardCustomizationScreen::DashboardDecorationCell> _cockpitLevelBought;
    int _cockpitAskedFor = 0;  // the level id: one visit a level
};
