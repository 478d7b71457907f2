// A projector lays a picture straight along its object's +z onto whatever lies in front of it: the ground, a load,
// a truck's bed. It sees an orthographic box: `orthographicSize` is half its height along the object's up axis,
// `aspectRatio` its width over its height, and it reaches from `nearPlane` to `farPlane`. Its material's texture
// property "_ShadowTex" is the picture, stretched over the box's cross-section, and its colour tints it; a material
// without one shows the projector's own `texture`.
//
// It is drawn as a decal mesh: while it is enabled, each frame that draws cuts the triangles of the renderers in its
// box that face it (those on `ignoreLayers` left out) to the box and draws the pieces with its material, lifted off
// their surfaces by the material's depth offset. The pieces are cut again only when the projector, its size or one
// of those renderers changed. Nothing is built without drawing, and a size of 0 draws nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu_handles.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_item.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;
class RenderSystem;
class ShapeTexture;

class Projector final : public Component {
public:
    static void Describe(Fields<Projector>& fields);

    Projector();
    ~Projector() override;

    float orthographicSize = 1;  // half the height, m
    float aspectRatio = 1;       // width over height
    float nearPlane = 0.1f;      // m
    float farPlane = 50;         // m
    /// Names of the layers it does not fall on.
    std::vector<std::string> ignoreLayers;
    /// Shared until `SetMaterial` gives it one of its own.
    Ref<MaterialAsset> material;
    /// The picture where the material has none.
    Ref<ShapeTexture> texture;

    /// The material it draws with from now on, in place of `material`.
    void SetMaterial(std::shared_ptr<Material> own);
    /// What it draws with; null with no material at all.
    Material* GetMaterial() const;

    /// The pieces drawn last, in world space: empty when it drew nothing.
    const MeshData& Footprint() const { return _mesh; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    /// One renderer seen in the box: what would have to change for the pieces to be cut again.
    struct Receiver {
        const MeshRenderer* renderer = nullptr;
        uint64_t modelVersion = 0;
        uint64_t poseVersion = 0;
        bool operator==(const Receiver&) const = default;
    };

    /// Cuts the pieces again when something they rest on changed, uploads them, and hands them to the renderer.
    void Draw(RenderSystem& system, const std::vector<MeshRenderer*>& moving, const std::vector<MeshRenderer*>& still);
    void Gather(const std::vector<MeshRenderer*>& renderers, uint32_t ignored, const Bounds& box);
    /// Cuts the last gathered receivers to the box and uploads the pieces.
    void Cut(RenderSystem& system);
    /// The renderer was made anew: what was uploaded is gone.
    void Forget();

    std::shared_ptr<Material> _own;
    MeshData _mesh;
    MeshHandle _handle;
    RenderItem _item;
    PropertyBlock _picture;
    std::vector<Receiver> _receivers, _lastReceivers;
    uint64_t _lastPose = 0;
    Vec4 _lastShape{0};
    RenderSystem* _system = nullptr;
};
