// A material says how a sub-mesh is drawn: which shader ("matte", "gloss", "glass", "unlit", "decal" or one
// registered by name), which named properties it passes to it, which keywords switch shader variants on, its render
// state and its queue. Materials are plain values: several renderers share one by holding the same shared_ptr, and a
// renderer that needs its own changes takes a copy (Clone). Per-draw overrides go in a PropertyBlock instead; values no
// material or block sets come from the renderer's global properties, then from the shader's defaults.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu_handles.h"
#include "engine/render/render_state.h"

/// A uniform array of floats (a kernel's weights); as many as the shader declares are set, the rest zero.
using FloatList = std::vector<float>;
using MaterialValue = std::variant<float, Vec4, Color, Mat4, TextureHandle, FloatList>;

/// Named values, kept in name order so that look-ups are binary searches.
class PropertyBlock {
public:
    void Set(std::string_view name, const MaterialValue& value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TextureHandle value) { Set(name, value); }
    void SetFloatArray(std::string_view name, FloatList values) { Set(name, std::move(values)); }
    void Remove(std::string_view name);
    void Clear() { _entries.clear(); }

    /// Null when absent.
    const MaterialValue* Find(std::string_view name) const;
    bool IsEmpty() const { return _entries.empty(); }
    const std::vector<std::pair<std::string, MaterialValue>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<std::string, MaterialValue>> _entries;
};

class Material {
public:
    /// The look's material kinds; any shader registered with the renderer may be named too.
    static constexpr std::string_view Matte = "matte";
    static constexpr std::string_view Gloss = "gloss";
    static constexpr std::string_view Glass = "glass";
    static constexpr std::string_view Unlit = "unlit";
    /// A projector's picture, "_ShadowTex" tinted by "color" (components/projector.h).
    static constexpr std::string_view Decal = "decal";
    /// The outline pass's two kinds (builtin_shaders.cpp): "_OutlineColor" and "_OutlineWidth" feed the fill.
    static constexpr std::string_view OutlineMask = "outline_mask";
    static constexpr std::string_view OutlineFill = "outline_fill";
    /// Stalks standing, bending and sinking on a paint mask (components/stalk_field.h).
    static constexpr std::string_view Stalks = "stalks";
    /// A two-pass Gaussian blur of a picture, for `Renderer::Blit` (builtin_shaders.cpp).
    static constexpr std::string_view Blur = "blur";

    explicit Material(std::string shader = std::string(Matte)) : _shader(std::move(shader)) {}

    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    /// Sorted, without repeats.
    const std::vector<std::string>& Keywords() const { return _keywords; }
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    RenderState& State() { return _state; }
    const RenderState& State() const { return _state; }

    int Queue() const { return _queue; }
    void SetQueue(int queue) { _queue = queue; }

    /// Unlit, alpha-blended, no depth writes, transparent queue: the look's translucent guidance and blobs.
    static Material Translucent();

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string _shader;
    PropertyBlock _properties;
    std::vector<std::string> _keywords;
    RenderState _state;
    int _queue = RenderQueue::Opaque;
};
