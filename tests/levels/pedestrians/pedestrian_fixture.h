// The pedestrian tests' world: a level whose player car has a body and a collider, and a pedestrian template of a
// two-limb figure (hips and a leg on a joint) that walks at exactly 1 m/s and turns at once, with a fail-trigger
// ragdoll and a look ahead of 0.5 m.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "levels/level_fixture.h"
#include "levels/pedestrians/character_ragdoll.h"
#include "levels/pedestrians/pedestrian.h"
#include "levels/pedestrians/pedestrian_movement.h"
#include "levels/pedestrians/pedestrian_obstacle_detection.h"
#include "levels/pedestrians/pedestrian_path.h"

// Supplies the pedestrian tests with two content scripts, an animator controller and a figure, and
// with helpers that make walkers, places and routes in a level's world. SetUp writes both scripts
// under the names they are loaded by; Walker then makes a copy of the figure, and Route builds a
// path from places. Both states hold the same still pose and change without a blend, so a test can
// tell walking from standing by the state's name alone.
inline constexpr const char* WalkerController = R"(
local function pose(y) return AnimationClip { length = 1, tracks = { { bone = "Hips", py = { { 0, y } } } } } end
return AnimatorController {
  parameters = { { name = "Walking", kind = "Trigger" }, { name = "Idle", kind = "Trigger" } },
  states = { { name = "Idle", clip = pose(0) }, { name = "Walking", clip = pose(0) } },
  transitions = {
    { to = "Walking", conditions = { { parameter = "Walking" } }, duration = 0 },
    { to = "Idle", conditions = { { parameter = "Idle" } }, duration = 0 },
  },
}
)";

// Each range for walking speed, turning speed and look ahead has equal ends, so no chance is left
// in the timings. Parts used twice are locals, because the ragdoll, the joint and the movement
// must refer to the very components placed on the objects. The leg's body is written in place, so
// the ragdoll reaches it by index, and Lua counts from 1. Both bodies start kinematic.
inline constexpr const char* WalkerTemplate = R"(
local animator = Animator { controller = "test/walker_controller" }
local hipsBody = Body { mass = 20, kinematic = true }
local hipsBox = BoxCollider { size = { 0.4, 0.4, 0.3 } }
local legBox = BoxCollider { size = { 0.15, 0.6, 0.15 } }
local hips = object { name = "Hips", position = { 0, 1, 0 }, components = { hipsBody, hipsBox }, children = {
  object { name = "Leg", position = { 0, -0.5, 0 }, components = { Body { mass = 10, kinematic = true }, legBox,
    Joint { connectedBody = hipsBody, anchor = { 0, 0.3, 0 }, angularX = { mode = "Limited", min = -80, max = 80 } },
  } },
} }
local trigger = BoxCollider { trigger = true, size = { 0.7, 1.8, 0.7 }, center = { 0, 0.9, 0 } }
local ragdoll = CharacterRagdoll {
  isFailTrigger = true, launchPower = 1, launchForceLimits = { min = 5, max = 50 }, ragdollRoot = hips,
  ragdollTrigger = trigger, ignoreLayerMask = { "Ignored" }, ragdollColliders = { hipsBox, legBox },
  ragdollBodies = { hipsBody, hips.children[1].components[1] },
}
local movement = PedestrianMovement {
  animator = animator, movementSpeedMin = { min = 1, max = 1 }, movementSpeedMax = { min = 1, max = 1 },
  rotationSpeedLimits = { min = 100, max = 100 },
}
local eyes = object { name = "Eyes", position = { 0, 1, 0.2 } }
return object { name = "Pedestrian", components = {
  animator, trigger, ragdoll, movement,
  PedestrianObstacleDetection { raycastRoot = eyes, raycastDistanceRange = { min = 0.5, max = 0.5 } },
  Pedestrian { pedestrianMovement = movement, ragdoll = ragdoll, animator = animator },
}, children = { hips, eyes } }
)";

// A test sets a walker off with SetPath and then SetNextCommand; the second without the first is
// reported as an error.
class PedestrianTest : public Levels {
protected:
    using Path = Game::Pedestrians::Path;
    using PathType = Path::PathType;

    void SetUp() override {
        Levels::SetUp();
        WriteContent("test/walker_controller", WalkerController);
        WriteContent("test/pedestrian", WalkerTemplate);
        SceneObject& ground = GetWorld().CreateObject("Ground");
        // The box is 1 m high and centred at -0.5, so its top is at y 0, where the walkers stand.
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>()->SetSize({200, 1, 200});
    }
    /// A pedestrian at `at`, facing +z.
    Game::Pedestrians::PedestrianMovement& Walker(const Vec3& at = Vec3(0)) {
        // Returns the movement component, from which the tests reach the rest of the figure
        // through Host().
        SceneObject& made = GetWorld().Instantiate(GetWorld().Assets().Load<Template>("test/pedestrian")->Root(),
                                                   nullptr, Pose{at, {}});
        return *made.Find<Game::Pedestrians::PedestrianMovement>();
    }
    SceneObject& Place(const Vec3& at, const char* name = "Place") {
        SceneObject& place = GetWorld().CreateObject(name);
        place.SetPosition(at);
        return place;
    }
    /// A route of its type through the places, each command with its delay.
    Path& Route(PathType type, std::vector<std::pair<SceneObject*, float>> commands) {
        SceneObject& object = GetWorld().CreateObject("Route");
        // Inactive until the type and the commands are in, so that activation finds the route
        // complete. A null place is accepted here and left for the route to deal with.
        object.SetActive(false);
        Path* path = object.Add<Path>();
        path->pathType = type;
        // The delay is the wait before the walk to its own place, not after it: with {A, 0}, {B,
        // 2} a walker goes to A, stands there for 2 s and then sets off for B.
        for (auto& [place, delay] : commands) path->commands.push_back({place, delay});
        object.SetActive(true);
        return *path;
    }
    static std::string_view AnimatorState(const Game::Pedestrians::PedestrianMovement& walker) {
        return walker.animator->CurrentStateName();
    }
};
