// Tweens of what renderers draw with: a colour property of a material asset itself (every renderer sharing it
// changes), or a colour or float property in the per-draw overrides of a list of renderers (their shared materials
// stay as they are). Each clamps the eased factor to [0, 1].
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "foundation/kit/veltweens/veltween.h"

class MaterialAsset;
class MeshRenderer;

namespace Veltweens {

class VeltweenMaterialColor final : public Veltween {
public:
    static void Describe(Fields<VeltweenMaterialColor>& fields);

    Color startColor;
    Color endColor;
    Ref<MaterialAsset> material;
    std::string propertyName = "color";

protected:
    void UpdateInternal(float t) override;
};

/// Renderers destroyed meanwhile are passed over.
class VeltweenShader : public Veltween {
public:
    static void Describe(Fields<VeltweenShader>& fields);

    std::vector<Ref<MeshRenderer>> renderers;
    std::string propertyName;

protected:
    template <class F>
    void ForEachRenderer(F&& set);
};

class VeltweenShaderColor final : public VeltweenShader {
public:
    static void Describe(Fields<VeltweenShaderColor>& fields);

    Color startColor;
    Color endColor;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenShaderFloat final : public VeltweenShader {
public:
    static void Describe(Fields<VeltweenShaderFloat>& fields);

    float startParam = 0;
    float endParam = 0;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace Veltweens
