// What the interface hands the renderer for one camera: draws in order, back to front. Graphics add to it while the
// interface walks its canvases in drawing order; the interface wraps masks around what they clip.
//
// Shapes are rounded rectangles drawn by one shader: colour gradient, border, soft edge, fill and an optional
// texture, antialiased per pixel at any scale. Text is a mesh of letters over a font's distance field atlas. Both
// are copied, placed, into one mesh per camera with their parameters on every vertex, and drawn one run per
// material and texture: a piece moves past earlier ones it does not overlap to join its run, so the picture is the
// one drawn in order. A graphic with a material of its own is a quad of its own fed uniforms. Models are lit meshes; on
// overlay canvases each gets a slice of depth of its own in front of the one before, so they sit between the layers of
// interface drawn before and after them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu_handles.h"
#include "engine/ui/ui_rect.h"

class Font;
class Material;
class Renderer;
struct MeshData;
class UiResources;

NAMED_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// A rounded rectangle as a graphic draws it. Units are those of the object's space.
struct UiShape {
    Rect rect;
    float cornerRadius = 0;
    /// Width of a blurred edge, for soft shadows; 0 is a crisp, antialiased edge.
    float softness = 0;
    Color top = Colors::White;
    Color bottom = Colors::White;
    /// The way the gradient runs from `bottom` to `top`: up by default, right for {1, 0}.
    Vec2 gradientDirection{0, 1};
    float borderWidth = 0;
    Color borderColor = Colors::White;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    /// Horizontal: from the left (0) or right (1); vertical: from the bottom or top; radial: clockwise from the top
    /// (0) or anticlockwise (1).
    int fillOrigin = 0;
    TextureHandle texture;
    Vec4 uvRect{0, 0, 1, 1};
};

/// How a text mesh is drawn; distances are in pixels of the font's atlas.
struct UiTextStyle {
    Color tint = Colors::White;
    float thicken = 0;
    float outlineWidth = 0;
    Color outlineColor = Colors::Clear;
    /// Draws the whole text, outline and all, in `tint` alone, blurred by `softness`: a dropped copy.
    bool silhouette = false;
    float softness = 0;
};

/// A handle to a mesh the interface keeps on the renderer for a component, e.g. a text's letters.
struct UiMeshSlot {
    MeshHandle mesh;
    uint64_t generation = 0;
};

class UiDrawList {
public:
    UiDrawList();
    ~UiDrawList();
    UiDrawList(const UiDrawList&) = delete;
    UiDrawList& operator=(const UiDrawList&) = delete;

    /// Null when nothing is drawn; graphics then skip building meshes.
    Renderer* GetRenderer() const;
    /// The alpha of the canvas groups above the graphic being drawn.
    float Alpha() const { return _alpha; }
    /// True for overlay canvases, whose models get slices of depth.
    bool IsOverlay() const { return _overlay; }

    void AddShape(const Mat4& objectToWorld, const UiShape& shape, const Material* material = nullptr);
    /// One sub-mesh of a text's letters; `spread` is the atlas' distance range, pixels.
    void AddText(const Mat4& objectToWorld, const MeshData& letters, int subMesh, TextureHandle atlas,
                 const UiTextStyle& style, float spread);
    /// A lit mesh of `subMeshes` parts, already placed by `world`, each part drawn with `materialOf(part)`; `depth`
    /// is its extent along the camera's view, for the one slice all its parts share. `tint` multiplies its colours.
    void AddModel(const Mat4& world, MeshHandle mesh, int subMeshes,
                  const std::function<const Material&(int)>& materialOf, float depth,
                  const Color& tint = Colors::White);

    /// The renderer's copy of a font's atlas, uploaded again when the font has added letters.
    TextureHandle FontAtlas(Font& font);
    /// Uploads a component's mesh into its slot (making the slot's mesh if it has none for this renderer).
    MeshHandle Upload(UiMeshSlot& slot, const MeshData& data);
    /// Whether a slot holds a mesh on this renderer.
    bool Holds(const UiMeshSlot& slot) const;

private:
    friend class UiSystem;
    struct Pass;

    void Begin(UiResources* resources, Renderer* renderer, bool overlay, const Mat4& viewProjection);
    void PushMask(const Mat4& objectToWorld, const UiShape& shape);
    void PopMask();
    void SetAlpha(float alpha) { _alpha = alpha; }
    void DrawAll();

    std::unique_ptr<Pass> _pass;
    float _alpha = 1;
    bool _overlay = true;
};
