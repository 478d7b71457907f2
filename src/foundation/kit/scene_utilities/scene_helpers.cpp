/*
 * Connects each component's data names to its members in Describe and does its work in a single
 * entry point. Batching and the destroy timer begin in OnStart, the trigger relay answers physics
 * contacts, and the scale setter is reached by its method name from wired events. The components
 * share no state.
 */
#include "foundation/kit/scene_utilities/scene_helpers.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/scene_object_extensions.h"

namespace Utils {

void StaticBatcher::Describe(Fields<StaticBatcher>& fields) {
    fields.Inherit<Component>();
    fields.Optional("objects", &StaticBatcher::objects);
}

void StaticBatcher::OnStart() {
    std::vector<MeshRenderer*> renderers;
    // Only an empty list selects the host's own hierarchy. A list whose references all resolve to
    // nothing leaves every renderer as it was.
    if (objects.empty()) {
        renderers = Host().FindAllInChildren<MeshRenderer>();
    } else {
        for (const Ref<SceneObject>& object : objects) {
            if (SceneObject* found = object.Get()) {
                for (MeshRenderer* renderer : found->FindAll<MeshRenderer>()) renderers.push_back(renderer);
            }
        }
    }
    for (MeshRenderer* renderer : renderers) renderer->SetStatic(true);
}

void TriggerEnterHandler::Describe(Fields<TriggerEnterHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("onEnter", &TriggerEnterHandler::onEnter);
}

void TriggerEnterHandler::OnTriggerEnter(const TriggerContact& contact) {
    Collider* entering = contact.other.Get();
    if (!entering) return;
    // Code listeners run before the wired ones, and only they receive the collider.
    OnEnter.Raise(*entering);
    onEnter.Raise();
}

void SetGlobalScale::Describe(Fields<SetGlobalScale>& fields) {
    fields.Inherit<Component>();
    fields.Method("Invoke", &SetGlobalScale::Invoke);
}

void SetGlobalScale::Invoke(float scale) {
    Bralkit::Extensions::TransformExtensions::SetGlobalScale(Host(), Vec3(scale));
}

void Destroyer::Describe(Fields<Destroyer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("lifeTime", &Destroyer::lifeTime);
}

void Destroyer::OnStart() {
    // Takes the whole host object, not just this component.
    _timer = After(lifeTime, [this] { GetWorld().Destroy(&Host()); });
}

}  // namespace Utils
