#include "engine/ui/ui_shaders.h"

#include "engine/render/renderer.h"

namespace {

// The model matrix is applied in full, w and all, so that a quad can be given straight in clip space.
// BATCHED: many shapes in one mesh, already placed, each vertex carrying its shape's parameters (see
// ui_draw_list.cpp for the layout) instead of uniforms.
constexpr const char* ShapeVertex = R"(
out vec2 vLocal, vUv;
#ifdef BATCHED
flat out vec4 vShape, vColorTop, vColorBottom, vBorderColor, vParams;
flat out vec2 vGradient;
void main() {
    vLocal = aExtra0.xy;
    vUv = aExtra0.zw;
    vShape = aExtra1;
    vColorTop = aExtra2;
    vColorBottom = aExtra3;
    vBorderColor = aExtra4;
    vParams = aExtra5;
    vGradient = aNormal.xy;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
#else
uniform vec4 area, uvRect, shape;
void main() {
    vLocal = mix(area.xy, area.zw, aPosition.xy);
    vec2 t = vLocal / max(shape.xy, vec2(1e-4)) * 0.5 + 0.5;
    vUv = mix(uvRect.xy, uvRect.zw, vec2(t.x, 1.0 - t.y));
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
#endif
)";

constexpr const char* ShapeFragment = R"(
#ifdef BATCHED
flat in vec4 vShape, vColorTop, vColorBottom, vBorderColor, vParams;
flat in vec2 vGradient;
#define shape vShape
#define colorTop vColorTop
#define colorBottom vColorBottom
#define gradient vGradient
#define borderColor vBorderColor
#define params vParams
#else
uniform vec4 shape, colorTop, colorBottom, gradient, borderColor, params;
#endif
uniform float clip;
#ifdef TEXTURED
uniform sampler2D mainTexture;
#endif
in vec2 vLocal, vUv;
out vec4 fragColor;

float Box(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// 1 where the fill covers, with an antialiased edge a pixel wide.
float Covered(float along, float amount) {
    return clamp((amount - along) / max(fwidth(along), 1e-5) + 0.5, 0.0, 1.0);
}

void main() {
    vec2 halfSize = max(shape.xy, vec2(1e-4));
    float radius = min(shape.z, min(halfSize.x, halfSize.y));
    float d = Box(vLocal, halfSize, radius);
    float pixel = max(fwidth(d), 1e-4);
    float soft = max(shape.w, pixel);
    float coverage = 1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d);
    float t = clamp(dot(vLocal / halfSize, gradient.xy) * 0.5 + 0.5, 0.0, 1.0);
    vec4 c = mix(colorBottom, colorTop, t);
    if (params.x > 0.0) c = mix(borderColor, c, 1.0 - smoothstep(-0.5 * pixel, 0.5 * pixel, d + params.x));
#ifdef TEXTURED
    c *= texture(mainTexture, vUv);
#endif
    vec2 p = vLocal / halfSize * 0.5 + 0.5;
    float fill = 1.0;
    if (params.y > 0.5 && params.y < 1.5) fill = Covered(params.w > 0.5 ? 1.0 - p.x : p.x, params.z);
    else if (params.y > 1.5 && params.y < 2.5) fill = Covered(params.w > 0.5 ? 1.0 - p.y : p.y, params.z);
    else if (params.y > 2.5) {
        // Clockwise from the top, as a share of the turn.
        vec2 q = vLocal * vec2(params.w > 0.5 ? -1.0 : 1.0, 1.0);
        float turn = fract(atan(q.x, q.y) / 6.2831853 + 1.0);
        fill = params.z >= 1.0 ? 1.0 : params.z <= 0.0 ? 0.0 : step(turn, params.z);
    }
    float alpha = c.a * coverage * fill;
    if (alpha <= clip) discard;
    fragColor = vec4(c.rgb, alpha);
}
)";

constexpr const char* TextVertex = R"(
out vec2 vUv;
out vec4 vColor;
#ifdef BATCHED
flat out vec4 vTint, vOutlineColor, vField;
flat out float vSilhouette;
#endif
void main() {
#ifdef BATCHED
    vTint = aExtra0;
    vOutlineColor = aExtra1;
    vField = aExtra2;
    vSilhouette = aNormal.x;
#endif
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// The atlas holds 128 at the outline, rising inwards and falling outwards by 128 over `spread` pixels.
constexpr const char* TextFragment = R"(
uniform sampler2D mainTexture;
#ifdef BATCHED
flat in vec4 vTint, vOutlineColor, vField;
flat in float vSilhouette;
#define tint vTint
#define outlineColor vOutlineColor
#define field vField
#define silhouette vSilhouette
#else
uniform vec4 tint, outlineColor, field;
uniform float silhouette;
#endif
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = (texture(mainTexture, vUv).r * 255.0 - 128.0) / 128.0 * field.x + field.y;
    float w = max(fwidth(d) * 0.5, field.w);
    float face = smoothstep(-w, w, d);
    float outer = smoothstep(-w, w, d + field.z);
    vec4 c;
    if (silhouette > 0.5) {
        c = vec4(tint.rgb, tint.a * vColor.a * outer);
    } else {
        vec4 faceColor = vColor * tint;
        vec4 edge = vec4(outlineColor.rgb, outlineColor.a * tint.a * vColor.a);
        c = field.z > 0.0 ? mix(edge, faceColor, face) : faceColor;
        c.a *= field.z > 0.0 ? outer : face;
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace

ShaderSource ShapeShader() {
    ShaderSource source{ShapeVertex, ShapeFragment};
    source.defaults.SetVector("uvRect", {0, 0, 1, 1});
    source.defaults.SetVector("gradient", {0, 1, 0, 0});
    source.defaults.SetFloat("clip", 0.002f);
    return source;
}

ShaderSource TextShader() {
    ShaderSource source{TextVertex, TextFragment};
    source.defaults.SetColor("tint", Colors::White);
    return source;
}
