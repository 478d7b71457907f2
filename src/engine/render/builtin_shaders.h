// Inside the render folder only: the shaders the renderer brings. The lit one draws the look's four material
// kinds, chosen by a KIND_ define; the others are the decal, the shadow caster, the sky gradient, FXAA and the
// outline pass.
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
/// The outline pass: a mask that only marks the stencil, and a fill that draws the mesh pushed out into a rim.
ShaderSource OutlineMaskShader();
ShaderSource OutlineFillShader();
/// Stalks on a paint mask: _NoGrassTex, _otherMatrix, _bottom, _top, _HeightFactor, stubble, strawColor, color.
ShaderSource StalkShader();
