// The scene side of drawing: each frame the render system hands the renderer the enabled cameras, the sun and every
// enabled mesh renderer, lets others add theirs (`BeforeEndFrame`), then has it draw. It owns the renderer, which
// draws only once a GL context has been given (`SetDrawing`); tests and tools without a window run the same without
// one.
//
// Nothing is walked per frame that did not ask to be: components register while enabled. Moving renderers take
// their place again when their object's pose version changes. Static ones are merged into a batch, rebuilt only when
// one of them comes, goes or moves. Models are uploaded once and shared; GPU copies of models and render textures
// whose assets were freed are dropped at the next frame.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"
#include "engine/scene/world.h"

class Camera;
class Light;
class MeshRenderer;
class Model;
class Projector;
class ShapeTexture;
class RenderSettingsAsset;
class RenderTexture;

class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    Renderer& GetRenderer() { return *_renderer; }
    /// Drawing needs a current OpenGL ES 3.0 context from now on. The renderer is made anew; everything it held is
    /// uploaded again when next needed.
    void SetDrawing(bool drawing);
    bool IsDrawing() const { return _renderer->IsDrawing(); }
    /// The drawable's size and the game viewport in it; 540 by 960 until told.
    void SetScreen(Vec2Int drawableSize, PixelRect gameViewport);
    Vec2Int ScreenSize() const { return _renderer->ScreenSize(); }

    /// content/settings/render_settings, kept for the run; the look's defaults when there is no such file.
    RenderSettingsAsset& DefaultSettings();
    /// The material a model asks for its sub-mesh `index`, else plain matte; a model may be null.
    const std::shared_ptr<Material>& ModelMaterial(const Model* model, int index) const;

    /// The model's mesh on the GPU, uploaded on first use and again after the model is rebuilt.
    MeshHandle MeshFor(const Model& model);
    RenderTargetHandle TargetFor(const RenderTexture& texture);
    /// The texture's picture on the GPU, drawn and uploaded on first use. The handle is good until the renderer is
    /// made anew (`SetDrawing`).
    TextureHandle TextureFor(const ShapeTexture& texture);

    /// Uploads the model of every renderer and particle system under `root` (itself, inactive ones and a template's
    /// included) and builds the programs their materials draw with unshadowed, so that their first frame costs no
    /// more than later ones. Only while drawing; what is done already costs a look-up.
    void PrepareDrawing(const SceneObject& root);

    /// The rotation of the first camera (in drawing order) that draws this layer, for things that face the viewer.
    std::optional<Quat> ViewerRotation(int layer) const;

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// Every enabled renderer, moving ones first.
    std::vector<MeshRenderer*> Renderers() const;
    const FrameStats& LastFrameStats() const { return _renderer->LastFrameStats(); }
    /// Counts the rebuilds of the static batch, so that a test can tell that nothing static is redone per frame.
    int StaticBatchBuilds() const { return _batchBuilds; }
    /// Changes each time the renderer is made anew, so that what holds its handles knows to upload again.
    int RendererGeneration() const { return _rendererGeneration; }

    /// Raised every frame that draws, once the scene's cameras, lights and items are in and just before the
    /// renderer draws them: the interface adds its own cameras there.
    Event<Renderer&> BeforeEndFrame;

    void OnDraw() override;

private:
    friend class Camera;
    friend class Light;
    friend class MeshRenderer;
    friend class Projector;

    struct UploadedModel {
        Ref<Model> model;
        MeshHandle mesh;
        uint64_t version = 0;
    };
    struct UploadedTexture {
        Ref<ShapeTexture> texture;
        TextureHandle handle;
    };
    struct UploadedTarget {
        Ref<RenderTexture> texture;
        RenderTargetHandle target;
        Vec2Int size{0};
    };

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// A static renderer's object moved.
    void Moved(MeshRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Projector& projector);
    void Remove(Projector& projector);
    void StaticChanged() { _batchDirty = true; }
    void DropFreedAssets();
    void RebuildStaticBatch();

    World& _world;
    std::unique_ptr<Renderer> _renderer;
    Vec2Int _drawableSize{540, 960};
    PixelRect _gameViewport{0, 0, 540, 960};
    std::shared_ptr<Material> _defaultMaterial;
    Ref<RenderSettingsAsset> _defaultSettings;

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<MeshRenderer*> _moving;
    std::vector<MeshRenderer*> _static;
    std::vector<Projector*> _projectors;
    std::map<uint64_t, UploadedModel> _models;
    std::map<uint64_t, UploadedTarget> _targets;
    std::map<uint64_t, UploadedTexture> _textures;

    StaticBatch _batch;
    /// Static renderers drawn on their own, as they carry property blocks.
    std::vector<MeshRenderer*> _staticLoose;
    std::vector<std::shared_ptr<Material>> _batchMaterials;
    bool _batchDirty = false;
    int _batchBuilds = 0;
    int _rendererGeneration = 0;
};

/// The mask of the named layers; every layer without a list.
uint32_t LayerMaskOf(World& world, const std::optional<std::vector<std::string>>& layers);
