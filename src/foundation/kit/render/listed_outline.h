// The part that `CustomOutline` and `EasyOutline` share: an outline of a designer-set list of renderers.
//
// On its first enable it makes its own mask and fill materials and prepares the listed renderers' models (one more
// sub-mesh of every triangle, smoothed normals; once per model for the level). From then on its materials are on the
// renderers exactly while it is enabled and its width in use is above 0. Its materials are written at most once a
// frame, in a frame after something changed. Empty entries of the list are passed over.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/kit/render/outline_types.h"

class MeshRenderer;

namespace OutlineSystem {

class ListedOutline : public Component, public IOutline {
public:
    static void Describe(Fields<ListedOutline>& fields);

    ListedOutline();
    ~ListedOutline() override;

    Mode mode = Mode::OutlineVisible;
    Color color = Colors::White;
    /// The full width, in pixels of a screen 1920 pixels tall.
    float width = 6;
    std::vector<Ref<MeshRenderer>> renderers;

    Mode GetMode() const override { return mode; }
    Color GetColor() const override { return color; }
    float Width() const override { return _currentWidth.Get(); }
    Material* FillMaterial() const override { return _fillMaterial.get(); }
    Material* MaskMaterial() const override { return _maskMaterial.get(); }

    /// Writes the materials in the next frame, unless the colour is (all but) the same.
    void SetColor(Color value);
    /// Whether the two materials are on the renderers.
    ReactiveProperty<bool>& UseMaterials() { return _useMaterials; }
    ReactiveProperty<float>& CurrentWidth() { return _currentWidth; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    /// Once: the materials, the watches of the two properties, the models' preparation.
    void Initialize();
    void MarkForUpdate() { _needsUpdate = true; }

    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddMaterials();
    void RemoveMaterials();

    bool _isInitialized = false;
    bool _needsUpdate = false;
    std::shared_ptr<Material> _fillMaterial;
    std::shared_ptr<Material> _maskMaterial;
    ReactiveProperty<bool> _useMaterials{false};
    ReactiveProperty<float> _currentWidth{0};
    Subscription _useMaterialsWatch;
    Subscription _widthWatch;
};

}  // namespace OutlineSystem
