/*
 * Turns the harvested share, 0 to 1, into something to see: a heap that grows in the tank, a tube
 * that pours into a trailer, or bales that leave through a door. The heaps all move through
 * TweenHeapTo, where a new target replaces the tween still running. StartHandler has to run first:
 * the pack handler works out its bale step there, and the drop handler saves the tube rotation
 * that FinishHandler turns back to. Start and finish call back at once, without waiting for the
 * turns they begin.
 */
#include "vehicles/harvest/harvester_logic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/components/heap_shape.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Game::Harvester {

// The weight runs against the share: 0.25 harvested gives a target of 75, and a share outside 0 to
// 1 is clamped first.
void TweenHeapTo(const Component& owner, HeapShape* heap, float percent, float seconds, const char* id,
                 std::function<void()> completed) {
    // Done before the null check, so the old tween ends even when there is no heap to move;
    // `completed` is not called in that case. The name alone picks the tween, whoever owns it.
    owner.GetWorld().System<TweenSystem>().Kill(TweenId(std::string(id)));
    if (!heap) return;
    // The heap may be destroyed while the tween runs, so the lambdas hold a Ref and test it on
    // each use instead of keeping the raw pointer.
    Ref<HeapShape> target = heap;
    auto tween = Tween(
        &owner, [target] { return target ? target->Weight() : 100.0f; },
        [target](float weight) {
            if (target) target->SetWeight(weight);
        },
        100 - 100 * Clamp01(percent), seconds);
    tween.SetId(std::string(id));
    if (completed) tween.OnComplete(std::move(completed));
}

void HarvesterLogicHandler::Describe(Fields<HarvesterLogicHandler>& fields) {
    fields.Inherit<Component>();
}

// The grain tank ---------------------------------------------------------------------------------------------------

void HarvesterCollectHandler::Describe(Fields<HarvesterCollectHandler>& fields) {
    fields.Inherit<HarvesterLogicHandler>();
    fields.Required("harvesterHeap", &HarvesterCollectHandler::harvesterHeap);
    fields.Optional("updateHeapTime", &HarvesterCollectHandler::updateHeapTime);
}

void HarvesterCollectHandler::CollectCorn(float percent) {
    TweenHeapTo(*this, harvesterHeap.Get(), percent, updateHeapTime, HeapTween);
}

// The tube and the trailer alongside ----------------------------------------------------------------------------

void HarvesterDropHandler::Describe(Fields<HarvesterDropHandler>& fields) {
    fields.Inherit<HarvesterLogicHandler>();
    fields.Required("harvesterTube", &HarvesterDropHandler::harvesterTube);
    fields.Required("harvesterTrailer", &HarvesterDropHandler::harvesterTrailer);
    fields.Required("trailerHeap", &HarvesterDropHandler::trailerHeap);
    fields.Optional("dropInTrailerFX", &HarvesterDropHandler::dropInTrailerFX);
    fields.Optional("dropSound", &HarvesterDropHandler::dropSound);
    fields.Optional("dropTime", &HarvesterDropHandler::dropTime);
    fields.Optional("dropDelay", &HarvesterDropHandler::dropDelay);
    fields.Optional("smoothSpeed", &HarvesterDropHandler::smoothSpeed);
    fields.Optional("timeToStart", &HarvesterDropHandler::timeToStart);
}

Quat HarvesterDropHandler::AimAt(const Vec3& point) const {
    const SceneObject& tube = *harvesterTube;
    // Only the part of the direction at right angles to the parent's up axis is kept, so the tube
    // swings sideways and never tips, even when the harvester stands on a slope.
    Vec3 toward = point - tube.Position();
    const Vec3 up = tube.Parent() ? tube.Parent()->TransformDirection(Axes::Up) : Axes::Up;
    toward -= up * glm::dot(toward, up);
    // With the point less than 0.001 units off the up axis there is no direction left to
    // normalize, so the tube keeps its present rotation.
    if (glm::dot(toward, toward) < 1e-6f) return tube.Rotation();
    return LookRotation(Normalized(toward), up);
}

void HarvesterDropHandler::StartHandler(Callback callback) {
    SceneObject* tube = harvesterTube.Get();
    const SceneObject* trailer = harvesterTrailer.Get();
    if (tube && trailer) {
        // Saved in local space, so that FinishHandler can restore it however far the harvester has
        // driven or turned by then.
        _initRotate = tube->LocalRotation();
        _followPoint = Vec3(trailer->Position().x, tube->Position().y, trailer->Position().z);
        const Quat from = tube->Rotation(), to = AimAt(_followPoint);
        Ref<SceneObject> turned = tube;
        // The turn aims at where the trailer stood at the start. Following begins only once it
        // completes, so that two writers never set the rotation in the same frame, and it goes on
        // from the same `_followPoint`, which then catches up with the trailer smoothly.
        _turn = Tween(this, from, to, timeToStart,
                      [turned](const Quat& rotation) {
                          if (turned) turned->SetRotation(rotation);
                      })
                    .SetEase(Ease::InOutSine)
                    .OnComplete([this] { _followTubeToTrailer = EveryFrame([this] { FollowTrailer(); }); });
    }
    callback();
}

void HarvesterDropHandler::FollowTrailer() {
    SceneObject* tube = harvesterTube.Get();
    const SceneObject* trailer = harvesterTrailer.Get();
    if (!tube || !trailer) return;
    // The share of the remaining gap closed in this frame: speed 3 at 0.02 s gives 0.06. The clamp
    // keeps a long frame from carrying the aim past the trailer.
    const float t = Clamp01(smoothSpeed * GetWorld().Time().deltaTime);
    const Vec3 target = trailer->Position();
    _followPoint.x = Lerp(_followPoint.x, target.x, t);
    _followPoint.z = Lerp(_followPoint.z, target.z, t);
    _followPoint.y = Lerp(_followPoint.y, tube->Position().y, t);
    tube->SetRotation(AimAt(_followPoint));
}

bool HarvesterDropHandler::IsPouring() const {
    const ParticleSystem* stream = dropInTrailerFX.Get();
    return stream && stream->IsPlaying();
}

void HarvesterDropHandler::CollectCorn(float percent) {
    // The first share only starts the delay, and the timer keeps that share for the first heap
    // tween. Shares that arrive before the stream plays do not move the heap; once it plays, each
    // one sets a new target.
    if (!_startDropFX) {
        _startDropFX = true;
        _dropTimer = After(dropDelay, [this, percent] {
            SwitchStream(true);
            ShowTrailerHeap(percent);
        });
    }
    if (IsPouring()) ShowTrailerHeap(percent);
}

// When the heap reaches its target the pour stops and the flag clears, so the next share waits for
// `dropDelay` again. With the defaults and no newer share, the stream starts at 0.5 s and stops at
// 1.5 s.
void HarvesterDropHandler::ShowTrailerHeap(float percent) {
    TweenHeapTo(*this, trailerHeap.Get(), percent, dropTime, DropTween, [this] {
        SwitchStream(false);
        _startDropFX = false;
    });
}

void HarvesterDropHandler::SwitchStream(bool on) {
    if (ParticleSystem* stream = dropInTrailerFX.Get()) on ? stream->Play() : stream->Stop();
    if (AudioSource* pour = dropSound.Get()) on ? pour->Play() : pour->Stop();
}

void HarvesterDropHandler::FinishHandler(Callback callback) {
    SwitchStream(false);
    // A delay still pending would switch the stream back on after the finish. The follower and the
    // first turn are ended as well, since they would pull against the turn home below.
    _dropTimer.Cancel();
    _followTubeToTrailer.Cancel();
    _turn.Kill();
    if (SceneObject* tube = harvesterTube.Get()) {
        Ref<SceneObject> turned = tube;
        _turn = Tween(this, tube->LocalRotation(), _initRotate, ReturnTime, [turned](const Quat& rotation) {
                    if (turned) turned->SetLocalRotation(rotation);
                }).SetEase(Ease::InOutSine);
    }
    callback();
}

// Bales out of the rear door -------------------------------------------------------------------------------------

void HarvesterPackHandler::Describe(Fields<HarvesterPackHandler>& fields) {
    fields.Inherit<HarvesterLogicHandler>();
    fields.Required("openDoorAnimation", &HarvesterPackHandler::openDoorAnimation);
    fields.Required("packTemplate", &HarvesterPackHandler::packTemplate);
    fields.Required("spawnPackPoint", &HarvesterPackHandler::spawnPackPoint);
    fields.Optional("spawnPackCount", &HarvesterPackHandler::spawnPackCount);
    fields.Required("detectPackCollider", &HarvesterPackHandler::detectPackCollider);
    fields.Optional("forcePower", &HarvesterPackHandler::forcePower);
    fields.Optional("harvesterHeap", &HarvesterPackHandler::harvesterHeap);
    fields.Optional("updateHeapTime", &HarvesterPackHandler::updateHeapTime);
}

void HarvesterPackHandler::StartHandler(Callback callback) {
    if (spawnPackCount < 1) {
        Log::Error("{} is to pack {} bales; it packs one", Host().Path(), spawnPackCount);
        spawnPackCount = 1;
    }
    // Four bales make a step of 0.25. The check above keeps the divisor at 1 or more.
    _percentToSpawn = 1.0f / spawnPackCount;
    callback();
}

// With a step of 0.25, bales fall due at 0.25, 0.5, 0.75 and 1. A first call with 0.6 puts out
// one, and the next call, already past 0.5, puts out the second.
void HarvesterPackHandler::CollectCorn(float percent) {
    TweenHeapTo(*this, harvesterHeap.Get(), percent, updateHeapTime, HarvesterCollectHandler::HeapTween);
    // One bale a call at most: a jump over two steps is caught up by the next call.
    if (percent >= _percentToSpawn * (_spawnedPackCount + 1)) {
        ++_spawnedPackCount;
        SpawnPack({});
    }
    // The whole field gives one more bale, on top of the count.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(percent), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
    // Near 1 the tolerance is 1e-6, so a share that rounding left at 0.9999995 still counts as the
    // whole field. This bale is not added to `_spawnedPackCount`, only to `_balesOut`.
    if (std::abs(1 - percent) < tolerance) SpawnPack({});
}

void HarvesterPackHandler::SpawnPack(Callback callback) {
    SceneObject* point = spawnPackPoint.Get();
    if (!point || !packTemplate) return;
    SceneObject& bale = GetWorld().Instantiate(*packTemplate, point);
    // Out of the door it is loose: a root of the harvester's scene, left where it was made.
    bale.SetParent(nullptr);
    ++_balesOut;
    Body* body = bale.Find<Body>();
    // Remembers the bale for two later events: the door being open, when it is pushed, and its
    // exit from the trigger, when the door closes. `callback` waits until that closing is done.
    _leaving = body;
    _leftDoor = callback;
    Ref<SceneObject> from = point;
    // The push waits for the open door and looks the bale up again then, because it may have left
    // or been destroyed in the meantime.
    OpenDoor(Bind([this, from] {
        if (Body* pushed = _leaving.Get(); pushed && from) pushed->AddForce(from->Forward() * forcePower);
    }));
}

void HarvesterPackHandler::OnTriggerExit(const TriggerContact& contact) {
    // Without a bale on its way out nothing may match; the test also keeps a contact without a
    // body from equalling an empty `_leaving`.
    if (contact.collider.Get() != detectPackCollider.Get() || !_leaving) return;
    if (contact.otherBody.Get() != _leaving.Get()) return;
    // Cleared before the door moves, so a second exit of the same bale neither closes the door
    // again nor repeats the callback, which is taken out of `_leftDoor` for the same reason.
    _leaving = nullptr;
    Callback done = std::exchange(_leftDoor, {});
    CloseDoor(Bind([done] {
        if (done) done();
    }));
}

void HarvesterPackHandler::OpenDoor(Callback callback) {
    Veltweens::VeltweenAnimation* door = openDoorAnimation.Get();
    if (!door) return callback();
    // Subscribed before playing, so an end state raised from within PlayForward is still heard.
    // The listener cancels itself before calling back, since the callback may move the door again
    // and store a new subscription here. Without a door animation the callback runs at once.
    _doorState = Listen(door->OnSetEndState().listeners, [this, callback] {
        _doorState.Cancel();
        callback();
    });
    door->PlayForward();
}

void HarvesterPackHandler::CloseDoor(Callback callback) {
    Veltweens::VeltweenAnimation* door = openDoorAnimation.Get();
    if (!door) return callback();
    // Works as OpenDoor does, but waits for the begin state, which playing backward leads to.
    _doorState = Listen(door->OnSetBeginState().listeners, [this, callback] {
        _doorState.Cancel();
        callback();
    });
    door->PlayBackward();
}

}  // namespace Game::Harvester
