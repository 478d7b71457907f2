/*
 * Carries out the actions a mini-scenario script is built from: each Activate acts on its scene
 * objects or on the camera and then calls back so that the script can go on. VeltweenHandler holds
 * its callback until its timeline announces its end; the others call back before Activate returns,
 * even where the effect, such as a camera move, runs on for some time. CameraFollowHandler and
 * VeltweenHandler leave something running, a timer or a listener, and so have a ForceFinish here
 * that cancels it. Empty references in the lists are skipped.
 */
#include "levels/scenario/mini_scenario_actions.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "levels/traffic/special_traffic.h"
#include "levels/traffic/traffic_spawner.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_preset.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Scenario {

using Game::CameraSystem::CameraController;

namespace {

// A frozen body stays where it lies and nothing pushes it any more; under a root it then rides along with it.
void Freeze(Body* body, SceneObject* root) {
    if (!body) return;
    body->SetKinematic(true);
    if (root) body->Host().SetParent(root, true);
}

// An action may be started by a caller that waits for nothing, so an empty callback is passed
// over.
void CallBack(const Callback& callback) {
    if (callback) callback();
}

}  // namespace

// ---- camera

void CameraFollowHandler::Describe(Fields<CameraFollowHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("isVehicle", &CameraFollowHandler::isVehicle);
    fields.Optional("vehicleInfo", &CameraFollowHandler::vehicleInfo);
    fields.Optional("followTransform", &CameraFollowHandler::followTransform);
    fields.Optional("startCurve", &CameraFollowHandler::startCurve);
    fields.Optional("startDuration", &CameraFollowHandler::startDuration);
    fields.Optional("followDuration", &CameraFollowHandler::followDuration);
    fields.Optional("followSpeed", &CameraFollowHandler::followSpeed);
    fields.Optional("maxAllowedAngle", &CameraFollowHandler::maxAllowedAngle);
}

void CameraFollowHandler::Activate(Callback callback) {
    SceneObject* target = followTransform.Get();
    // A vehicle is followed by the follow point of the skin it wears at this moment;
    // followTransform is then ignored, even when there is no skin and the target ends up null.
    if (isVehicle) {
        const Game::Vehicle::VehicleInfo* vehicle = vehicleInfo.Get();
        const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
        target = skin ? skin->FollowPoint() : nullptr;
    }
    if (CameraController* camera = CameraController::InstanceIfExist())
        camera->StartLookAt(target, startDuration, followSpeed, maxAllowedAngle, startCurve);
    // Negative means no timer: the look then lasts until something else ends it, such as
    // ForceFinish. The time counts from activation, not from the end of the start: with
    // startDuration 1 and followDuration 5 the stop comes after 5 s, not 6.
    if (followDuration >= 0) {
        _timerDisposable = After(followDuration, [] {
            if (CameraController* camera = CameraController::InstanceIfExist()) camera->StopLookAt();
        });
    }
    CallBack(callback);
}

void CameraFollowHandler::ForceFinish() {
    // Without this a timer still pending could later end a look that another action has begun.
    _timerDisposable.Cancel();
    if (CameraController* camera = CameraController::InstanceIfExist()) camera->StopLookAt();
}

void ChangeCameraHandler::Describe(Fields<ChangeCameraHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("overridePreset", &ChangeCameraHandler::overridePreset);
    fields.Optional("presetType", &ChangeCameraHandler::presetType);
    fields.Optional("overrideRotateAngle", &ChangeCameraHandler::overrideRotateAngle);
    fields.Optional("rotateAngle", &ChangeCameraHandler::rotateAngle);
    fields.Optional("overrideXOffset", &ChangeCameraHandler::overrideXOffset);
    fields.Optional("xOffset", &ChangeCameraHandler::xOffset);
    fields.Optional("duration", &ChangeCameraHandler::duration);
}

void ChangeCameraHandler::Activate(Callback callback) {
    if (CameraController* camera = CameraController::InstanceIfExist()) {
        using Game::CameraSystem::CameraPresetType;
        // Starts from the camera's present info and hands over only the values whose switch is on:
        // with overrideRotateAngle alone set, the preset goes in as None and the offset as null.
        camera->UpdateOffset(Game::CameraSystem::CameraPresetStorage::Instance().Override(
                                 camera->GetCameraInfo(), overridePreset ? presetType : CameraPresetType::None,
                                 overrideRotateAngle ? &rotateAngle : nullptr, overrideXOffset ? &xOffset : nullptr),
                             duration);
    }
    CallBack(callback);
}

// ---- freezing

void FreezeObjectsHandler::FreezeInfo::Describe(Fields<FreezeInfo>& fields) {
    fields.Optional("rootObject", &FreezeInfo::rootObject);
    fields.Optional("freezableObjects", &FreezeInfo::freezableObjects);
}

void FreezeObjectsHandler::Describe(Fields<FreezeObjectsHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("freezeInfos", &FreezeObjectsHandler::freezeInfos);
}

void FreezeObjectsHandler::Activate(Callback callback) {
    for (const FreezeInfo& info : freezeInfos)
        for (const Ref<Body>& body : info.freezableObjects) Freeze(body.Get(), info.rootObject.Get());
    CallBack(callback);
}

void FreezeVehicleHandler::FreezeInfo::Describe(Fields<FreezeInfo>& fields) {
    fields.Optional("rootObject", &FreezeInfo::rootObject);
    fields.Optional("freezableVehicles", &FreezeInfo::freezableVehicles);
}

void FreezeVehicleHandler::Describe(Fields<FreezeVehicleHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("freezeInfos", &FreezeVehicleHandler::freezeInfos);
}

void FreezeVehicleHandler::Activate(Callback callback) {
    for (const FreezeInfo& info : freezeInfos) {
        for (const Ref<Game::Vehicle::VehicleInfo>& listed : info.freezableVehicles) {
            Game::Vehicle::VehicleInfo* vehicle = listed.Get();
            const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
            // The body to freeze belongs to the skin, so a vehicle without one is left wholly as
            // it is, not even moved under the root.
            if (!skin) continue;
            // No root is given here because the vehicle's object as a whole has to move under it;
            // moving the body's object alone could tear it out of its vehicle.
            Freeze(skin->VehicleRigidbody(), nullptr);
            if (SceneObject* root = info.rootObject.Get()) vehicle->Host().SetParent(root, true);
        }
    }
    CallBack(callback);
}

// ---- timelines and effects

void VeltweenHandler::Describe(Fields<VeltweenHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("tweenAnimation", &VeltweenHandler::tweenAnimation);
}

void VeltweenHandler::Activate(Callback callback) {
    Veltweens::VeltweenAnimation* timeline = tweenAnimation.Get();
    if (!timeline) return CallBack(callback);
    // Registered before the timeline starts, so that an end reached during the start itself is
    // heard. It cancels itself on the first end, so a later replay of the same timeline does not
    // call back again.
    _endListener = Listen(timeline->OnSetEndState().listeners, [this, callback] {
        _endListener.Cancel();
        CallBack(callback);
    });
    timeline->PlayForwardFromStart();
}

void VeltweenHandler::ForceFinish() {
    Veltweens::VeltweenAnimation* timeline = tweenAnimation.Get();
    if (!timeline) return;
    // Cancelled before the stop, so an end announced by Stop cannot reach the callback: after a
    // forced finish the callback given to Activate is not made.
    _endListener.Cancel();
    timeline->Stop();
}

void PauseFXHandler::Describe(Fields<PauseFXHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("particleSystems", &PauseFXHandler::particleSystems);
    fields.Optional("stopBehavior", &PauseFXHandler::stopBehavior);
}

void PauseFXHandler::Activate(Callback callback) {
    for (const Ref<ParticleSystem>& listed : particleSystems)
        if (ParticleSystem* effect = listed.Get())
            effect->Stop(true, stopBehavior == StopBehavior::StopEmittingAndClear);
    CallBack(callback);
}

void ReplacerHandler::ReplaceInfo::Describe(Fields<ReplaceInfo>& fields) {
    fields.Optional("oldObject", &ReplaceInfo::oldObject);
    fields.Optional("newObject", &ReplaceInfo::newObject);
}

void ReplacerHandler::Describe(Fields<ReplacerHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("replaceInfos", &ReplacerHandler::replaceInfos);
    fields.Optional("replaceScale", &ReplacerHandler::replaceScale);
}

void ReplacerHandler::Activate(Callback callback) {
    // Pairs are handled in order, so they may be chained: with A to B and then B to C, B takes A's
    // place and is switched off again, and C ends up where A stood.
    for (const ReplaceInfo& info : replaceInfos) {
        SceneObject* old = info.oldObject.Get();
        SceneObject* replacement = info.newObject.Get();
        // A pair with one side empty is skipped whole, so an old object never vanishes without its
        // replacement.
        if (!old || !replacement) continue;
        old->SetActive(false);
        replacement->SetActive(true);
        replacement->SetPosition(old->Position());
        replacement->SetRotation(old->Rotation());
        if (!replaceScale) continue;
        // The old object's scale means what it means under its own parent: take it there, then go home.
        SceneObject* home = replacement->Parent();
        // For example, the old object has a local scale of 2 under a parent scaled by 3, so 6 in
        // the world. A replacement whose home has scale 1 comes back with a local scale of 6;
        // copying the 2 directly would leave it a third of the size.
        replacement->SetParent(old->Parent(), true);
        replacement->SetLocalScale(old->LocalScale());
        replacement->SetParent(home, true);
    }
    CallBack(callback);
}

// ---- traffic

void StartSpecialTrafficHandler::Describe(Fields<StartSpecialTrafficHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("controller", &StartSpecialTrafficHandler::controller);
}

void StartSpecialTrafficHandler::Activate(Callback callback) {
    // The script goes on as soon as the group has been told to start; it does not wait for the
    // movement to end.
    if (Game::Traffic::SpecialTrafficController* group = controller.Get()) group->StartMovement();
    CallBack(callback);
}

void StartTrafficHandler::Describe(Fields<StartTrafficHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("trafficSpawner", &StartTrafficHandler::trafficSpawner);
}

void StartTrafficHandler::Activate(Callback callback) {
    if (Game::Traffic::TrafficSpawner* spawner = trafficSpawner.Get()) spawner->StartCustomTraffic();
    CallBack(callback);
}

// ---- switches

void SwitchBehavioursHandler::Describe(Fields<SwitchBehavioursHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("isEnabled", &SwitchBehavioursHandler::isEnabled);
    fields.Optional("behaviours", &SwitchBehavioursHandler::behaviours);
}

void SwitchBehavioursHandler::Activate(Callback callback) {
    // isEnabled is the state to set, not a toggle, so running the action twice leaves the
    // components as the first run did.
    for (const Ref<Component>& listed : behaviours)
        if (Component* behaviour = listed.Get()) behaviour->SetEnabled(isEnabled);
    CallBack(callback);
}

void SwitchCollidersHandler::Describe(Fields<SwitchCollidersHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("isEnabled", &SwitchCollidersHandler::isEnabled);
    fields.Optional("colliders", &SwitchCollidersHandler::colliders);
}

void SwitchCollidersHandler::Activate(Callback callback) {
    for (const Ref<Collider>& listed : colliders)
        if (Collider* collider = listed.Get()) collider->SetEnabled(isEnabled);
    CallBack(callback);
}

void SwitchObjectsHandler::Describe(Fields<SwitchObjectsHandler>& fields) {
    fields.Inherit<BaseMiniScenarioHandler>();
    fields.Optional("isActive", &SwitchObjectsHandler::isActive);
    fields.Optional("sceneObjects", &SwitchObjectsHandler::sceneObjects);
}

void SwitchObjectsHandler::Activate(Callback callback) {
    for (const Ref<SceneObject>& listed : sceneObjects) {
        SceneObject* object = listed.Get();
        // Compares the object's own flag rather than whether it shows in the scene, so an object
        // under an inactive parent is still set and takes effect once that parent is active.
        // Objects already in the wanted state are left alone.
        if (object && object->IsActiveSelf() != isActive) object->SetActive(isActive);
    }
    CallBack(callback);
}

}  // namespace Game::Scenario
