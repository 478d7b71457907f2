/*
 * Passes the application key from the build settings asset to the SDK, through a hook that runs
 * before the first scene.
 */
#include "foundation/shell/ovra_kit_app.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/shell/build_settings.h"
#include "publisher/sdk.h"

void BuildSettings::Describe(Fields<BuildSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("applicationKey", &BuildSettings::applicationKey);
    fields.Optional("consoleEntryCode", &BuildSettings::consoleEntryCode);
    fields.Optional("applicationVersion", &BuildSettings::applicationVersion);
}

void OvraKitApp::init() {
    Publisher::SdkConfiguration configuration;
    configuration.applicationKey = BuildSettings::Instance().applicationKey;
    Publisher::Sdk::Current().Init(configuration);
}

void OvraKitApp::HookBeforeFirstScene(World& world) {
    // Has to be added before the first scene loads; otherwise LoadingManager would wait for an SDK
    // that nobody started.
    world.OnBeforeFirstScene.Add(+[] { init(); });
}
