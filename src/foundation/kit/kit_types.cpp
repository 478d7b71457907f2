#include "foundation/kit/kit_types.h"

#include "engine/content/type_registry.h"
#include "foundation/kit/asset_singleton_registry.h"

void RegisterKitTypes(TypeRegistry& types) {
    types.AddAsset<AssetSingletonRegistry>("AssetSingletonRegistry");
}
