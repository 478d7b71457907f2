#include "engine/ui/ui_model.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/ui/ui_system.h"

void UiModel::Describe(Fields<UiModel>& fields) {
    fields.Inherit<Graphic>();
    fields.Optional("rotation", &UiModel::rotation);
    fields.Optional("fill", &UiModel::fill);
}

void UiModel::SetMesh(std::shared_ptr<const MeshData> mesh, std::vector<std::shared_ptr<Material>> materials) {
    _mesh = std::move(mesh);
    _materials = std::move(materials);
    _uploaded = false;
}

void UiModel::Draw(UiDrawList& list, const UiRect& rect) {
    if (!_mesh || !list.GetRenderer()) return;
    if (!_uploaded || !list.Holds(_slot)) {
        list.Upload(_slot, *_mesh);
        _uploaded = true;
    }
    const Bounds bounds = _mesh->ComputeBounds();
    const Vec3 extent = bounds.Size();
    const float largest = std::max({extent.x, extent.y, extent.z, 1e-6f});
    const Rect& area = rect.GetRect();
    const float scale = fill * std::min(area.Width(), area.Height()) / largest;
    const Mat4 world = Host().LocalToWorld() * ComposeMatrix(Vec3(area.Center(), 0), FromEuler(rotation), Vec3(scale)) *
                       ComposeMatrix(-bounds.Center(), NoRotation, Vec3(1));
    const float depth = largest * scale * Host().LossyScale().z;
    static const Material matte;
    for (int i = 0; i < _mesh->SubMeshCount(); ++i) {
        const Material& material =
            _materials.empty() ? matte : *_materials[static_cast<size_t>(std::min<int>(i, int(_materials.size()) - 1))];
        list.AddModel(world, _slot.mesh, i, material, depth, ShownColor());
    }
}

void UiModel::OnDestroy() {
    if (UiSystem* system = GetWorld().FindSystem<UiSystem>()) system->Release(_slot);
}
