/*
 * Turns the described fields into the `Material` that renderers share. `Apply` does the work, on
 * load, on the first `Shared` call if none exists yet, or when called after a change.
 */
#include "engine/render/assets/material_asset.h"

#include "engine/content/fields.h"

void MaterialAsset::Describe(Fields<MaterialAsset>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("kind", &MaterialAsset::kind);
    fields.Optional("color", &MaterialAsset::color);
    fields.Optional("floats", &MaterialAsset::floats);
    fields.Optional("colors", &MaterialAsset::colors);
    fields.Optional("vectors", &MaterialAsset::vectors);
    fields.Optional("keywords", &MaterialAsset::keywords);
    fields.Optional("queue", &MaterialAsset::queue);
    fields.Optional("state", &MaterialAsset::state);
}

const std::shared_ptr<Material>& MaterialAsset::Shared() {
    if (!_material) Apply();
    return _material;
}

void MaterialAsset::Apply() {
    // Starts from a fresh material, so that a property or keyword taken out of the fields does not
    // linger from an earlier `Apply`.
    Material made(kind);
    made.Properties().SetColor("color", color);
    for (const auto& [name, value] : floats) made.Properties().SetFloat(name, value);
    for (const auto& [name, value] : colors) made.Properties().SetColor(name, value);
    for (const auto& [name, value] : vectors) made.Properties().SetVector(name, value);
    for (const std::string& keyword : keywords) made.EnableKeyword(keyword);
    made.SetQueue(queue);
    made.State() = state;
    // Overwritten in place, because renderers hold this pointer; a new object would leave them
    // drawing the old one.
    if (_material)
        *_material = std::move(made);
    else
        _material = std::make_shared<Material>(std::move(made));
}
