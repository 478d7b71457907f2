// What a harvester does with what it has cut, chosen by the cargo logic placed on it: a heap that grows in its own
// grain tank (`HarvesterCollectHandler`), a tube that turns to a trailer driving alongside and pours grain into it
// (`HarvesterDropHandler`), or bales pushed out of a rear door at even steps of progress (`HarvesterPackHandler`).
// The harvester's work mode starts it when its step starts, finishes it when the step ends, and passes it the
// harvested share (0 to 1) whenever that grows.
//
// Heaps follow a weight: 100 empty, 0 full; each logic tweens it to 100 - 100 x share. Tweens are known by name
// ("UpdateHeap", "DropInTrailer"), and a newer one replaces the one of the same name from wherever it had got.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/physics_listener.h"
#include "engine/reactive/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AudioSource;
class Body;
class Collider;
class HeapShape;
class ParticleSystem;
class Template;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Harvester {

class HarvesterLogicHandler : public Component {
public:
    static void Describe(Fields<HarvesterLogicHandler>& fields);

    virtual void StartHandler(Callback callback) = 0;
    virtual void FinishHandler(Callback callback) = 0;
    virtual void CollectCorn(float percent) = 0;
};

class HarvesterCollectHandler final : public HarvesterLogicHandler {
public:
    static void Describe(Fields<HarvesterCollectHandler>& fields);
    static constexpr const char* HeapTween = "UpdateHeap";

    Ref<HeapShape> harvesterHeap;
    float updateHeapTime = 0.5f;  // s

    void StartHandler(Callback callback) override { callback(); }
    void FinishHandler(Callback callback) override { callback(); }
    void CollectCorn(float percent) override;
};

class HarvesterDropHandler final : public HarvesterLogicHandler {
public:
    static void Describe(Fields<HarvesterDropHandler>& fields);
    static constexpr const char* DropTween = "DropInTrailer";
    /// s of the tube's turn back home.
    static constexpr float ReturnTime = 0.3f;

    Ref<SceneObject> harvesterTube;     // its +z points along the spout
    Ref<SceneObject> harvesterTrailer;  // where the tube aims
    Ref<HeapShape> trailerHeap;
    Ref<ParticleSystem> dropInTrailerFX;
    Ref<AudioSource> dropSound;  // the pour, heard while the stream flows; may be empty
    float dropTime = 1;          // s of each heap tween in the trailer
    float dropDelay = 0.5f;      // s before the stream starts
    float smoothSpeed = 3;       // how fast the aim follows the trailer, per second
    float timeToStart = 0.6f;    // s of the tube's first turn

    void StartHandler(Callback callback) override;
    void FinishHandler(Callback callback) override;
    void CollectCorn(float percent) override;

    bool IsPouring() const;
    bool IsAiming() const { return _followTubeToTrailer.IsActive(); }

private:
    /// The tube's world rotation that points it at the follow point, turning it about its pivot only.
    Quat AimAt(const Vec3& point) const;
    void FollowTrailer();
    void ShowTrailerHeap(float percent);
    void SwitchStream(bool on);

    Quat _initRotate{1, 0, 0, 0};
    Vec3 _followPoint{0};
    bool _startDropFX = false;
    Subscription _followTubeToTrailer;
    Subscription _dropTimer;
    TweenHandle _turn;
};

class HarvesterPackHandler final : public HarvesterLogicHandler, public PhysicsListener {
public:
    static void Describe(Fields<HarvesterPackHandler>& fields);

    Ref<Veltweens::VeltweenAnimation> openDoorAnimation;  // forward opens
    Ref<Template> packTemplate;                           // a bale with a Body
    Ref<SceneObject> spawnPackPoint;                      // its +z is the push
    int spawnPackCount = 4;
    Ref<Collider> detectPackCollider;  // a trigger behind the door
    float forcePower = 20000;          // N, for one physics step
    Ref<HeapShape> harvesterHeap;
    float updateHeapTime = 0.5f;

    void StartHandler(Callback callback) override;
    void FinishHandler(Callback callback) override { callback(); }
    void CollectCorn(float percent) override;
    void SpawnPack(Callback callback);
    void OpenDoor(Callback callback);
    void CloseDoor(Callback callback);

    int SpawnedPackCount() const { return _spawnedPackCount; }
    /// Every bale put out, the extra one at the end included.
    int BalesOut() const { return _balesOut; }

    void OnTriggerExit(const TriggerContact& contact) override;

private:
    float _percentToSpawn = 1;
    int _spawnedPackCount = 0;
    int _balesOut = 0;
    Ref<Body> _leaving;
    Callback _leftDoor;
    Subscription _doorState;
};

/// Tweens a heap's weight to show `percent`, replacing the tween of that name.
void TweenHeapTo(const Component& owner, HeapShape* heap, float percent, float seconds, const char* id,
                 std::function<void()> completed = {});

}  // namespace Game::Harvester
