/*
 * Sets up the application's shell when its component is created: saving, frame rate, services, the
 * debug console and shadows. After that it reacts to world events by saving the preferences, and
 * late in each frame it keeps the shaders' shadow distance in step with the render settings.
 */
#include "foundation/shell/app_manager.h"

#include "engine/content/fields.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/shell/debug_ui.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/quality_controller.h"

namespace Core {

using Bralkit::SaveSystem::CustomPrefs;

void AppManager::Describe(Fields<AppManager>& fields) {
    fields.Inherit<Component>();
    fields.Optional("serviceTemplates", &AppManager::serviceTemplates);
}

void AppManager::OnCreate() {
    SceneSingleton::OnCreate();
    World& world = GetWorld();
    Listen(world.OnLowMemory, [] { CustomPrefs::Save(); });
    // Saves on entering the pause, not on leaving it: a mobile system may end a paused app without
    // a quit event.
    Listen(world.OnPause, [](bool paused) {
        if (paused) CustomPrefs::Save();
    });
    Listen(world.OnQuit, [] { CustomPrefs::Save(); });
    world.SetTargetFrameRate(60);
    for (const Ref<Template>& service : serviceTemplates) {
        // Empty entries are skipped; the services are made under this object.
        if (const Template* made = service.Get()) world.Instantiate(*made, &Host()).SetName(made->Root().Name());
    }
    // The game never runs inside an authoring editor, so the remote switch alone makes the console's opener.
    if (OvraKitGameConfig::Current().debugEnabled != 0) DebugUi::Create();
    Managers::QualityController::Instance().SetupShadow();
    // Every device that runs OpenGL ES 3.0 draws instanced, so shadows stay on.
}

void AppManager::OnLateFrame() {
    const float distance = GetWorld().System<RenderSystem>().DefaultSettings().shadows.distance;
    // Compares with the value last sent, not last frame's, so a slow drift adds up until it is
    // sent.
    if (NearlyEqual(distance, _lastShadowDistance)) return;
    _lastShadowDistance = distance;
    GetWorld().System<RenderSystem>().GetRenderer().SetGlobal("_ShadowDistance", distance);
}

}  // namespace Core
