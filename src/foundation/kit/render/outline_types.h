// What every outline shares. An outline is a coloured rim drawn around the renderers of an object by two materials
// appended to each of them: a mask, which marks the object's own pixels in the stencil, and a fill, which draws the
// mesh pushed out along its smoothed normals by the width wherever the mask left no mark. The mode decides, through
// the depth test of each material, whether the rim shows where the object is seen, where something hides it, or both,
// and whether a hidden object shows as a flat silhouette. Widths are pixels of a screen 1920 pixels tall, so that a
// rim looks as thick on every phone.
#pragma once

#include <memory>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"

class Material;

namespace OutlineSystem {

NAMED_ENUM(Mode,
           /// The rim wherever the object is, seen or hidden.
           OutlineAll,
           /// The rim only where the object is seen.
           OutlineVisible,
           /// The rim only where something hides the object.
           OutlineHidden,
           /// The rim everywhere, and the hidden parts filled in.
           OutlineAndSilhouette,
           /// No rim: only the hidden parts, filled in.
           SilhouetteOnly);

/// Read by the manager when it writes an outline's materials.
class IOutline {
public:
    virtual ~IOutline() = default;

    virtual Mode GetMode() const = 0;
    virtual Color GetColor() const = 0;
    /// The width in use now.
    virtual float Width() const = 0;
    virtual Material* FillMaterial() const = 0;
    virtual Material* MaskMaterial() const = 0;
};

}  // namespace OutlineSystem
