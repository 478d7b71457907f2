// The playing level, as the vehicles, the cockpit, the detectors and the screens talk to it. There is one while a
// level is loaded; the lower layers ask it whether a vehicle is the player's and tell it what happened (a crash, a
// reason to fail), and the level decides what follows. Screens read its results through it.
#pragma once

#include <string>

#include "foundation/services/provided.h"

class Camera;
class SceneObject;

namespace Game::Vehicle {
struct DamageData;
class VehicleInfo;
}  // namespace Game::Vehicle

namespace Game::Services {

class PlayingLevel {
public:
    /// None between levels.
    static PlayingLevel* Current() { return Provided<PlayingLevel>::Find(); }

    /// The vehicle of the step that runs; none before the first step.
    virtual Game::Vehicle::VehicleInfo* PlayerVehicle() const = 0;
    /// The player's vehicle or one attached to it (a trailer, a towed car).
    virtual bool IsPlayerVehicle(const Game::Vehicle::VehicleInfo* vehicle) const = 0;
    /// Fails the level because of this vehicle, when it is the player's or attached to it; ignored otherwise.
    virtual void FailBecauseOf(const Game::Vehicle::VehicleInfo* vehicle) = 0;
    /// A crash that the damage rule judged, of this vehicle; it counts only for the player's vehicle or one attached
    /// to it, and only while the level takes collisions.
    virtual void ReportCollision(const Game::Vehicle::VehicleInfo* vehicle,
                                 const Game::Vehicle::DamageData& damage) = 0;
    /// The level scene's root, under which machines hang what they carry about the level.
    virtual SceneObject& LevelRoot() const = 0;
    /// The camera that shows the level, by which joysticks read left and right; none while it is not there.
    virtual Camera* LevelCamera() const = 0;
    /// Completed or failed, for good.
    virtual bool IsFinished() const = 0;
    virtual int Id() const = 0;
    /// The name of the level's data.
    virtual const std::string& DataName() const = 0;

    // ---- read after completion
    virtual bool IsGetStarForHealth() const = 0;
    virtual bool IsGetStarForTime() const = 0;
    virtual int GetResultStarsCount() const = 0;
    /// Remaining over maximum health, as the reward reads it; 1 without a health pool or the damage system.
    virtual float RewardHealthRatio() const = 0;
    /// Time was left, as the reward reads it; true without a timer.
    virtual bool RewardTimeLeft() const = 0;

    /// The debug options' completion, from any state.
    virtual void DebugFinish() = 0;

protected:
    ~PlayingLevel() = default;
};

}  // namespace Game::Services
