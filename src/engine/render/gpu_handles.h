// Small value handles to GPU resources that the renderer owns. Each kind has its own type so that one cannot be
// passed for another. A default handle is empty; a destroyed resource's handle is not reused.
#pragma once

#include <cstdint>

template <class Tag>
struct GpuHandle {
    uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const GpuHandle&) const = default;
    auto operator<=>(const GpuHandle&) const = default;
};

using MeshHandle = GpuHandle<struct MeshTag>;
using TextureHandle = GpuHandle<struct TextureTag>;
using RenderTargetHandle = GpuHandle<struct RenderTargetTag>;
