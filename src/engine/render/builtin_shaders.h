// Inside the render folder only: the shaders the renderer brings. The lit one draws the look's four material
// kinds, chosen by a KIND_ define; its keywords bend foliage away from "_position" (INTERACT_FOLIAGE, with
// "_bendRadius" and "_bendAmount"), ripple running water ("_SurfaceNoise_ST", "_FoamColor"; SURFACE_NOISE) and tint
// towards a fake light ("_FadeColor", "_FadeColorFactor"; CUSTOM_FADE); the others are the decal, the shadow caster,
// the sky gradient, FXAA and the outline pass.
#pragma once

#include <string_view>

#include "engine/render/renderer.h"

ShaderSource LitShader(std::string_view kindDefine);
/// Properties: color, _ShadowTex.
ShaderSource DecalShader();
ShaderSource ShadowCasterShader();
/// Properties: skyTop, skyHorizon.
ShaderSource SkyShader();
/// Properties: sceneTexture, texelSize.
ShaderSource FxaaShader();
/// Properties: _MainTex, the picture a blit copies.
ShaderSource CopyShader();
/// Full-screen, two passes (across, down): _MainTex, _MainTex_TexelSize, _Weights (five: centre, then each side),
/// _Blur (the step as a share of the width).
ShaderSource BlurShader();
/// The outline pass: a mask that only marks the stencil, and a fill that draws the mesh pushed out into a rim.
ShaderSource OutlineMaskShader();
ShaderSource OutlineFillShader();
/// Stalks on a paint mask: _NoGrassTex, _otherMatrix, _bottom, _top, _HeightFactor, stubble, strawColor, color.
ShaderSource StalkShader();
