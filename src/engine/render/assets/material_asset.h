// A material as designer data writes it: the renderer's `Material` (material.h) made from fields. Its kind names the
// shader ("matte", "gloss", "glass", "unlit" or one registered with the renderer); `color` multiplies the vertex
// colours; further properties go by name and type; keywords switch shader variants on.
//
// Renderers share the one `Material` that `Shared` hands out, so changing it changes them all; a renderer that needs
// its own takes a copy (MeshRenderer::OwnMaterial). After changing the fields at run time, `Apply` writes them into
// the shared material.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/asset.h"

class MaterialAsset final : public Asset {
public:
    static void Describe(Fields<MaterialAsset>& fields);

    std::string kind{Material::Matte};
    Color color = Colors::White;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vec4> vectors;
    std::vector<std::string> keywords;
    int queue = RenderQueue::Opaque;
    RenderState state;

    void OnLoad() override { Apply(); }
    /// The same object for the asset's whole life.
    const std::shared_ptr<Material>& Shared();
    void Apply();

private:
    std::shared_ptr<Material> _material;
};
