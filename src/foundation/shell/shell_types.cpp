/*
 * Enters the shell's classes in the type registry, each under a text name and as one of four
 * kinds: asset, component, enum or record. The names are written out by hand, so renaming a C++
 * class does not change its registered name.
 */
#include "foundation/shell/shell_types.h"

#include "engine/content/type_registry.h"
#include "foundation/shell/app_manager.h"
#include "foundation/shell/build_settings.h"
#include "foundation/shell/debug_ui.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/loading_manager.h"
#include "foundation/shell/loading_screen.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "foundation/shell/quality_controller.h"
#include "foundation/shell/scene_localized_text.h"

void RegisterShellTypes(TypeRegistry& types) {
    // Names leave out the namespace, as with Core::GameManager, registered as plain "GameManager",
    // so two classes that differ only by namespace would ask for the same name.
    types.AddAsset<BuildSettings>("BuildSettings");
    types.AddComponent<Core::AppManager>("AppManager");
    using Core::AutoMovingCraneType;
    types.AddEnum<AutoMovingCraneType>("AutoMovingCraneType");
    types.AddComponent<Core::DebugUi>("DebugUi");
    types.AddComponent<Core::GameManager>("GameManager");
    types.AddAsset<Core::GameSettings>("GameSettings");
    types.AddComponent<LoadingSystem::LoadingScreen>("LoadingScreen");
    types.AddComponent<LoadingSystem::LoadingManager>("LoadingManager");
    types.AddRecord<OvraKitGameConfig>("OvraKitGameConfig");
    types.AddComponent<Managers::OvraKitManager>("OvraKitManager");
    types.AddComponent<SceneLocalizedText>("SceneLocalizedText");
    // The nested record is registered by its own name, without the class around it. The asset
    // below holds one as its "qualityData" field.
    types.AddRecord<Managers::QualityController::QualityData>("QualityData");
    types.AddAsset<Managers::QualityController>("QualityController");
    types.AddAsset<Managers::FPSOptimizer>("FPSOptimizer");
    types.AddComponent<Managers::FpsOptimizerCounter>("FpsOptimizerCounter");
}
