/*
 * Writes an interpolated colour or float into shader properties, once for each eased factor handed
 * to `UpdateInternal`. The material tween writes to the shared material, while the shader tweens
 * work out one value and hand it to `ForEachRenderer`, which sets it on each renderer still alive.
 * The `Describe` functions list the fields, each class taking in those of its base first.
 */
#include "foundation/kit/veltweens/material_tweens.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"

namespace Veltweens {

void VeltweenMaterialColor::Describe(Fields<VeltweenMaterialColor>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("startColor", &VeltweenMaterialColor::startColor);
    fields.Optional("endColor", &VeltweenMaterialColor::endColor);
    fields.Optional("material", &VeltweenMaterialColor::material);
    fields.Optional("propertyName", &VeltweenMaterialColor::propertyName);
}

void VeltweenMaterialColor::UpdateInternal(float t) {
    // There is no fallback target here, so `material` has to be set before the tween shows its
    // first value.
    material->Shared()->Properties().SetColor(propertyName, Lerp(startColor, endColor, t));
}

void VeltweenShader::Describe(Fields<VeltweenShader>& fields) {
    fields.Inherit<Veltween>();
    fields.Optional("renderers", &VeltweenShader::renderers);
    fields.Optional("propertyName", &VeltweenShader::propertyName);
}

// The definition is visible in this file only, so a shader tween written elsewhere cannot call it
// unless the definition moves to the header.
template <class F>
void VeltweenShader::ForEachRenderer(F&& set) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Each renderer's own overrides, so that the materials it shares stay as they are.
        if (MeshRenderer* found = renderer.Get()) set(found->Properties());
    }
}

void VeltweenShaderColor::Describe(Fields<VeltweenShaderColor>& fields) {
    fields.Inherit<VeltweenShader>();
    fields.Optional("startColor", &VeltweenShaderColor::startColor);
    fields.Optional("endColor", &VeltweenShaderColor::endColor);
}

void VeltweenShaderColor::UpdateInternal(float t) {
    // Worked out once before the loop, so all renderers get the same colour in a step.
    const Color color = Lerp(startColor, endColor, t);
    ForEachRenderer([&](PropertyBlock& properties) { properties.SetColor(propertyName, color); });
}

void VeltweenShaderFloat::Describe(Fields<VeltweenShaderFloat>& fields) {
    fields.Inherit<VeltweenShader>();
    fields.Optional("startParam", &VeltweenShaderFloat::startParam);
    fields.Optional("endParam", &VeltweenShaderFloat::endParam);
}

void VeltweenShaderFloat::UpdateInternal(float t) {
    const float value = Lerp(startParam, endParam, t);
    ForEachRenderer([&](PropertyBlock& properties) { properties.SetFloat(propertyName, value); });
}

}  // namespace Veltweens
