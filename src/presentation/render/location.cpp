/*
 * Writes a level's fog, sky, ambient light and shadow distance into the world's shared render
 * settings on enable, and writes back on disable what it saved first. The saved values live in the
 * component, so two places enabled together must be disabled in reverse order for the first look
 * to return.
 */
#include "presentation/render/location.h"

#include "engine/content/fields.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "foundation/shell/quality_controller.h"

namespace Game {
namespace {

// Returned by reference, so that writes reach the world's own settings and not a copy.
RenderSettingsAsset& WorldSettings(World& world) {
    return world.System<RenderSystem>().DefaultSettings();
}

}  // namespace

void Location::LightingSettings::Describe(Fields<LightingSettings>& fields) {
    fields.Optional("fog", &LightingSettings::fog);
    fields.Optional("fogColor", &LightingSettings::fogColor);
    fields.Optional("fogStartDistance", &LightingSettings::fogStartDistance);
    fields.Optional("fogEndDistance", &LightingSettings::fogEndDistance);
    fields.Optional("fogMaximum", &LightingSettings::fogMaximum);
    fields.Optional("skyTop", &LightingSettings::skyTop);
    fields.Optional("skyHorizon", &LightingSettings::skyHorizon);
    fields.Optional("ambientSky", &LightingSettings::ambientSky);
    fields.Optional("ambientGround", &LightingSettings::ambientGround);
}

// Load and Apply mirror each other field by field: a new setting must be added to both, or it is
// not put back on disable.
void Location::LightingSettings::Load(const RenderSettings& settings) {
    fog = settings.fog;
    fogColor = settings.fogColor;
    fogStartDistance = settings.fogStart;
    fogEndDistance = settings.fogEnd;
    fogMaximum = settings.fogMaximum;
    skyTop = settings.skyTop;
    skyHorizon = settings.skyHorizon;
    ambientSky = settings.ambientSky;
    ambientGround = settings.ambientGround;
}

void Location::LightingSettings::Apply(RenderSettings& settings) const {
    settings.fog = fog;
    settings.fogColor = fogColor;
    settings.fogStart = fogStartDistance;
    settings.fogEnd = fogEndDistance;
    settings.fogMaximum = fogMaximum;
    settings.skyTop = skyTop;
    settings.skyHorizon = skyHorizon;
    settings.ambientSky = ambientSky;
    settings.ambientGround = ambientGround;
}

void Location::Describe(Fields<Location>& fields) {
    fields.Inherit<Component>();
    fields.Optional("lightingSettings", &Location::lightingSettings);
    fields.Optional("overrideShadowDistance", &Location::overrideShadowDistance);
    fields.Optional("shadowDistance", &Location::shadowDistance);
}

void Location::OnEnable() {
    RenderSettings& settings = WorldSettings(GetWorld());
    // Saving has to come before Apply, which overwrites these values.
    _defaultLightingSettings.Load(settings);
    lightingSettings.Apply(settings);
    // Saved even without the override, because OnDisable writes it back in either case.
    _defaultShadowDistance = settings.shadows.distance;
    // A distance of 100 with a divider of 2 gives 50. The divider is read at this moment, so a
    // later change of it does not move the distance until the next enable.
    if (overrideShadowDistance)
        settings.shadows.distance = shadowDistance / Managers::QualityController::Instance().ShadowDistanceDivider();
}

void Location::OnDisable() {
    RenderSettings& settings = WorldSettings(GetWorld());
    _defaultLightingSettings.Apply(settings);
    settings.shadows.distance = _defaultShadowDistance;
}

}  // namespace Game
