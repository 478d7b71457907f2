// An outline of everything an object draws: every renderer below it, its own included, as they are when it is made.
// Its materials are on them exactly while it is enabled, at whatever width. A designer may store the smoothed normals
// of its models (`bakeKeys`, `bakeValues`), which are then written as they stand instead of being worked out.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/kit/render/outline_types.h"

class MeshRenderer;
class Model;

/// A list of vectors, as one entry of a list of lists.
struct ListVector3 {
    static void Describe(Fields<ListVector3>& fields);

    std::vector<Vec3> data;
};

class Outline final : public Component, public OutlineSystem::IOutline {
public:
    static void Describe(Fields<Outline>& fields);

    Outline();
    ~Outline() override;

    OutlineSystem::Mode outlineMode = OutlineSystem::Mode::OutlineAll;
    Color outlineColor = Colors::White;
    float outlineWidth = 2;  // pixels of a screen 1920 pixels tall
    bool precomputeOutline = false;
    /// `bakeValues` [i] are the smoothed normals of `bakeKeys` [i].
    std::vector<Ref<Model>> bakeKeys;
    std::vector<ListVector3> bakeValues;

    OutlineSystem::Mode GetMode() const override { return outlineMode; }
    Color GetColor() const override { return outlineColor; }
    float Width() const override { return outlineWidth; }
    Material* FillMaterial() const override { return _fillMaterial.get(); }
    Material* MaskMaterial() const override { return _maskMaterial.get(); }

    /// Each setter marks the materials to be written in the next frame.
    void SetMode(OutlineSystem::Mode value);
    void SetColor(Color value);
    void SetWidth(float value);
    /// Writes the materials at once.
    void ForceUpdate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void PrepareMeshes();

    std::vector<Ref<MeshRenderer>> _renderers;
    std::shared_ptr<Material> _maskMaterial;
    std::shared_ptr<Material> _fillMaterial;
    bool _needsUpdate = false;
};
