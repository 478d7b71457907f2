/*
 * Sends objects back to the pool they are bound to, or destroys those that have no way back.
 */
#include "foundation/kit/pool/pool_object.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/object_extensions.h"

namespace ZunkPoolManager {

void PoolObject::Describe(Fields<PoolObject>& fields) {
    fields.Inherit<Component>();
}

void PoolObject::ReturnToPool() {
    // A full pool destroys the object instead of keeping it, so callers must not rely on it
    // afterwards.
    if (Bralkit::Extensions::ObjectExtensions::IsAlive(_pool)) _pool->Push(&Host());
}

void PoolExtensions::ReturnToPoolOrDestroy(SceneObject& object) {
    // The search is by interface, so a template's own pool component works as well as
    // `PoolObject`.
    if (IPoolObject* poolObject = object.Find<IPoolObject>()) {
        poolObject->ReturnToPool();
    } else {
        object.GetWorld().Destroy(&object);
    }
}

}  // namespace ZunkPoolManager
