/*
 * Gathers what the scene wants drawn and hands it to the renderer once per frame. Components enter
 * and leave the lists through Add and Remove, and changes to static ones merely set `_batchDirty`,
 * which the next OnDraw turns into a single rebuild. GPU copies of models, render textures and
 * shape textures sit in maps keyed by object, each beside a Ref that shows when the asset is gone.
 * Handles belong to one renderer, so SetDrawing empties everything that holds them before it makes
 * another.
 */
#include "engine/render/render_system.h"

#include "engine/content/content_reader.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/assets/render_texture.h"
#include "engine/render/assets/shape_texture.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/projector.h"
#include "engine/scene/asset_library.h"

namespace {

// Slot in the upper 32 bits, generation in the lower: slot 3, generation 2 gives
// 0x0000000300000002. The slot is widened before the shift, as a 32-bit value would lose its bits.
// The generation keeps an object that takes over a freed slot from finding its predecessor's GPU
// copy.
uint64_t KeyOf(const Object& object) {
    const Identities::Handle handle = object.GetHandle();
    return uint64_t{handle.slot} << 32 | handle.generation;
}

/// Keeps each renderer's place in its list, so that taking one out does not search.
void Insert(std::vector<MeshRenderer*>& list, MeshRenderer& renderer, size_t& slot) {
    // Read before the push, the size is the index the renderer is about to get; Remove relies on
    // it.
    slot = list.size();
    list.push_back(&renderer);
}

}  // namespace

// No list and an empty list are opposites: the first gives every layer, the second a mask of 0.
// Layers with indices 0 and 3 give binary 1001, that is 9. An index has to lie in 0 to 31 for the
// shift to be defined.
uint32_t LayerMaskOf(World& world, const std::optional<std::vector<std::string>>& layers) {
    if (!layers) return 0xFFFFFFFF;
    uint32_t mask = 0;
    for (const std::string& name : *layers) mask |= 1u << world.LayerIndex(name);
    return mask;
}

// Starts with a renderer that does not draw, so that no GL context is needed yet; SetDrawing(true)
// replaces it once there is one. The screen sizes passed on here are the 540 by 960 defaults of
// the members.
RenderSystem::RenderSystem(World& world)
    : _world(world),
      _renderer(std::make_unique<Renderer>(false)),
      _defaultMaterial(std::make_shared<Material>(std::string(Material::Matte))) {
    _renderer->SetScreen(_drawableSize, _gameViewport);
}

// Cameras and lights get no back pointer in Add, so their lists need no such clearing.
RenderSystem::~RenderSystem() {
    // Components outlive the system only while the world is torn down; they must not call back.
    for (auto* list : {&_moving, &_static})
        for (MeshRenderer* renderer : *list) renderer->_system = nullptr;
    for (Projector* projector : _projectors) projector->_system = nullptr;
}

// Handles are dropped here, not destroyed one by one: the old renderer's destructor deletes
// whatever is left in its tables. The batch is marked dirty at the end because its merged meshes
// went the same way.
void RenderSystem::SetDrawing(bool drawing) {
    // What the old renderer held goes with it; handles to it must not reach the new one.
    _batch = StaticBatch{};
    _models.clear();
    _targets.clear();
    _textures.clear();
    for (Projector* projector : _projectors) projector->Forget();
    for (auto* list : {&_moving, &_static})
        for (MeshRenderer* renderer : *list) {
            // The items may still name meshes of the old renderer, so they are marked stale along
            // with the renderer's own mesh.
            renderer->_runtimeHandle = {};
            renderer->_runtimeChanged = true;
            renderer->_stale = true;
        }
    // Reset first, as the assignment alone would construct the new renderer while the old one
    // still held its GL objects.
    _renderer.reset();
    _renderer = std::make_unique<Renderer>(drawing);
    ++_rendererGeneration;
    _renderer->SetScreen(_drawableSize, _gameViewport);
    _batchDirty = true;
}

void RenderSystem::SetScreen(Vec2Int drawableSize, PixelRect gameViewport) {
    _drawableSize = drawableSize;
    _gameViewport = gameViewport;
    _renderer->SetScreen(drawableSize, gameViewport);
}

// Once found, the settings come from the Ref. When it is empty, the file is loaded if it exists; a
// fresh asset with default values steps in both when there is no file and when loading gives null,
// so the returned reference is always to a real asset.
RenderSettingsAsset& RenderSystem::DefaultSettings() {
    if (RenderSettingsAsset* settings = _defaultSettings.Get()) return *settings;
    AssetLibrary& assets = _world.Assets();
    RenderSettingsAsset* found = nullptr;
    if (assets.Reader().Exists(RenderSettingsAsset::ContentPath))
        found = assets.Load<RenderSettingsAsset>(RenderSettingsAsset::ContentPath);
    if (!found) found = &assets.Create<RenderSettingsAsset>("render_settings");
    assets.KeepForRun(*found);
    _defaultSettings = found;
    return *found;
}

// An index outside the model's list and an empty entry in it both fall back: with two materials,
// index 2 gives the default one.
const std::shared_ptr<Material>& RenderSystem::ModelMaterial(const Model* model, int index) const {
    if (model && index >= 0 && index < static_cast<int>(model->materials.size()))
        if (MaterialAsset* asset = model->materials[index].Get()) return asset->Shared();
    return _defaultMaterial;
}

// A rebuilt model is uploaded into the same handle, so render items that already hold it stay
// valid. The version is noted even if the renderer turns the mesh down, so a broken model is not
// tried again until its version changes.
MeshHandle RenderSystem::MeshFor(const Model& model) {
    UploadedModel& uploaded = _models[KeyOf(model)];
    if (!uploaded.mesh) {
        uploaded.model = const_cast<Model*>(&model);
        uploaded.mesh = _renderer->CreateMesh(model.DrawnMesh());
        uploaded.version = model.Version();
    } else if (uploaded.version != model.Version()) {
        _renderer->UpdateMesh(uploaded.mesh, model.DrawnMesh());
        uploaded.version = model.Version();
    }
    return uploaded.mesh;
}

// A change of size destroys the old target and returns a new handle, so callers should ask again
// instead of keeping one. Sizes are compared after raising them to at least 1: a texture of width
// 0 is stored as 1 and matches on the next call, where the raw 0 would make a new target each
// time.
RenderTargetHandle RenderSystem::TargetFor(const RenderTexture& texture) {
    UploadedTarget& uploaded = _targets[KeyOf(texture)];
    const Vec2Int size{std::max(texture.width, 1), std::max(texture.height, 1)};
    if (uploaded.target && uploaded.size != size) {
        _renderer->Destroy(uploaded.target);
        uploaded.target = {};
    }
    if (!uploaded.target) {
        uploaded.texture = const_cast<RenderTexture*>(&texture);
        uploaded.target = _renderer->CreateRenderTarget(size);
        uploaded.size = size;
    }
    return uploaded.target;
}

// There is no version to compare as in MeshFor: the picture is drawn once per asset and renderer,
// and later calls return that handle.
TextureHandle RenderSystem::TextureFor(const ShapeTexture& texture) {
    UploadedTexture& uploaded = _textures[KeyOf(texture)];
    if (!uploaded.handle) {
        uploaded.texture = const_cast<ShapeTexture*>(&texture);
        uploaded.handle = _renderer->CreateTexture(texture.Draw(), texture.smooth);
    }
    return uploaded.handle;
}

// The comparison is strict, so of cameras with equal order the one registered first wins. `layer &
// 31` keeps the shift within the mask: layer 33 tests bit 1.
std::optional<Quat> RenderSystem::ViewerRotation(int layer) const {
    const Camera* first = nullptr;
    for (const Camera* camera : _cameras)
        if ((camera->LayerMask() & (1u << (layer & 31))) && (!first || camera->order < first->order)) first = camera;
    if (!first) return std::nullopt;
    return first->Host().Rotation();
}

// Returns a copy, so a caller may switch renderers on or off while going through it.
std::vector<MeshRenderer*> RenderSystem::Renderers() const {
    std::vector<MeshRenderer*> all(_moving);
    all.insert(all.end(), _static.begin(), _static.end());
    return all;
}

// ---- registration

void RenderSystem::Add(MeshRenderer& renderer) {
    renderer._system = this;
    // Remembers which list the renderer went into, since `isStatic` may have another value by the
    // time Remove looks for it.
    renderer._registeredStatic = renderer.isStatic;
    if (renderer.isStatic) {
        Insert(_static, renderer, renderer._slot);
        renderer.Host().Watch(renderer);
        if (renderer._unsettled) {
            // It came back: switched on and off it would otherwise rebuild the whole batch every time.
            renderer._drawnAlone = true;
            renderer._stale = true;
            _staticLoose.push_back(&renderer);
        } else {
            _batchDirty = true;
        }
    } else {
        Insert(_moving, renderer, renderer._slot);
    }
}

// Fills the gap with the last entry instead of shifting the rest: taking B out of A, B, C puts C
// in slot 1 and corrects its `_slot`. The check of the slot's contents leaves the list alone if
// the renderer is not there.
void RenderSystem::Remove(MeshRenderer& renderer) {
    std::vector<MeshRenderer*>& list = renderer._registeredStatic ? _static : _moving;
    const size_t slot = renderer._slot;
    if (slot < list.size() && list[slot] == &renderer) {
        list[slot] = list.back();
        list[slot]->_slot = slot;
        list.pop_back();
    }
    if (renderer._registeredStatic) {
        // A renderer that was drawn alone leaves without a rebuild. One that was merged costs a
        // rebuild now, and `_unsettled` outlives the removal so that the next Add draws it alone.
        if (renderer._batched) {
            _batchDirty = true;
            renderer._unsettled = true;
        }
        std::erase(_staticLoose, &renderer);
    }
    renderer.Host().Unwatch(renderer);
    renderer._batched = false;
    renderer._drawnAlone = false;
    // This mesh belongs to the one component and goes with it; the shared ones from MeshFor stay
    // until their model is freed.
    if (renderer._runtimeHandle) _renderer->Destroy(renderer._runtimeHandle);
    renderer._runtimeHandle = {};
    renderer._items.clear();
    renderer._stale = true;
    renderer._system = nullptr;
}

void RenderSystem::Add(Camera& camera) {
    _cameras.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    // Keeps the others in order, which ViewerRotation needs to settle ties; the swap used for mesh
    // renderers would not.
    std::erase(_cameras, &camera);
}

void RenderSystem::Add(Light& light) {
    _lights.push_back(&light);
}

void RenderSystem::Remove(Light& light) {
    std::erase(_lights, &light);
}

void RenderSystem::Add(Projector& projector) {
    projector._system = this;
    _projectors.push_back(&projector);
}

void RenderSystem::Remove(Projector& projector) {
    std::erase(_projectors, &projector);
    // Destroyed before Forget, while the handle is still at hand.
    if (projector._handle) _renderer->Destroy(projector._handle);
    projector.Forget();
    projector._system = nullptr;
}

void RenderSystem::Moved(MeshRenderer& renderer) {
    // A static renderer that moves once is likely to move again (a hazard, a crane's load): it leaves the batch
    // for good and is drawn alone, following its object like a moving one.
    if (renderer._system == this && renderer._registeredStatic && renderer._batched) {
        // The rebuild clears `_batched`, so later moves of this renderer stop at the test above
        // and a steady mover costs one rebuild, not one per frame.
        renderer._unsettled = true;
        _batchDirty = true;
    }
}

// ---- the frame

void RenderSystem::DropFreedAssets() {
    // A Ref turns empty when its asset is freed. The GPU object must be destroyed before true is
    // returned, because its handle disappears with the entry.
    std::erase_if(_models, [this](const auto& entry) {
        if (entry.second.model) return false;
        _renderer->Destroy(entry.second.mesh);
        return true;
    });
    std::erase_if(_targets, [this](const auto& entry) {
        if (entry.second.texture) return false;
        _renderer->Destroy(entry.second.target);
        return true;
    });
    std::erase_if(_textures, [this](const auto& entry) {
        if (entry.second.texture) return false;
        _renderer->Destroy(entry.second.handle);
        return true;
    });
}

void RenderSystem::RebuildStaticBatch() {
    // Cleared before the work, so that a change reported while renderers are being prepared leads
    // to another build next frame instead of being lost.
    _batchDirty = false;
    ++_batchBuilds;
    _batch.Destroy(*_renderer);
    _batch = StaticBatch{};
    _staticLoose.clear();
    _batchMaterials.clear();
    for (MeshRenderer* renderer : _static) {
        // A renderer with its own property values cannot share a merged draw, and an unsettled one
        // would force rebuilds. Crossing from one way of drawing to the other marks the items
        // stale, so that they are made afresh.
        const bool alone = !renderer->_properties.IsEmpty() || renderer->_unsettled;
        if (alone != renderer->_drawnAlone) renderer->_stale = true;
        renderer->_drawnAlone = alone;
        renderer->_batched = !alone;
        if (alone) {
            _staticLoose.push_back(renderer);
            continue;
        }
        // Comes before the mesh and items are read, as it brings them up to date.
        renderer->Prepare(*this);
        const MeshData* mesh = renderer->DrawnMesh();
        if (!mesh) continue;
        for (const RenderItem& item : renderer->_items) {
            _batch.Add(
                {mesh, item.subMesh, item.world, item.material, item.layer, item.castsShadows, item.receivesShadows});
        }
        // Holds a share in the materials for as long as the batch uses them, even if a renderer
        // swaps its own meanwhile.
        _batchMaterials.insert(_batchMaterials.end(), renderer->_materials.begin(), renderer->_materials.end());
    }
    _batch.Build(*_renderer);
}

void RenderSystem::PrepareDrawing(const SceneObject& root) {
    if (!IsDrawing()) return;
    for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>(true)) {
        const Model* drawn = renderer->model.Get();
        if (!drawn) continue;
        MeshFor(*drawn);
        // Takes the larger count, so both extra materials and sub-meshes without one are covered:
        // two sub-meshes and three materials give three rounds. The renderer's own material comes
        // first, then the model's, then the default.
        const int count = std::max(drawn->SubMeshCount(), static_cast<int>(renderer->materials.size()));
        for (int index = 0; index < count; ++index) {
            const MaterialAsset* own = index < static_cast<int>(renderer->materials.size())
                                           ? renderer->materials[static_cast<size_t>(index)].Get()
                                           : nullptr;
            const std::shared_ptr<Material>& material =
                own ? const_cast<MaterialAsset*>(own)->Shared() : ModelMaterial(drawn, index);
            if (material) _renderer->PrepareProgram(*material);
        }
    }
    for (const ParticleSystem* particles : root.FindAllInChildren<ParticleSystem>(true)) {
        if (MaterialAsset* shown = particles->ShownMaterial()) _renderer->PrepareProgram(*shown->Shared());
    }
}

void RenderSystem::OnDraw() {
    DropFreedAssets();
    // Without a GL context nothing would be drawn: a game run headless spends nothing on drawing.
    if (!IsDrawing()) return;
    if (_batchDirty) RebuildStaticBatch();
    // With no scene camera the interface may still draw: its cameras join in BeforeEndFrame.
    // By index: a listener of BeforeRender may switch cameras off.
    for (size_t i = 0; i < _cameras.size(); ++i) {
        Camera* camera = _cameras[i];
        // The view is a local copy that listeners may alter; it is handed over after they have
        // run.
        CameraView view = camera->View();
        camera->BeforeRender.Raise(*_renderer, view);
        _renderer->AddCamera(view);
    }
    // The world's sun lights whatever no Light lights: the dashboard's own light leaves the street to it. It comes
    // first whenever it shines, so that it keeps its shadow maps when other lights come and go.
    uint32_t lit = 0;
    for (const Light* light : _lights) lit |= light->View().layerMask;
    if (lit != 0xFFFFFFFF) {
        // A copy, so that narrowing the mask leaves the shared settings asset as it was. With one
        // Light on layer 1 the bits lit are 0x2, and a sun set to all layers keeps 0xFFFFFFFD.
        DirectionalLight sun = DefaultSettings().sun;
        sun.layerMask &= ~lit;
        if (sun.layerMask != 0) _renderer->AddLight(sun);
    }
    for (const Light* light : _lights) _renderer->AddLight(light->View());
    // Batched items go in as they are, with no Prepare per renderer; that is what the batch saves
    // each frame.
    for (const RenderItem& item : _batch.Items()) _renderer->Submit(item);
    for (auto* list : {&_staticLoose, &_moving})
        for (MeshRenderer* renderer : *list) {
            renderer->Prepare(*this);
            renderer->Submit(*_renderer);
        }
    // Comes after the loops above, so the renderers in both lists have been prepared by now.
    for (Projector* projector : _projectors) projector->Draw(*this, _moving, _static);
    BeforeEndFrame.Raise(*_renderer);
    _renderer->EndFrame();
}
