/*
 * Moves objects along a straight line between two points, wrapping each from the end back to the
 * start and scaling it by its progress. The controller fills the line with evenly spaced instances
 * under a holder, then hands each one the points, speed and scale settings. From then on each
 * object advances itself every frame, with its own local position as the only record of its
 * progress. Points and objects are compared in local coordinates, so they need to share a parent
 * space.
 */
#include "presentation/dressing/scroll_object.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Game {

void ScrollObject::ScaleInfo::Describe(Fields<ScaleInfo>& fields) {
    fields.Optional("startScale", &ScaleInfo::startScale);
    fields.Optional("finishScale", &ScaleInfo::finishScale);
    fields.Optional("scaleCurve", &ScaleInfo::scaleCurve);
}

void ScrollObject::Describe(Fields<ScrollObject>& fields) {
    fields.Inherit<Component>();
}

void ScrollObject::StartMove(Ref<SceneObject> first, Ref<SceneObject> second, float speed, ScaleInfo scaleInfo) {
    _first = std::move(first);
    _second = std::move(second);
    _speed = speed;
    _scaleInfo = std::move(scaleInfo);
    _moveObjectDisposable = EveryFrame([this] { Move(GetWorld().Time().deltaTime); });
}

void ScrollObject::Move(float seconds) {
    const SceneObject* first = _first.Get();
    const SceneObject* second = _second.Get();
    if (!first || !second) return;
    const Vec3 start = first->LocalPosition(), end = second->LocalPosition();
    const float length = glm::distance(start, end);
    // Coinciding points would make the remainder and the scale progress below divide by zero.
    if (length == 0) return;
    const Vec3 direction = length <= 0.00001f ? Vec3(0) : (end - start) / length;
    const float along = std::fmod(glm::distance(Host().LocalPosition(), start) + _speed * seconds, length);
    Host().SetLocalPosition(start + direction * along);
    // The clamp keeps the scale between its start and finish values even where the curve
    // overshoots.
    const float scale = Clamp(_scaleInfo.scaleCurve.Evaluate(along / length), 0.0f, 1.0f);
    Host().SetLocalScale(glm::mix(_scaleInfo.startScale, _scaleInfo.finishScale, scale));
}

void ScrollObjectController::Describe(Fields<ScrollObjectController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("firstPoint", &ScrollObjectController::firstPoint);
    fields.Optional("secondPoint", &ScrollObjectController::secondPoint);
    fields.Optional("objectTemplate", &ScrollObjectController::objectTemplate);
    fields.Optional("holder", &ScrollObjectController::holder);
    fields.Optional("randomRotateRange", &ScrollObjectController::randomRotateRange);
    fields.Optional("distanceBetweenSpawn", &ScrollObjectController::distanceBetweenSpawn);
    fields.Optional("scrollSpeed", &ScrollObjectController::scrollSpeed);
    fields.Optional("scaleInfo", &ScrollObjectController::scaleInfo);
}

void ScrollObjectController::Regenerate() {
    Generate();
    StartMoveObjects();
}

// Objects already being destroyed are left out, so that a regeneration doesn't start the old ones
// moving beside the new.
std::vector<ScrollObject*> ScrollObjectController::ObjectsUnderHolder() const {
    std::vector<ScrollObject*> found;
    if (const SceneObject* under = holder.Get())
        for (ScrollObject* object : under->FindAllInChildren<ScrollObject>(true))
            if (!object->IsDestroying() && !object->Host().IsDestroying()) found.push_back(object);
    return found;
}

// The old objects go before the settings are checked, so a missing reference or a bad distance
// leaves none behind.
void ScrollObjectController::Generate() {
    for (ScrollObject* object : ObjectsUnderHolder()) GetWorld().Destroy(&object->Host());
    SceneObject* under = holder.Get();
    const SceneObject* first = firstPoint.Get();
    const SceneObject* second = secondPoint.Get();
    const Template* made = objectTemplate.Get();
    if (!under || !first || !second || !made) return;
    const Vec3 start = first->LocalPosition();
    const float length = glm::distance(start, second->LocalPosition());
    // A spacing of zero or less would keep the loop below from ever reaching the end.
    if (length <= 0 || distanceBetweenSpawn <= 0) return;
    const Vec3 direction = (second->LocalPosition() - start) / length;
    // The end point itself gets no object because it wraps onto the start: length 10 with spacing
    // 5 places objects at 0 and 5, and spacing 4 at 0, 4 and 8.
    for (int index = 0; static_cast<float>(index) * distanceBetweenSpawn < length; ++index) {
        const float along = static_cast<float>(index) * distanceBetweenSpawn;
        SceneObject& object = GetWorld().Instantiate(*made, under);
        object.SetLocalPose(
            start + direction * along,
            AngleAxis(GetWorld().GetRandom().Range(randomRotateRange.min, randomRotateRange.max), Axes::Up));
        object.SetLocalScale(Vec3(1));
    }
}

void ScrollObjectController::StartMoveObjects() {
    _spawnedObjects.clear();
    for (ScrollObject* object : ObjectsUnderHolder()) {
        _spawnedObjects.emplace_back(object);
        object->StartMove(firstPoint, secondPoint, scrollSpeed, scaleInfo);
    }
}

}  // namespace Game
