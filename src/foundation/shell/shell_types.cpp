#include "foundation/shell/shell_types.h"

#include "engine/content/type_registry.h"
#include "foundation/shell/build_settings.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"

void RegisterShellTypes(TypeRegistry& types) {
    types.AddAsset<BuildSettings>("BuildSettings");
    types.AddRecord<OvraKitGameConfig>("OvraKitGameConfig");
    types.AddComponent<Managers::OvraKitManager>("OvraKitManager");
}
