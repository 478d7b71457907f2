/*
 * Turns the jaw by one tween at a time: clenching, unclenching and the return to rest pick an x
 * angle and hand it to `ChangeRotateJaw`, which kills the running turn first. Contact with the
 * awaited item also kills the turn and sets `_tacked`, which the next `Clench` uses up. Contacts
 * count only after `PrepareToTakeCargo` has named an item.
 */
#include "vehicles/crane/jaw_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_system.h"
#include "vehicles/cargo/cargo_item.h"

namespace Game::CraneSystem {

void JawController::Describe(Fields<JawController>& fields) {
    fields.Inherit<Component>();
    fields.Required("jawCollider", &JawController::jawCollider);
    fields.Optional("jawCaptureRange", &JawController::jawCaptureRange);
}

void JawController::PrepareToTakeCargo(CargoSystem::CargoItem& cargo) {
    _currentCargo = &cargo;
    if (Collider* collider = jawCollider.Get()) collider->SetEnabled(true);
}

void JawController::PrepareToDropCargo() {
    _currentCargo = nullptr;
}

void JawController::Clench(float clenchTime, std::function<void()> callback) {
    // The touch is spent here: this call starts no tween, and a second `Clench` without a new
    // touch turns the jaw to `max`.
    if (_tacked) {
        _tacked = false;
        if (callback) callback();
        return;
    }
    ChangeRotateJaw(jawCaptureRange.max, clenchTime, std::move(callback));
}

void JawController::Unclench(float unclenchTime, std::function<void()> callback) {
    ChangeRotateJaw(jawCaptureRange.min, unclenchTime, std::move(callback));
}

void JawController::Default(float defaultTime, std::function<void()> callback) {
    if (Collider* collider = jawCollider.Get()) collider->SetEnabled(false);
    // A touch left set would make the next `Clench` call back without closing the jaw.
    _tacked = false;
    ChangeRotateJaw(0, defaultTime, std::move(callback));
}

void JawController::OnTriggerEnter(const TriggerContact& contact) {
    const CargoSystem::CargoItem* cargo = _currentCargo.Get();
    const Collider* other = contact.other.Get();
    // The test for no awaited item comes first, so a collider without a cargo item cannot match a
    // null `cargo`.
    if (!cargo || !other || other->Host().Find<CargoSystem::CargoItem>() != cargo) return;
    // Set before the event is raised, so a listener that calls `Clench` gets its callback at once.
    _tacked = true;
    KillRotation();
    _onTakeCargo.Raise();
}

void JawController::OnDestroy() {
    KillRotation();
}

void JawController::ChangeRotateJaw(float angle, float time, std::function<void()> callback) {
    const Vec3 current = Host().LocalEulerAngles();
    KillRotation();
    SceneObject* jaw = &Host();
    Tween(
        this, [jaw] { return jaw->LocalRotation(); }, [jaw](const Quat& now) { jaw->SetLocalRotation(now); },
        FromEuler({angle, current.y, current.z}), time)
        .SetTarget(this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void JawController::KillRotation() {
    GetWorld().System<TweenSystem>().Kill(*this);
}

}  // namespace Game::CraneSystem
