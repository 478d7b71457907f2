/*
 * Keeps the GLSL of the built-in shaders as strings and pairs a vertex with a fragment text in
 * each function below, adding defaults for properties that a material may leave unset. The texts
 * use names such as uModel, uFogRange and aPosition without declaring them, so those declarations
 * have to be put in front before compiling. Variants are chosen by defines, not by uniforms. The
 * full-screen shaders share one vertex text, and the outline mask and the shadow caster share
 * another.
 */
#include "engine/render/builtin_shaders.h"

namespace {

// Lighting happens in squared colour: a vertex colour c lights as c * c, and the result is square-rooted, which is
// close to the screen's gamma and keeps the pastels from washing out. Ambient and sun are per vertex; shadow,
// highlight, rim and fog per pixel.
constexpr const char* LitVertex = R"(
uniform vec4 color;
#ifdef INTERACT_FOLIAGE
uniform vec4 _position;
uniform float _bendRadius, _bendAmount;
#endif
out vec3 vAmbient, vDiffuse, vShadow, vNormal, vToEye, vWorld;
out float vDepth, vAlpha, vWall;
out vec2 vUv;
#if defined(KIND_GLASS) || defined(SURFACE_NOISE)
out vec3 vLocal;
#endif
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
#ifdef INTERACT_FOLIAGE
    // Leaves lean away from "_position" (the vehicle), the more the nearer it is and the higher they stand above the
    // model's foot, so that stems stay planted.
    vec3 foot = (uModel * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
    vec2 away = world.xz - _position.xz;
    float near = 1.0 - smoothstep(0.0, _bendRadius, length(away));
    float height = max(world.y - foot.y, 0.0);
    world.xz += normalize(away + vec2(0.0001)) * near * height * _bendAmount;
    world.y -= near * height * _bendAmount * 0.35;
#endif
    vec3 n = normalize(uNormalMatrix * aNormal);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec4 c = aColor * color;
    vec3 albedo = c.rgb * c.rgb;
#ifdef KIND_UNLIT
    vAmbient = albedo;
    vDiffuse = vec3(0.0);
    vWall = 0.0;
#else
    vAmbient = albedo * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vDiffuse = albedo * uSunColor * max(dot(n, uSunDirection), 0.0);
    // How much of a wall this is: the foot darkening is worked out per pixel, as walls have few vertices.
    vWall = uWallShade.y > 0.0 ? 1.0 - max(n.y, 0.0) : 0.0;
#endif
    vShadow = (uShadowMatrix * vec4(world + n * uShadowParams.x, 1.0)).xyz * 0.5 + 0.5;
    vShadow.z -= 0.0004;
    // The depth, not the fog, is interpolated: fog clamped at the corners of a wide floor would fog it all.
    vDepth = gl_Position.w;
    vNormal = n;
    vToEye = uEye - world;
    vWorld = world;
    vAlpha = c.a;
    vUv = aUv;
#if defined(KIND_GLASS) || defined(SURFACE_NOISE)
    vLocal = aPosition;
#endif
}
)";

// The order of steps matters. Light is summed in squared colour and square-rooted once; ripples,
// fake light, texture, fog and tint follow in display colour, where fog added before the root
// would come out too bright (0.25 would show as 0.5). Foot darkening touches the ambient part
// only, and shadow takes away sun and highlight but leaves the rim. Five squarings raise `h` to
// the power 32, so the highlight is a sharp 64th power plus a faint wider 32nd. With SHADOW_TAPS
// neither 1 nor 4, `lit` stays 1.
constexpr const char* LitFragment = R"(
uniform vec4 tint;
#ifdef TEXTURED
uniform sampler2D mainTexture;
#endif
#ifdef CUSTOM_FADE
uniform vec4 _FadeColor;
uniform float _FadeColorFactor;
#endif
#ifdef SURFACE_NOISE
uniform vec4 _SurfaceNoise_ST, _FoamColor;
#endif
in vec3 vAmbient, vDiffuse, vShadow, vNormal, vToEye, vWorld;
in float vDepth, vAlpha, vWall;
in vec2 vUv;
#if defined(KIND_GLASS) || defined(SURFACE_NOISE)
in vec3 vLocal;
#endif
#ifdef SURFACE_NOISE
// Value noise of the mesh's metres, for the ripples of running water.
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}
#endif
out vec4 fragColor;
void main() {
    float lit = 1.0;
    float foot = mix(uWallShade.x, 1.0, smoothstep(0.0, max(uWallShade.y, 0.001), vWorld.y));
#if SHADOW_TAPS == 1
    lit = texture(uShadowMap, vShadow);
#elif SHADOW_TAPS == 4
    float t = uShadowParams.y;
    lit = 0.25 * (texture(uShadowMap, vShadow + vec3(t, 0.4 * t, 0.0)) + texture(uShadowMap, vShadow + vec3(-0.4 * t, t, 0.0)) +
                  texture(uShadowMap, vShadow + vec3(-t, -0.4 * t, 0.0)) + texture(uShadowMap, vShadow + vec3(0.4 * t, -t, 0.0)));
#endif
    vec3 c = vAmbient * mix(1.0, foot, vWall) + vDiffuse * lit;
#if defined(KIND_GLOSS) || defined(KIND_GLASS)
    vec3 n = normalize(vNormal), e = normalize(vToEye);
    float h = max(dot(n, normalize(e + uSunDirection)), 0.0), rim = 1.0 - max(dot(n, e), 0.0);
    h *= h; h *= h; h *= h; h *= h; h *= h;
    rim *= rim; rim *= rim;
    c += vec3(1.0, 0.93, 0.8) * (h * h * 0.42 + h * 0.04) * lit + vec3(0.5, 0.66, 0.9) * rim * 0.22;
#endif
#ifdef KIND_GLASS
    // Diagonal streaks across the pane, fixed in the mesh's metres so that the panes of one vehicle line up and keep
    // their spacing wherever the mesh is drawn, at a street's scale or enlarged among the interface.
    float g = fract(dot(vLocal, vec3(0.33, 0.42, -0.25)));
    c += vec3(0.16, 0.30, 0.42) * (0.3 * abs(g * 2.0 - 1.0) + 0.55 * smoothstep(0.13, 0.11, abs(g - 0.2)) +
                                   0.4 * smoothstep(0.04, 0.025, abs(g - 0.42)));
#endif
    c = sqrt(c);
#ifdef SURFACE_NOISE
    // Ripples: noise tiled by the first two numbers and slid by the last, along the channel's local z.
    vec2 p = vec2(vLocal.x / max(_SurfaceNoise_ST.x, 0.01), vLocal.z * _SurfaceNoise_ST.y * 10.0 + _SurfaceNoise_ST.w * 10.0);
    float ripple = Noise(p * 2.0) * 0.65 + Noise(p * 5.0) * 0.35;
    c = mix(c, _FoamColor.rgb, smoothstep(0.55, 0.8, ripple) * _FoamColor.a);
#endif
#ifdef CUSTOM_FADE
    // A fake light: the surface tinted towards the light's colour by its strength, lit or in shadow alike.
    c = mix(c, c * 0.35 + _FadeColor.rgb, clamp(_FadeColorFactor, 0.0, 1.0) * _FadeColor.a);
#endif
    float alpha = vAlpha;
#ifdef TEXTURED
    vec4 sampled = texture(mainTexture, vUv);
    c *= sampled.rgb;
    alpha *= sampled.a;
#endif
    float fog = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
    c = mix(c, uFogColor.rgb, fog);
    fragColor = vec4(mix(c, tint.rgb, tint.a), alpha);
}
)";

// A picture laid over other surfaces: "_ShadowTex" tinted by the colour, unlit, fogged like what it lies on.
constexpr const char* DecalVertex = R"(
out vec2 vUv;
out float vDepth;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vDepth = gl_Position.w;
    vUv = aUv;
}
)";

// Uses the lit shader's fog formula, so a decal fades along with the surface under it: for a range
// of 50 to 150, a depth of 100 gives half of the fog colour's alpha. Only the colour is fogged;
// the alpha is kept for blending. The floor of 0.001 keeps an empty range from dividing by 0.
constexpr const char* DecalFragment = R"(
uniform vec4 color;
uniform sampler2D _ShadowTex;
in vec2 vUv;
in float vDepth;
out vec4 fragColor;
void main() {
    vec4 c = texture(_ShadowTex, vUv) * color;
    float fog = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
    fragColor = vec4(mix(c.rgb, uFogColor.rgb, fog), c.a);
}
)";

// Three vertices from gl_VertexID cover the viewport; no buffers needed.
constexpr const char* FullScreenVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The vertex text above gives corners at (-1, -1), (3, -1) and (-1, 3), one triangle larger than
// the viewport, so that `vUv` runs from 0 to 1 over the visible part. Its y is 0 at the bottom,
// where the horizon colour belongs, and smoothstep levels the gradient off at both ends.
constexpr const char* SkyFragment = R"(
uniform vec4 skyTop, skyHorizon;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(mix(skyHorizon.rgb, skyTop.rgb, smoothstep(0.0, 1.0, vUv.y)), 1.0); }
)";

// A plain copy of a picture, for a camera's picture passed on to the screen.
constexpr const char* CopyFragment = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(textureLod(_MainTex, vUv, 0.0).rgb, 1.0); }
)";

// A nine-tap Gaussian blur in two passes, across (PASS 0) and then down (PASS 1): the centre and four taps each side,
// `_Blur` apart as a share of the picture's width; down, the step is scaled so that it spans as many pixels.
constexpr const char* BlurFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Weights[5];
uniform float _Blur;
in vec2 vUv;
out vec4 fragColor;
void main() {
#if PASS == 1
    vec2 step = vec2(0.0, _Blur * _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0));
#else
    vec2 step = vec2(_Blur, 0.0);
#endif
    vec3 sum = textureLod(_MainTex, vUv, 0.0).rgb * _Weights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = step * float(i);
        sum += (textureLod(_MainTex, vUv + offset, 0.0).rgb + textureLod(_MainTex, vUv - offset, 0.0).rgb) * _Weights[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";

// A light FXAA: two taps along the edge found from the luma gradient of four neighbours.
constexpr const char* FxaaFragment = R"(
uniform sampler2D sceneTexture;
uniform vec4 texelSize;
in vec2 vUv;
out vec4 fragColor;
vec3 Tap(vec2 offset) { return textureLod(sceneTexture, vUv + offset * texelSize.xy, 0.0).rgb; }
void main() {
    const vec3 luma = vec3(0.3, 0.59, 0.11);
    float a = dot(Tap(vec2(-0.5, -0.5)), luma), b = dot(Tap(vec2(0.5, -0.5)), luma);
    float c = dot(Tap(vec2(-0.5, 0.5)), luma), d = dot(Tap(vec2(0.5, 0.5)), luma);
    vec2 edge = vec2(c + d - a - b, a + c - b - d);
    edge = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.04), -2.0, 2.0);
    fragColor = vec4(0.5 * (Tap(edge * 0.3) + Tap(-edge * 0.3)), 1.0);
}
)";

// The outline pass. The mask draws the mesh as it is, only into the stencil. The fill draws it pushed out on screen
// by `_OutlineWidth` pixels of a 1920-pixel-tall screen, in one flat colour, wherever the stencil is not marked: what
// is left is a rim. Pushing along normals averaged over each position keeps the rim closed at hard edges; a mesh
// without them pushes along its own.
constexpr const char* PlainVertex = R"(
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// The colour is a filler, since the mask is there for the stencil alone.
constexpr const char* MaskFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// `across` is the change of clip.xy / clip.w along the normal, without the division by w squared,
// as only its direction counts. Pixels become clip units by 2 / uViewport, and multiplying by w
// cancels the later perspective divide, so the rim is equally wide near and far: a width of 2 is 1
// pixel on a viewport 960 tall. A normal that points straight along the view has no direction on
// screen, and a point behind the camera no usable one; both stay where they are. An extra 0 of
// zero length falls back to the mesh's own normal.
constexpr const char* OutlineFillVertex = R"(
uniform float _OutlineWidth;
void main() {
    vec4 clip = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vec3 n = dot(aExtra0.xyz, aExtra0.xyz) > 1e-8 ? aExtra0.xyz : aNormal;
    vec4 clipNormal = uViewProjection * vec4(normalize(uNormalMatrix * n), 0.0);
    // Which way the point moves on screen, in pixels, as it moves along the normal.
    vec2 across = (clipNormal.xy * clip.w - clip.xy * clipNormal.w) * uViewport;
    float length2 = dot(across, across);
    if (length2 > 1e-12 && clip.w > 0.0) {
        float pixels = _OutlineWidth * uViewport.y / 1920.0;
        clip.xy += across * inversesqrt(length2) * pixels * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
}
)";

// Neither lit nor fogged, so the rim keeps its colour at any distance.
constexpr const char* OutlineFillFragment = R"(
uniform vec4 _OutlineColor;
out vec4 fragColor;
void main() { fragColor = _OutlineColor; }
)";

// Stalks standing on a paint mask (components/stalk_field.h): each vertex moves about its stalk's foot, in extra 0,
// by the mask's value there, read in the vertex stage. Lit like matte, both faces alike, with the sun's shadow.
constexpr const char* StalkVertex = R"(
uniform sampler2D _NoGrassTex;
uniform mat4 _otherMatrix;
uniform float _top, _bottom, _HeightFactor, stubble;
uniform vec4 color, strawColor;
out vec3 vAmbient, vDiffuse, vShadow;
out float vDepth;
void main() {
    vec3 foot = (uModel * vec4(aExtra0.xyz, 1.0)).xyz;
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    float m = textureLod(_NoGrassTex, (_otherMatrix * vec4(foot, 1.0)).xz, 0.0).a;
    float sunk = smoothstep(0.55, 0.9, m);
    float bent = smoothstep(0.04, 0.55, m) * (1.0 - sunk);
    float span = max(_top - _bottom, 0.001);
    float share = clamp((world.y - _bottom) / span, 0.0, 1.0);
    float keep = stubble + (1.0 - stubble) * (1.0 - sunk) * clamp(_HeightFactor, 0.0, 1.0);
    vec3 d = world - foot;
    d.y *= keep * (1.0 - 0.4 * bent);
    d.xz += vec2(cos(aUv.x), sin(aUv.x)) * bent * share * share * span * 0.35;
    world = foot + d;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec4 c = mix(aColor, strawColor, max(sunk, 1.0 - keep)) * color;
    vec3 albedo = c.rgb * c.rgb;
    // Leaves let light through: the side away from the sun is lit a little too.
    vAmbient = albedo * mix(uAmbientGround, uAmbientSky, 0.35 + 0.65 * share);
    vDiffuse = albedo * uSunColor * (abs(dot(n, uSunDirection)) * 0.75 + 0.25);
    vShadow = (uShadowMatrix * vec4(world + vec3(0.0, uShadowParams.x, 0.0), 1.0)).xyz * 0.5 + 0.5;
    vShadow.z -= 0.0004;
    vDepth = gl_Position.w;
}
)";

// Takes one shadow tap however many the lit shader takes. The root undoes the squared colour of
// the vertex stage, as in the lit shader, and has to come before the fog. The alpha is 1, so
// stalks are opaque whatever their colour's alpha.
constexpr const char* StalkFragment = R"(
in vec3 vAmbient, vDiffuse, vShadow;
in float vDepth;
out vec4 fragColor;
void main() {
    float lit = 1.0;
#if SHADOW_TAPS >= 1
    lit = texture(uShadowMap, vShadow);
#endif
    vec3 c = sqrt(vAmbient + vDiffuse * lit);
    float fog = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
    fragColor = vec4(mix(c, uFogColor.rgb, fog), 1.0);
}
)";

}  // namespace

// Must be drawn before the fill, which tests the stencil that this marks. Both start from the same
// clip position, so the mask covers the unpushed mesh and just the pushed part is left.
ShaderSource OutlineMaskShader() {
    return {PlainVertex, MaskFragment};
}

ShaderSource OutlineFillShader() {
    ShaderSource source{OutlineFillVertex, OutlineFillFragment};
    source.defaults.SetColor("_OutlineColor", Colors::White);
    // In pixels of a screen 1920 tall; the vertex text scales it by the viewport's height.
    source.defaults.SetFloat("_OutlineWidth", 2);
    return source;
}

// `kindDefine` is the bare name of a define. The texts test KIND_UNLIT, KIND_GLOSS and KIND_GLASS;
// another KIND_ name gives plain ambient and sun without highlight or rim. The vertex stage bends
// foliage before it works out light, depth and shadow, so these follow the moved leaf. It looks
// the shadow up a little off the surface along the normal, and 0.0004 nearer, to keep a surface
// from shading itself. Foot darkening is measured from world height 0, not from the model's foot.
ShaderSource LitShader(std::string_view kindDefine) {
    // The view is made a string first, because a literal and a string_view cannot be joined with
    // +. KIND_GLASS becomes "#define KIND_GLASS 1".
    ShaderSource source{LitVertex, LitFragment, "#define " + std::string(kindDefine) + " 1"};
    source.defaults.SetColor("color", Colors::White);
    // The alpha is the strength: at 0 the last mix keeps the shaded colour, at 1 the tint replaces
    // it, fog included.
    source.defaults.SetColor("tint", Colors::Clear);
    source.defaults.SetFloat("_bendRadius", 3);
    // With these two defaults, a leaf 2 m above the foot and 1.5 m from "_position" has near =
    // 0.5, so it moves 2 * 0.5 * 0.35 = 0.35 m sideways and about 0.12 m down. From 3 m on nothing
    // moves.
    source.defaults.SetFloat("_bendAmount", 0.35f);
    // The alpha caps the foam: even the strongest ripple covers 0.7 of the surface colour.
    source.defaults.SetColor("_FoamColor", Color::FromHex(0xFBF8F1, 0.7f));
    // x divides the local x and y * 10 multiplies the local z, so the noise runs 2.5 units per
    // metre across and 1 along, which stretches the ripples along the channel. Raising w by 0.1
    // slides them by one unit; z is not read.
    source.defaults.SetVector("_SurfaceNoise_ST", Vec4(0.4f, 0.1f, 0, 0));
    return source;
}

// White leaves the picture's own colour and alpha unchanged.
ShaderSource DecalShader() {
    ShaderSource source{DecalVertex, DecalFragment};
    source.defaults.SetColor("color", Colors::White);
    return source;
}

// Reads neither texture nor alpha, so whatever is drawn with it casts a solid shadow. It goes
// through uViewProjection, which must therefore hold the sun's matrix during this pass.
ShaderSource ShadowCasterShader() {
    return {PlainVertex, "out vec4 fragColor;\nvoid main() { fragColor = vec4(1.0); }\n"};
}

ShaderSource SkyShader() {
    return {FullScreenVertex, SkyFragment};
}

// The edge vector lies at right angles to the brightness gradient. Where the two upper taps are 1
// and the lower ones 0, it is (2, 0), grows to 50 by the division and is clamped to 2, so the taps
// lie 0.6 pixels to either side along the edge. An even area gives (0, 0), and both taps read the
// pixel itself. The 0.04 keeps the division from reaching 0.
ShaderSource FxaaShader() {
    return {FullScreenVertex, FxaaFragment};
}

// Writes an alpha of 1 whatever the source holds, so the copy is opaque.
ShaderSource CopyShader() {
    return {FullScreenVertex, CopyFragment};
}

// `_Blur` is a share of the width in both passes: 0.01 of a 1920 by 1080 picture is 19.2 pixels
// across, and down it becomes 0.01 * 1920 / 1080 of the height, again 19.2 pixels.
ShaderSource BlurShader() {
    ShaderSource source{FullScreenVertex, BlurFragment};
    // Until weights are set, only the centre tap counts and the blur is a plain copy. The first
    // weight plus twice the other four must make 1, or the picture changes in brightness.
    source.defaults.SetFloatArray("_Weights", {1, 0, 0, 0, 0});
    return source;
}

// The mask's alpha first bends a stalk, then sinks it. Up to 0.04 it stands; at 0.55 it is fully
// bent, 0.6 of its height, its tip moved by 0.35 of the span in the direction of the angle in
// aUv.x; from 0.9 it is upright again but cut to the stubble and coloured as straw. The mask is
// read at the foot, so a stalk moves as one.
ShaderSource StalkShader() {
    ShaderSource source{StalkVertex, StalkFragment};
    source.defaults.SetColor("color", Colors::White);
    source.defaults.SetColor("strawColor", Color::FromHex(0xD9B56C));
    // Full height: 0.14 + 0.86 * 1 = 1. At 0 just the stubble share is left, and the colour turns
    // to straw by the 0.86 that is missing.
    source.defaults.SetFloat("_HeightFactor", 1);
    source.defaults.SetFloat("_bottom", 0);
    // World heights, not heights above each foot. With 0 and 2, a point at 1 m has a share of 0.5
    // and bends a quarter as far as the tip, since the share is squared.
    source.defaults.SetFloat("_top", 2);
    source.defaults.SetFloat("stubble", 0.14f);
    // Takes world positions to the mask's texture coordinates, read from x and z of the result.
    // The identity makes one metre span the whole mask, so a larger field needs a matrix of its
    // own.
    source.defaults.Set("_otherMatrix", Mat4(1));
    return source;
}
