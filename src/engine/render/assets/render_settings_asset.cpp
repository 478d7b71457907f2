/*
 * Binds the keys of the render settings to their members: the sun belongs to the asset itself, the
 * others to its RenderSettings base. Settings() hands out that base alone, so code that needs the
 * sun has to hold the asset. Each field is optional, so data may name just what it changes.
 */
#include "engine/render/assets/render_settings_asset.h"

#include "engine/content/fields.h"

void RenderSettingsAsset::Describe(Fields<RenderSettingsAsset>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("sun", &RenderSettingsAsset::sun);
    fields.Optional("ambientSky", &RenderSettings::ambientSky);
    fields.Optional("ambientGround", &RenderSettings::ambientGround);
    fields.Optional("wallShade", &RenderSettings::wallShade);
    fields.Optional("wallShadeHeight", &RenderSettings::wallShadeHeight);
    fields.Optional("fog", &RenderSettings::fog);
    fields.Optional("fogColor", &RenderSettings::fogColor);
    fields.Optional("fogStart", &RenderSettings::fogStart);
    fields.Optional("fogEnd", &RenderSettings::fogEnd);
    fields.Optional("fogMaximum", &RenderSettings::fogMaximum);
    fields.Optional("skyTop", &RenderSettings::skyTop);
    fields.Optional("skyHorizon", &RenderSettings::skyHorizon);
    fields.Optional("shadows", &RenderSettings::shadows);
    fields.Optional("antiAliasing", &RenderSettings::antiAliasing);
}
