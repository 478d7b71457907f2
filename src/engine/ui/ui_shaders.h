// Inside the interface only: the shaders it registers with the renderer.
#pragma once

struct ShaderSource;

inline constexpr const char* ShapeShaderName = "ui_shape";
inline constexpr const char* TextShaderName = "ui_text";

/// A rounded rectangle over a quad. Properties: shape (half size, corner radius, softness), area (the quad's
/// corners around the centre), colorTop, colorBottom, gradient (direction), borderColor, params (border width,
/// fill method, fill amount, fill origin), uvRect, clip (alpha below which nothing is drawn), mainTexture with
/// the TEXTURED keyword. With BATCHED it draws shapes and letters of the draw list's mesh, their parameters per
/// vertex; only clip and mainTexture stay properties.
ShaderSource ShapeShader();
/// Letters over a distance field atlas. Properties: mainTexture, tint, outlineColor, field (spread, edge shift,
/// outline width, softness, all in atlas pixels), silhouette.
ShaderSource TextShader();
