/*
 * Keeps a list of render items, one per sub-mesh or extra material, in step with a model or a
 * run-time mesh. Setters mostly just mark what is out of date; Prepare then rebuilds the items,
 * uploads vertices or refreshes matrices as needed, and Submit hands the items on. A run-time mesh
 * takes precedence over the model, and a renderer merged into the static batch uploads nothing
 * itself.
 */
#include "engine/render/components/mesh_renderer.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/render_system.h"

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("model", &MeshRenderer::model);
    fields.Optional("materials", &MeshRenderer::materials);
    fields.Optional("castShadows", &MeshRenderer::castShadows);
    fields.Optional("receiveShadows", &MeshRenderer::receiveShadows);
    fields.Optional("isStatic", &MeshRenderer::isStatic);
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::OnEnable() {
    GetWorld().System<RenderSystem>().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (_system) _system->Remove(*this);
}

void MeshRenderer::OnHostMoved() {
    if (_system) _system->Moved(*this);
}

void MeshRenderer::SetStatic(bool still) {
    if (still == isStatic) return;
    isStatic = still;
    // The local copy lets Add run whatever Remove does to `_system`; registering again files the
    // renderer under its new setting.
    if (RenderSystem* system = _system) {
        system->Remove(*this);
        system->Add(*this);
    }
}

void MeshRenderer::SetMesh(MeshData mesh, bool worldSpace) {
    // With the same number of sub-meshes the items still fit, and Prepare just uploads the new
    // data. Going from 2 sub-meshes to 3 changes the item list, so that needs a rebuild.
    if (!_runtime || _runtime->SubMeshCount() != mesh.SubMeshCount()) _stale = true;
    _runtime = std::move(mesh);
    _runtimeInWorld = worldSpace;
    _runtimeChanged = true;
    // `worldSpace` may have changed while the object stood still, so the next Prepare must take
    // the matrix again.
    _poseVersion = 0;
    if (_registeredStatic && _system) _system->StaticChanged();
}

void MeshRenderer::ClearMesh() {
    if (_runtimeHandle && _system) _system->GetRenderer().Destroy(_runtimeHandle);
    _runtimeHandle = {};
    // With this gone, the mesh, bounds and items come from the model again.
    _runtime.reset();
    MarkChanged();
}

void MeshRenderer::SetMaterials(std::vector<Ref<MaterialAsset>> list) {
    if (list == materials) return;
    materials = std::move(list);
    MarkChanged();
}

const Material* MeshRenderer::GetMaterial(int index) const {
    if (index >= 0 && index < static_cast<int>(_materials.size())) return _materials[index].get();
    return nullptr;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::SharedMaterials() {
    // Rebuilding first lets a caller see list changes made since the last Prepare. The returned
    // list is refilled by the next rebuild, so copy what must outlast it.
    if (_stale) Rebuild(_system ? *_system : GetWorld().System<RenderSystem>());
    return _materials;
}

void MeshRenderer::SetSharedMaterial(int index, std::shared_ptr<Material> material) {
    if (index < 0) return;
    if (index >= static_cast<int>(_overrides.size())) {
        // Both lists grow together and must keep the same length. Setting index 3 on empty lists
        // leaves slots 0 to 2 null, and a null override falls back to `materials`, then to the
        // model's material.
        _overrides.resize(index + 1);
        _owned.resize(index + 1);
    }
    _overrides[index] = std::move(material);
    _owned[index] = false;
    MarkChanged();
}

Material& MeshRenderer::OwnMaterial(int index) {
    index = std::max(index, 0);
    if (index < static_cast<int>(_owned.size()) && _owned[index]) return *_overrides[index];
    // The copy must start from the material the lists name now, not from the one of the last
    // build.
    if (_stale && _system) Rebuild(*_system);
    const Material* current = GetMaterial(index);
    SetSharedMaterial(index, current ? current->Clone() : std::make_shared<Material>());
    // Must follow SetSharedMaterial, which clears the flag; otherwise the next call would clone
    // the copy again.
    _owned[index] = true;
    return *_overrides[index];
}

int MeshRenderer::ListedItemCount() const {
    const Model* drawn = model.Get();
    const int subMeshes = _runtime ? _runtime->SubMeshCount() : drawn ? drawn->SubMeshCount() : 0;
    return std::max({subMeshes, static_cast<int>(materials.size()), static_cast<int>(_overrides.size())});
}

void MeshRenderer::AddMaterial(std::shared_ptr<Material> material) {
    // The count is the first index past the sub-meshes and both lists. With 2 sub-meshes, 1 listed
    // material and no overrides it is 2, so slots 0 and 1 stay null and item 2 is drawn as an
    // overlay.
    SetSharedMaterial(ListedItemCount(), std::move(material));
}

bool MeshRenderer::RemoveMaterial(const Material& material) {
    const auto found = std::find_if(_overrides.begin(), _overrides.end(),
                                    [&](const std::shared_ptr<Material>& listed) { return listed.get() == &material; });
    if (found == _overrides.end()) return false;
    const auto index = found - _overrides.begin();
    _overrides.erase(found);
    _owned.erase(_owned.begin() + index);
    // The two lists stay side by side, so what came after keeps its own material.
    if (index < static_cast<int>(materials.size())) materials.erase(materials.begin() + index);
    MarkChanged();
    return true;
}

bool MeshRenderer::HasMaterial(const Material& material) const {
    // Compared by address, so a clone with equal values does not count.
    const auto same = [&](const std::shared_ptr<Material>& listed) { return listed.get() == &material; };
    if (std::any_of(_overrides.begin(), _overrides.end(), same)) return true;
    return std::any_of(materials.begin(), materials.end(),
                       [&](const Ref<MaterialAsset>& asset) { return asset && same(asset->Shared()); });
}

PropertyBlock& MeshRenderer::Properties() {
    // A static renderer with overrides cannot share a merged draw.
    if (_registeredStatic && _system && !_drawnAlone) _system->StaticChanged();
    return _properties;
}

void MeshRenderer::MarkChanged() {
    _stale = true;
    if (_registeredStatic && _system) _system->StaticChanged();
}

const MeshData* MeshRenderer::DrawnMesh() const {
    if (_runtime) return &*_runtime;
    if (const Model* drawn = model.Get()) return &drawn->DrawnMesh();
    return nullptr;
}

Mat4 MeshRenderer::DrawnMatrix() const {
    return _runtime && _runtimeInWorld ? Mat4(1) : Host().LocalToWorld();
}

Bounds MeshRenderer::WorldBounds() const {
    if (_runtime) return _runtime->ComputeBounds().Transformed(DrawnMatrix());
    if (const Model* drawn = model.Get()) return drawn->GetBounds().Transformed(DrawnMatrix());
    return {};
}

void MeshRenderer::Rebuild(RenderSystem& system) {
    _stale = false;
    _items.clear();
    _materials.clear();
    const Model* drawn = _runtime ? nullptr : model.Get();
    _builtModel = const_cast<Model*>(drawn);
    // Prepare compares this with the model's present version, to notice that the same model has
    // changed its content.
    _builtModelVersion = drawn ? drawn->Version() : 0;
    // The static batch merges the CPU copy, so a renderer inside it needs nothing on the GPU of its own.
    const bool uploads = !_registeredStatic || _drawnAlone;
    MeshHandle mesh;
    int subMeshes = 0;
    int overlay = 0;
    if (_runtime) {
        if (uploads && !_runtimeHandle)
            _runtimeHandle = system.GetRenderer().CreateMesh(*_runtime);
        else if (uploads && _runtimeChanged)
            system.GetRenderer().UpdateMesh(_runtimeHandle, *_runtime);
        // If nothing was uploaded the change stays pending, so the data still reaches the GPU once
        // the renderer draws alone.
        _runtimeChanged = !uploads;
        mesh = _runtimeHandle;
        subMeshes = _runtime->SubMeshCount();
        overlay = subMeshes - 1;
    } else if (drawn) {
        if (uploads) mesh = system.MeshFor(*drawn);
        subMeshes = drawn->SubMeshCount();
        overlay = drawn->OverlaySubMesh();
    }
    // Nothing to draw: the lists stay empty, even if materials are listed.
    if (subMeshes == 0) return;
    const int count = ListedItemCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Material> material;
        if (i < static_cast<int>(_overrides.size())) material = _overrides[i];
        if (!material && i < static_cast<int>(materials.size()) && materials[i]) material = materials[i]->Shared();
        if (!material) material = system.ModelMaterial(drawn, i);
        RenderItem item;
        item.mesh = mesh;
        // Items past the sub-meshes repeat the overlay one: for a run-time mesh with 3 sub-meshes,
        // items 3 and 4 both draw sub-mesh 2.
        item.subMesh = i < subMeshes ? i : overlay;
        item.material = material.get();
        item.castsShadows = castShadows;
        item.receivesShadows = receiveShadows;
        _items.push_back(item);
        // The item holds a bare pointer, and this list keeps its material alive. Both lists are
        // cleared and filled together, so an index means the same in each.
        _materials.push_back(std::move(material));
    }
    // New items have no matrix yet; this makes Prepare fill it in though the object has not moved.
    _poseVersion = 0;
}

void MeshRenderer::Prepare(RenderSystem& system) {
    const Model* drawn = _runtime ? nullptr : model.Get();
    // Must come before the pose check below, as a rebuild resets the pose version.
    if (_stale || _builtModel.Get() != drawn || (drawn && drawn->Version() != _builtModelVersion)) Rebuild(system);
    if (_runtime && _runtimeChanged && _runtimeHandle) {
        system.GetRenderer().UpdateMesh(_runtimeHandle, *_runtime);
        _runtimeChanged = false;
    }
    const int layer = Host().Layer();
    const PropertyBlock* properties = _properties.IsEmpty() ? nullptr : &_properties;
    const bool moved = _poseVersion != Host().PoseVersion();
    // The identity is a mere placeholder: an unmoved renderer's items keep the matrix they have.
    const Mat4 world = moved ? DrawnMatrix() : Mat4(1);
    _poseVersion = Host().PoseVersion();
    for (RenderItem& item : _items) {
        if (moved) item.world = world;
        // Layer and properties can change without a new pose version, so they are written on each
        // call.
        item.layer = layer;
        item.properties = properties;
    }
}

void MeshRenderer::Submit(Renderer& renderer) const {
    for (const RenderItem& item : _items) renderer.Submit(item);
}

MeshRenderer& RendererOf(SceneObject& object) {
    // A renderer that is already there keeps its own shadow setting.
    if (MeshRenderer* found = object.Find<MeshRenderer>()) return *found;
    MeshRenderer& made = *object.Add<MeshRenderer>();
    made.castShadows = false;
    return made;
}
