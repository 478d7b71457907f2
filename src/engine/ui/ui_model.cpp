/*
 * Draws a mesh inside an interface rectangle, taken from a model asset or, without one, from
 * SetMesh. Draw picks the source and a way to look up each part's material, and DrawMesh fits the
 * bounds to the rectangle. A mesh from SetMesh is uploaded on the next draw and its slot is kept
 * until OnDestroy.
 */
#include "engine/ui/ui_model.h"

#include "engine/content/fields.h"
#include "engine/render/assets/model.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

void UiModel::Describe(Fields<UiModel>& fields) {
    fields.Inherit<Graphic>();
    fields.Optional("model", &UiModel::model);
    fields.Optional("rotation", &UiModel::rotation);
    fields.Optional("fill", &UiModel::fill);
}

void UiModel::SetMesh(std::shared_ptr<const MeshData> mesh, std::vector<std::shared_ptr<Material>> materials) {
    _mesh = std::move(mesh);
    _materials = std::move(materials);
    _uploaded = false;
}

void UiModel::Draw(UiDrawList& list, const UiRect& rect) {
    if (!list.GetRenderer()) return;
    if (const Model* asset = model.Get()) {
        RenderSystem& render = GetWorld().System<RenderSystem>();
        // The asset's mesh handle comes from the render system's renderer, so it is of no use to a
        // list drawing with another.
        if (&render.GetRenderer() != list.GetRenderer()) return;
        DrawMesh(
            list, rect, render.MeshFor(*asset), asset->GetBounds(), asset->SubMeshCount(),
            [&](int index) -> const Material& { return _override ? *_override : *render.ModelMaterial(asset, index); });
        return;
    }
    if (!_mesh) return;
    // Uploads again after SetMesh, or when this list's renderer does not hold the slot's mesh.
    if (!_uploaded || !list.Holds(_slot)) {
        list.Upload(_slot, *_mesh);
        _uploaded = true;
    }
    // Static because the lookup returns a reference that must outlive the call.
    static const Material matte;
    DrawMesh(list, rect, _slot.mesh, _mesh->ComputeBounds(), _mesh->SubMeshCount(), [&](int index) -> const Material& {
        if (_override) return *_override;
        return index < int(_materials.size()) && _materials[size_t(index)] ? *_materials[size_t(index)] : matte;
    });
}

void UiModel::DrawMesh(UiDrawList& list, const UiRect& rect, MeshHandle mesh, const Bounds& bounds, int subMeshes,
                       const std::function<const Material&(int)>& materialOf) {
    const Vec3 extent = bounds.Size();
    const float largest = std::max({extent.x, extent.y, extent.z, 1e-6f});
    const Rect& area = rect.GetRect();
    // A 2 by 4 by 1 mesh in a 100 by 60 rectangle with fill 1 gets scale 60 / 4 = 15, so its
    // longest side spans 60.
    const float scale = fill * std::min(area.Width(), area.Height()) / largest;
    // Read from the right: the bounds' centre goes to the origin first, so the model turns about
    // its middle and not its own pivot.
    const Mat4 world = Host().LocalToWorld() * ComposeMatrix(Vec3(area.Center(), 0), FromEuler(rotation), Vec3(scale)) *
                       ComposeMatrix(-bounds.Center(), NoRotation, Vec3(1));
    const float depth = largest * scale * Host().LossyScale().z;
    list.AddModel(world, mesh, subMeshes, materialOf, depth, ShownColor());
}

void UiModel::OnDestroy() {
    if (UiSystem* system = GetWorld().FindSystem<UiSystem>()) system->Release(_slot);
}
