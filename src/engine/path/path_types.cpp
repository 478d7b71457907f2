/*
 * Registers the path component under the name "ScenePath" in a given registry.
 */
#include "engine/path/path_types.h"

#include "engine/content/type_registry.h"
#include "engine/path/scene_path.h"

void RegisterPathTypes(TypeRegistry& types) {
    types.AddComponent<ScenePath>("ScenePath");
}
