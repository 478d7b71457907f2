// The traffic tests' world: a level whose player car has a body and a collider, straight roads along +z, and a
// traffic car and a tram of known speed (10 m/s, full throttle and stop in a second, speed curves that are the
// factor itself) whose bodies are kinematic boxes 4 m long behind their front point.
#pragma once

#include <string>

#include "engine/path/scene_path.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "level_fixture.h"
#include "levels/traffic/traffic_spawner.h"
#include "levels/traffic/traffic_vehicle.h"

// `kind` goes in bare, as the component's constructor, while `type` is quoted as its currentType
// value. The parts are locals because each is used twice: as a component of an object and as a
// reference in the vehicle's fields. The box spans z -3.9 to -0.1 and y 0.1 to 1.5, so it stays
// behind the front point and off the ground, and the ray starts 0.3 m ahead of its front face.
inline std::string TrafficVehicleLua(const std::string& kind, const std::string& type, bool detection) {
    return R"(
    local box = BoxCollider { size = { 1.8, 1.4, 3.8 }, center = { 0, 0.8, -2 } }
    local body = Body { kinematic = true, useGravity = false, kinematicContacts = true, mass = 1000 }
    local front = TrafficFollowerPoint {}
    local rear = TrafficFollowerPoint {}
    local crash = CrashDetectCollider { detectCollider = box }
    local lamps = EffectFlicker2 {}
    local ray = object { name = "Ray", position = { 0, 0.8, 0.2 } }
    return object { name = "Traffic", components = { )" +
           kind + R"( {
        currentType = ")" +
           type + R"(", isDetectionActive = )" + (detection ? "true" : "false") + R"(, forwardRayPoint = ray,
        raycastLength = 6, maxSpeedRange = { min = 10, max = 10 }, fullThrottleDurationRange = { min = 1, max = 1 },
        fullStopDurationRange = { min = 1, max = 1 }, accelerationCurve = { { 0, 0 }, { 1, 1 } },
        decelerationCurve = { { 0, 1 }, { 1, 0 } }, crashColliders = { crash }, flicker = lamps,
        frames = { { root = body, firstPoint = front, secondPoint = rear } } } },
      children = {
        object { name = "Body", components = { body, box, crash, lamps }, children = { ray } },
        object { name = "Front", components = { front } },
        object { name = "Rear", position = { 0, 0, -3 }, components = { rear } },
      } })";
}

class TrafficTest : public Levels {
protected:
    using BaseTrafficVehicle = Game::Traffic::BaseTrafficVehicle;
    using State = BaseTrafficVehicle::VehicleState;

    void SetUp() override {
        Levels::SetUp();
        // The templates and the manager's settings are written before Build, so that they are in
        // place when the level is made.
        WriteContent("traffic/car", TrafficVehicleLua("CarTrafficVehicle", "Car", true));
        WriteContent("traffic/tram", TrafficVehicleLua("RailTrafficVehicle", "Tram", false));
        WriteContent("settings/traffic_manager",
                     R"(return TrafficManager { trafficVehicles = { "traffic/car", "traffic/tram" } })");
        level = Build(1);
        ASSERT_TRUE(level);
        Step(3);
        player = level->ScenarioController()->CurrentVehicle().Get().Get();
        SceneObject& skin = player->CurrentVehicleVariant()->Host();
        playerBody = skin.Add<Body>();
        playerBody->SetMass(1200);
        playerCollider = skin.Add<BoxCollider>();
        // Parked 30 m to the side, clear of the roads, which run along x = 0, so the player meets
        // traffic only through the collisions that tests make up.
        playerBody->Host().SetPosition({30, 0, 0});
    }

    /// A straight piece along +z from `from` for `length` metres.
    ScenePath& Road(float from, float length, const char* name = "Road") {
        auto* path = GetWorld().CreateObject(name).Add<ScenePath>();
        // The inner points sit at thirds, so the piece is straight and evenly spaced: Road(0, 60)
        // has its points at z = 0, 20, 40 and 60.
        path->points = {{0, 0, from}, {0, 0, from + length / 3}, {0, 0, from + 2 * length / 3}, {0, 0, from + length}};
        return *path;
    }
    /// A component set up before its creation hook runs, as designer data would be.
    template <class T, class Setup>
    static T* Made(SceneObject& object, Setup setup) {
        // While the object is inactive, adding the component does not run its creation hook, so
        // `setup` can fill the fields the hook will read. The object ends up active whatever it
        // was before, and components already on it are switched off and on along with it.
        object.SetActive(false);
        T* made = object.Add<T>();
        setup(*made);
        object.SetActive(true);
        return made;
    }
    Game::Traffic::TrafficPath& Piece(ScenePath& path) {
        // The piece shares the object of its path, and the path is set before the piece wakes.
        return *Made<Game::Traffic::TrafficPath>(path.Host(), [&](auto& piece) { piece.path = &path; });
    }
    BaseTrafficVehicle& Vehicle(const char* templatePath, const Vec3& at = Vec3(0)) {
        // The pose places the root, which is also where the template puts the vehicle component.
        SceneObject& made =
            GetWorld().Instantiate(GetWorld().Assets().Load<Template>(templatePath)->Root(), nullptr, Pose{at, {}});
        return *made.Find<BaseTrafficVehicle>();
    }
    /// Ready to drive the chain from its start.
    BaseTrafficVehicle& OnRoad(const char* templatePath, const Game::Traffic::TrafficChain& chain) {
        // The chain must not be empty, as its first piece gives the starting place. The vehicle is
        // only made ready here: it stands still until the test calls StartMovement.
        BaseTrafficVehicle& vehicle = Vehicle(templatePath, chain.front()->Start());
        vehicle.Initialize(chain, Game::Traffic::ChainLength(chain), false);
        vehicle.PrepareToMove(false);
        return vehicle;
    }
    static Body& BodyOf(BaseTrafficVehicle& vehicle) { return *vehicle.frames.front().root; }
    // Builds the contact by hand, so a test chooses the exact speed and impulse without driving
    // the player into anything. HitByPlayer(8) is a contact at 8 m/s along z with no impulse.
    Collision HitByPlayer(float speed, float impulse = 0) {
        Collision hit;
        hit.other = playerCollider;
        hit.otherBody = playerBody;
        hit.relativeVelocity = {0, 0, speed};
        hit.impulse = {0, 0, impulse};
        return hit;
    }
    static void Hit(BaseTrafficVehicle& vehicle, const Collision& collision) {
        // Raised on the vehicle's own crash collider, so the hit takes the path a detected
        // collision would take from there on.
        vehicle.crashColliders.front()->OnCollisionDetect().Raise(collision);
    }
    bool Failed() const { return level->ScenarioController()->State().Get() == Game::Scenario::ScenarioState::Fail; }

    // Filled by SetUp and owned by the world, not by the fixture.
    Level* level = nullptr;
    Game::Vehicle::VehicleInfo* player = nullptr;
    Body* playerBody = nullptr;
    BoxCollider* playerCollider = nullptr;
};
