// How a camera lights and finishes its picture: ambient light, fog, sky, shadows and anti-aliasing. The level, the
// dashboard and the interface each use their own. Colours are as the screen shows them; distances in metres.
// "Auto" values are chosen by the renderer for the driver it runs on (cheap ones on a software driver).
#pragma once

#include "engine/content/named_enum.h"
#include "engine/core/color.h"

template <class T>
class Fields;

NAMED_ENUM(ShadowQuality, Auto, Off,
           /// One filtered tap per pixel.
           OneTap,
           /// Four filtered taps in a rotated square.
           FourTaps);

NAMED_ENUM(ShadowCaching, Auto,
           /// Static casters are drawn once into a kept map; each frame copies it and adds the moving ones.
           Cached, Live);

/// How the shadowed area follows the camera. A kept map always moves in its own steps.
NAMED_ENUM(ShadowProjection,
           /// Along the camera's sight exactly: no texel is lost, but edges crawl a little as the camera moves.
           CloseFit,
           /// Across the sight in whole texels, so that edges stand still as the camera moves.
           StableFit);

NAMED_ENUM(AntiAliasing, Auto, None, Fxaa);

struct ShadowSettings {
    static void Describe(Fields<ShadowSettings>& fields);

    ShadowQuality quality = ShadowQuality::Auto;
    ShadowCaching caching = ShadowCaching::Auto;
    ShadowProjection projection = ShadowProjection::StableFit;
    int resolution = 2048;      // texels per side
    float distance = 40;        // half the width of the shadowed area, m; its depth is three quarters of that
    float softness = 0.8f;      // spread of the four taps, texels
    float normalOffset = 1.1f;  // receivers are pushed out along their normal by this many texels
};

struct RenderSettings {
    Color ambientSky = {0.42f, 0.48f, 0.76f, 1};     // light from above, squared-colour space
    Color ambientGround = {0.62f, 0.52f, 0.46f, 1};  // light from below, squared-colour space
    /// Walls darken to this share of ambient light at their foot...
    float wallShade = 0.66f;
    /// ...rising back to full over this height, m. 0 turns the darkening off.
    float wallShadeHeight = 1.5f;

    bool fog = true;
    Color fogColor = Color::FromHex(0xD5EEF8);
    float fogStart = 48;       // m from the camera
    float fogEnd = 115;        // m
    float fogMaximum = 0.75f;  // share of fog colour at and beyond fogEnd

    Color skyTop = Color::FromHex(0xA8DDF7);
    Color skyHorizon = Color::FromHex(0xC4E7F8);

    ShadowSettings shadows;
    AntiAliasing antiAliasing = AntiAliasing::Auto;
};
