/*
 * Gives the prop reactions their behaviour in `Run`, which a body's contact and a wheel's touch
 * both reach by default. References that are empty are passed over without an error. The handlers
 * keep no record of having run, so running them once is the caller's part, done by
 * `PhysicalObject`. The timer that clears away a spent effect is here as well.
 */
#include "vehicles/model/collision_handlers.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "vehicles/model/physical_object.h"

namespace Game::Vehicle {

void CollisionHandler::Describe(Fields<CollisionHandler>& fields) {
    fields.Inherit<Component>();
}

void DestroyWithEffectHandler::Describe(Fields<DestroyWithEffectHandler>& fields) {
    fields.Inherit<CollisionHandler>();
    fields.Optional("effectTemplate", &DestroyWithEffectHandler::effectTemplate);
}

void DestroyWithEffectHandler::Run(PhysicalObject& physicalObject) {
    SceneObject& prop = physicalObject.Host();
    if (Template* effect = effectTemplate.Get()) {
        // The effect is made beside the prop, under the same parent, so it does not go when the
        // prop is destroyed below.
        SceneObject& made = GetWorld().Instantiate(*effect, prop.Parent());
        made.SetPose(prop.Position(), prop.Rotation());
        // An effect that brings its own timer keeps its own time; any other gets the default of 3
        // s.
        if (!made.Find<DelayedDestroy>()) made.Add<DelayedDestroy>();
    }
    GetWorld().Destroy(&prop);
}

void SpawnHandler::ObjectInfo::Describe(Fields<ObjectInfo>& fields) {
    fields.Required("template", &ObjectInfo::templateObject);
    fields.Optional("point", &ObjectInfo::point);
}

void SpawnHandler::Describe(Fields<SpawnHandler>& fields) {
    fields.Inherit<CollisionHandler>();
    fields.Optional("objectInfos", &SpawnHandler::objectInfos);
}

void SpawnHandler::Run(PhysicalObject&) {
    for (const ObjectInfo& info : objectInfos) {
        Template* original = info.templateObject.Get();
        if (!original) continue;
        const SceneObject& at = info.point ? *info.point : Host();
        // No parent is passed, so what is spawned does not hang under the handler or the prop.
        GetWorld().Instantiate(*original).SetPose(at.Position(), at.Rotation());
    }
}

void SwitchObjectHandler::ObjectInfo::Describe(Fields<ObjectInfo>& fields) {
    fields.Optional("active", &ObjectInfo::active);
    fields.Required("sceneObject", &ObjectInfo::sceneObject);
}

void SwitchObjectHandler::Describe(Fields<SwitchObjectHandler>& fields) {
    fields.Inherit<CollisionHandler>();
    fields.Optional("objectInfos", &SwitchObjectHandler::objectInfos);
}

void SwitchObjectHandler::Run(PhysicalObject&) {
    for (const ObjectInfo& info : objectInfos) {
        // An object already in the wanted state is not switched again.
        if (SceneObject* object = info.sceneObject.Get(); object && object->IsActiveSelf() != info.active)
            object->SetActive(info.active);
    }
}

void DelayedDestroy::Describe(Fields<DelayedDestroy>& fields) {
    fields.Inherit<Component>();
    fields.Optional("seconds", &DelayedDestroy::seconds);
}

void DelayedDestroy::OnCreate() {
    // The delay is read once, at creation; changing `seconds` afterwards does not move the end.
    After(seconds, [this] { GetWorld().Destroy(&Host()); });
}

}  // namespace Game::Vehicle
