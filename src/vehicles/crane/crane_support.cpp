/*
 * Moves each outrigger with two tweens, the second started when the first completes, and passes
 * the controller's requests on to every outrigger it lists. An outrigger ignores requests until
 * Initialize has given it its motion data, which the controller does in OnCreate. Each motion
 * starts from where the part stands now, so a request that interrupts another continues without a
 * jump.
 */
#include "vehicles/crane/crane_support.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace Game::CraneSystem {

void CraneSupport::TransformData::Describe(Fields<TransformData>& fields) {
    fields.Optional("size", &TransformData::size);
    fields.Optional("time", &TransformData::time);
    fields.Optional("curve", &TransformData::curve);
}

void CraneSupport::SupportData::Describe(Fields<SupportData>& fields) {
    fields.Optional("lengthData", &SupportData::lengthData);
    fields.Optional("heightData", &SupportData::heightData);
}

void CraneSupport::Describe(Fields<CraneSupport>& fields) {
    fields.Inherit<Component>();
    fields.Required("mainSupport", &CraneSupport::mainSupport);
    fields.Optional("supportLeg", &CraneSupport::supportLeg);
}

void CraneSupport::Initialize(const SupportData& supportData) {
    // A copy, so later edits to the controller's data do not reach this outrigger until it is
    // initialised again.
    _supportData = supportData;
}

void CraneSupport::OpenSupport() {
    if (!_supportData) return;
    KillMotions();
    _lengthTween = Slide(mainSupport.Get(), 0, -_supportData->lengthData.size, _supportData->lengthData, [this] {
        // Measured only once the beam is out, because the ray starts at the leg and must fall
        // where the foot will land. Ground 0.5 m below sends the leg to local y -0.5.
        const float depth = MeasureGround();
        KillMotions();
        _heightTween = Slide(supportLeg.Get(), 1, -depth, _supportData->heightData, {});
    });
}

void CraneSupport::CloseSupport() {
    if (!_supportData) return;
    // Stops an opening still under way, whose tweens would pull the same parts the other way.
    KillMotions();
    _heightTween = Slide(supportLeg.Get(), 1, 0, _supportData->heightData, [this] {
        KillMotions();
        _lengthTween = Slide(mainSupport.Get(), 0, 0, _supportData->lengthData, {});
    });
}

void CraneSupport::KillMotions() {
    _lengthTween.Kill();
    _heightTween.Kill();
}

float CraneSupport::MeasureGround() const {
    // Bounds both the ray and the answer: with a travel of 0.8, ground at 0.5 gives 0.5, while
    // ground at 1.2 is out of reach and gives 0.8.
    const float travel = _supportData->heightData.size;
    const SceneObject* leg = supportLeg.Get();
    if (!leg) return travel;
    // The foot stands on solid ground, never on a zone's trigger or on its own truck.
    CastFilter filter;
    filter.hitTriggers = false;
    if (const Body* own = Host().FindInParents<Body>()) filter.ignoredBody = own->Id();
    const Physics::Hit hit = GetWorld().System<Physics>().CastRay({leg->Position(), -leg->Up()}, travel, filter);
    return hit ? hit.distance : travel;
}

/// Moves one local axis of `target` to `to`; with no target the motion still takes its time, so that the chain goes
/// on.
TweenHandle CraneSupport::Slide(SceneObject* target, int axis, float to, const TransformData& data,
                                std::function<void()> done) {
    Ref<SceneObject> moved = target;
    // Without a target both ends are equal and the tween serves as a plain timer.
    const float from = target ? target->LocalPosition()[axis] : to;
    TweenBuilder tween = Tween(this, from, to, data.time, [moved, axis](float value) {
        if (SceneObject* object = moved.Get()) {
            // Read back at each step so that the other two axes keep whatever values they have by
            // then.
            Vec3 local = object->LocalPosition();
            local[axis] = value;
            object->SetLocalPosition(local);
        }
    });
    tween.SetEase(data.curve);
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

void CraneSupportController::Describe(Fields<CraneSupportController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("supportData", &CraneSupportController::supportData);
    fields.Optional("supports", &CraneSupportController::supports);
    fields.Optional("openDelay", &CraneSupportController::openDelay);
    fields.Optional("closeDelay", &CraneSupportController::closeDelay);
}

void CraneSupportController::OnCreate() {
    for (const Ref<CraneSupport>& support : supports) {
        if (CraneSupport* outrigger = support.Get()) outrigger->Initialize(supportData);
    }
}

void CraneSupportController::OpenSupport() {
    _supportDisposable = After(openDelay, [this] {
        for (const Ref<CraneSupport>& support : supports) {
            if (CraneSupport* outrigger = support.Get()) outrigger->OpenSupport();
        }
    });
}

void CraneSupportController::CloseSupport() {
    // Shares its subscription with OpenSupport: a close asked for 0.2 s into a 0.5 s opening delay
    // means that opening never starts.
    _supportDisposable = After(closeDelay, [this] {
        for (const Ref<CraneSupport>& support : supports) {
            if (CraneSupport* outrigger = support.Get()) outrigger->CloseSupport();
        }
    });
}

void CraneSupportController::CollectSupports() {
    // Cleared first, so repeated calls do not list an outrigger twice; entries made by hand are
    // lost.
    supports.clear();
    for (CraneSupport* support : Host().FindAllInChildren<CraneSupport>(true)) supports.emplace_back(support);
}

}  // namespace Game::CraneSystem
