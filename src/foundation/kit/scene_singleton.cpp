/*
 * Finds the persistent object that automatically made services are placed under.
 */
#include "foundation/kit/scene_singleton.h"

namespace InternalSingleton {

SceneObject& SingletonRoot::Root() {
    return World::Current().PersistentRoot(RootName);
}

}  // namespace InternalSingleton
