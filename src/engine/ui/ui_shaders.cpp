#include "engine/ui/ui_shaders.h"

#include "engine/render/renderer.h"

#include <initializer_list>
#include <string_view>

namespace {

// The model matrix is applied in full, w and all, so that a quad can be given straight in clip space.
// BATCHED: shapes and letters together in one mesh, already placed, each vertex carrying its piece's parameters
// (see ui_draw_list.cpp for the layout) instead of uniforms; aNormal.z says what the piece is.
constexpr const char* ShapeVertex = R"(
out vec2 vLocal, vUv;
#ifdef BATCHED
out vec4 vColor;
flat out vec4 vShape, vColorTop, vColorBottom, vBorderColor, vParams;
flat out vec3 vGradient;
void main() {
    vLocal = aExtra0.xy;
    vUv = aExtra0.zw;
    vColor = aColor;
    vShape = aExtra1;
    vColorTop = aExtra2;
    vColorBottom = aExtra3;
    vBorderColor = aExtra4;
    vParams = aExtra5;
    vGradient = aNormal;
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

// The atlas holds 128 at the outline, rising inwards and falling outwards by 128 over `spread` pixels.
constexpr const char* LetterCode = R"(
vec4 Letter(float sampled, vec4 color, vec4 tint, vec4 outlineColor, vec4 field, bool silhouette) {
    float d = (sampled * 255.0 - 128.0) / 128.0 * field.x + field.y;
    float w = max(fwidth(d) * 0.5, field.w);
    float face = smoothstep(-w, w, d);
    float outer = smoothstep(-w, w, d + field.z);
    vec4 c;
    if (silhouette) {
        c = vec4(tint.rgb, tint.a * color.a * outer);
    } else {
        vec4 faceColor = color * tint;
        vec4 edge = vec4(outlineColor.rgb, outlineColor.a * tint.a * color.a);
        c = field.z > 0.0 ? mix(edge, faceColor, face) : faceColor;
        c.a *= field.z > 0.0 ? outer : face;
    }
    return c;
}
)";

constexpr const char* ShapeCode = R"(
float Box(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// 1 where the fill covers, with an antialiased edge a pixel wide.
float Covered(float along, float amount) {
    return clamp((amount - along) / max(fwidth(along), 1e-5) + 0.5, 0.0, 1.0);
}

// Colour and coverage of a rounded rectangle at vLocal, before any texture.
vec4 Shape(vec4 shape, vec4 colorTop, vec4 colorBottom, vec2 gradient, vec4 borderColor, vec4 params) {
    vec2 halfSize = max(shape.xy, vec2(1e-4));
    float radius = min(shape.z, min(halfSize.x, halfSize.y));
    float d = Box(vLocal, halfSize, radius);
    float pixel = max(fwidth(d), 1e-4);
    float soft = max(shape.w, pixel);
    float coverage = 1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d);
    float t = clamp(dot(vLocal / halfSize, gradient) * 0.5 + 0.5, 0.0, 1.0);
    vec4 c = mix(colorBottom, colorTop, t);
    if (params.x > 0.0) c = mix(borderColor, c, 1.0 - smoothstep(-0.5 * pixel, 0.5 * pixel, d + params.x));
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
    return vec4(c.rgb, c.a * coverage * fill);
}
)";

constexpr const char* ShapeFragment = R"(
uniform float clip;
#if defined(TEXTURED) || defined(BATCHED)
uniform sampler2D mainTexture;
#endif
in vec2 vLocal, vUv;
out vec4 fragColor;
#ifdef BATCHED
in vec4 vColor;
flat in vec4 vShape, vColorTop, vColorBottom, vBorderColor, vParams;
flat in vec3 vGradient;
#else
uniform vec4 shape, colorTop, colorBottom, gradient, borderColor, params;
#endif
)";

// Letters keep their tint, outline colour and field in the shape's first three vectors, and the silhouette switch
// in the gradient's x.
constexpr const char* ShapeMain = R"(
void main() {
#ifdef BATCHED
    vec4 c;
    if (vGradient.z > 1.5) {
        c = Letter(texture(mainTexture, vUv).r, vColor, vShape, vColorTop, vColorBottom, vGradient.x > 0.5);
        if (c.a <= 0.002) discard;
    } else {
        c = Shape(vShape, vColorTop, vColorBottom, vGradient.xy, vBorderColor, vParams);
        if (vGradient.z > 0.5) c *= texture(mainTexture, vUv);
    }
#else
    vec4 c = Shape(shape, colorTop, colorBottom, gradient.xy, borderColor, params);
#ifdef TEXTURED
    c *= texture(mainTexture, vUv);
#endif
#endif
    if (c.a <= clip) discard;
    fragColor = c;
}
)";

constexpr const char* TextVertex = R"(
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* TextFragment = R"(
uniform sampler2D mainTexture;
uniform vec4 tint, outlineColor, field;
uniform float silhouette;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = Letter(texture(mainTexture, vUv).r, vColor, tint, outlineColor, field, silhouette > 0.5);
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

/// The pieces of one stage's source, one after another. (Adding C strings to a std::string here trips a false bounds
/// warning of the compiler.)
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) joined.append(part);
    return joined;
}

}  // namespace

ShaderSource ShapeShader() {
    ShaderSource source{ShapeVertex, Joined({ShapeFragment, ShapeCode, LetterCode, ShapeMain})};
    source.defaults.SetVector("uvRect", {0, 0, 1, 1});
    source.defaults.SetVector("gradient", {0, 1, 0, 0});
    source.defaults.SetFloat("clip", 0.002f);
    return source;
}

ShaderSource TextShader() {
    ShaderSource source{TextVertex, Joined({LetterCode, TextFragment})};
    source.defaults.SetColor("tint", Colors::White);
    return source;
}
