// The look of a place: a level's root carries a Location, which sets the world's fog, sky and ambient light while it
// is enabled and puts back what was there before when it is disabled, so that a level's look holds exactly while
// its scene is loaded. It may also set the shadow distance, divided by the quality controller's divider.
//
// It writes the world's render settings (settings/render_settings); cameras with settings of their own (the
// dashboard's, the interface's) keep theirs. Distances in metres; colours as the screen shows them, ambient light
// in squared-colour space as RenderSettings keeps it.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

struct RenderSettings;

namespace Game {

class Location final : public Component {
public:
    /// The world's settings that a place sets. Our fog is linear, reaching `fogMaximum` at its end; the sky is a
    /// gradient of two colours.
    struct LightingSettings {
        static void Describe(Fields<LightingSettings>& fields);

        bool fog = true;
        Color fogColor = Color::FromHex(0xD5EEF8);
        float fogStartDistance = 48;  // m from the camera
        float fogEndDistance = 115;   // m
        float fogMaximum = 0.75f;     // share of fog colour at and beyond the end
        Color skyTop = Color::FromHex(0xA8DDF7);
        Color skyHorizon = Color::FromHex(0xC4E7F8);
        Color ambientSky = {0.42f, 0.48f, 0.76f, 1};
        Color ambientGround = {0.62f, 0.52f, 0.46f, 1};

        /// Reads these from the settings...
        void Load(const RenderSettings& settings);
        /// ...and writes them back.
        void Apply(RenderSettings& settings) const;
    };

    static void Describe(Fields<Location>& fields);

    LightingSettings lightingSettings;
    bool overrideShadowDistance = false;
    float shadowDistance = 100;  // m, before the quality controller's divider

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightingSettings _defaultLightingSettings;
    float _defaultShadowDistance = 0;
};

}  // namespace Game
