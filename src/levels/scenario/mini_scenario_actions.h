// The actions a mini-scenario plays around the steps: swing the camera to look at something or change its
// placement, freeze loose objects or vehicles where they are, play a timeline, stop effects, swap objects for other
// versions of themselves, start placed traffic, and switch components, colliders or whole objects on or off.
//
// Each acts at once when activated and calls back at once, except the timeline action, which calls back when its
// timeline reaches its end. Only the actions that leave something running (the camera's look, the timeline) undo or
// stop it on ForceFinish, which the script sends them all when it is torn down. Missing designer references are
// skipped: an action with nothing to act on does nothing.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/tween/curve.h"
#include "levels/scenario/base_mini_scenario_handler.h"
#include "presentation/camera/camera_preset_type.h"

class Body;
class Collider;
class ParticleSystem;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Traffic {
class SpecialTrafficController;
class TrafficSpawner;
}  // namespace Game::Traffic

namespace Game::Scenario {

/// Turns the level camera to look at a vehicle or a point for a while.
class CameraFollowHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<CameraFollowHandler>& fields);

    bool isVehicle = false;
    Ref<Game::Vehicle::VehicleInfo> vehicleInfo;
    Ref<SceneObject> followTransform;
    Curve startCurve = Curve::Linear();
    float startDuration = 0.5f;  // s of the turn onto the target
    float followDuration = 5;    // s of looking; negative looks until something else stops it
    float followSpeed = 30;      // degrees per second at full lag
    float maxAllowedAngle = 10;  // degrees of lag at which it turns at full speed

    void Activate(Callback callback) override;
    void ForceFinish() override;

private:
    Subscription _timerDisposable;
};

/// Tweens the camera's placement to a stored preset and or a new rotate angle and sideways offset.
class ChangeCameraHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<ChangeCameraHandler>& fields);

    bool overridePreset = false;
    Game::CameraSystem::CameraPresetType presetType = Game::CameraSystem::CameraPresetType::None;
    bool overrideRotateAngle = false;
    float rotateAngle = 0;  // degrees
    bool overrideXOffset = false;
    float xOffset = 0;   // m
    float duration = 1;  // s

    void Activate(Callback callback) override;
};

/// Makes loose bodies kinematic where they are, and hangs them under a root when one is given.
class FreezeObjectsHandler final : public BaseMiniScenarioHandler {
public:
    struct FreezeInfo {
        static void Describe(Fields<FreezeInfo>& fields);
        Ref<SceneObject> rootObject;  // may be empty
        std::vector<Ref<Body>> freezableObjects;
    };

    static void Describe(Fields<FreezeObjectsHandler>& fields);

    std::vector<FreezeInfo> freezeInfos;

    void Activate(Callback callback) override;
};

/// The same for whole vehicles: the body of each one's current skin.
class FreezeVehicleHandler final : public BaseMiniScenarioHandler {
public:
    struct FreezeInfo {
        static void Describe(Fields<FreezeInfo>& fields);
        Ref<SceneObject> rootObject;  // may be empty
        std::vector<Ref<Game::Vehicle::VehicleInfo>> freezableVehicles;
    };

    static void Describe(Fields<FreezeVehicleHandler>& fields);

    std::vector<FreezeInfo> freezeInfos;

    void Activate(Callback callback) override;
};

/// Plays a timeline from its start and calls back when it has reached its end.
class VeltweenHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<VeltweenHandler>& fields);

    Ref<Veltweens::VeltweenAnimation> tweenAnimation;

    void Activate(Callback callback) override;
    /// Leaves the timeline where it is, and never calls back.
    void ForceFinish() override;

private:
    Subscription _endListener;
};

/// Stops particle effects, with their children.
class PauseFXHandler final : public BaseMiniScenarioHandler {
public:
    NAMED_MEMBER_ENUM(StopBehavior, StopEmitting = 0, StopEmittingAndClear = 1);

    static void Describe(Fields<PauseFXHandler>& fields);

    std::vector<Ref<ParticleSystem>> particleSystems;
    StopBehavior stopBehavior = StopBehavior::StopEmitting;

    void Activate(Callback callback) override;
};

/// Swaps objects for others (a whole fence for a broken one): the new one takes the old one's place.
class ReplacerHandler final : public BaseMiniScenarioHandler {
public:
    struct ReplaceInfo {
        static void Describe(Fields<ReplaceInfo>& fields);
        Ref<SceneObject> oldObject;
        Ref<SceneObject> newObject;
    };

    static void Describe(Fields<ReplacerHandler>& fields);

    std::vector<ReplaceInfo> replaceInfos;
    /// The new object also takes the old one's local scale, as seen under the old one's parent.
    bool replaceScale = false;

    void Activate(Callback callback) override;
};

class StartSpecialTrafficHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<StartSpecialTrafficHandler>& fields);

    Ref<Game::Traffic::SpecialTrafficController> controller;

    void Activate(Callback callback) override;
};

/// Sets off the vehicles a spawner drives by hand.
class StartTrafficHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<StartTrafficHandler>& fields);

    Ref<Game::Traffic::TrafficSpawner> trafficSpawner;

    void Activate(Callback callback) override;
};

class SwitchBehavioursHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<SwitchBehavioursHandler>& fields);

    bool isEnabled = false;
    std::vector<Ref<Component>> behaviours;

    void Activate(Callback callback) override;
};

class SwitchCollidersHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<SwitchCollidersHandler>& fields);

    bool isEnabled = false;
    std::vector<Ref<Collider>> colliders;

    void Activate(Callback callback) override;
};

class SwitchObjectsHandler final : public BaseMiniScenarioHandler {
public:
    static void Describe(Fields<SwitchObjectsHandler>& fields);

    bool isActive = false;
    std::vector<Ref<SceneObject>> sceneObjects;

    void Activate(Callback callback) override;
};

}  // namespace Game::Scenario
