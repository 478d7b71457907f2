// The render settings as designer data writes them: the sun, ambient light, fog, sky, shadows and anti-aliasing
// (render_settings.h has the units and defaults, which are the look's). "Auto" values are settled by the renderer
// for the driver it runs on, the cheap ones on a software driver.
//
// The world's own settings live in content/settings/render_settings.lua, read once by the render system and kept
// for the run; a camera may name other settings (the dashboard's, the interface's). The sun lights the layers that no
// Light component lights.
#pragma once

#include <string_view>

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/asset.h"

class RenderSettingsAsset final : public Asset, public RenderSettings {
public:
    static constexpr std::string_view ContentPath = "settings/render_settings";

    static void Describe(Fields<RenderSettingsAsset>& fields);

    DirectionalLight sun;

    const RenderSettings& Settings() const { return *this; }
};
