// A brush that paints the masks it passes over: a bar `width` metres wide across its object's x, `depth` metres deep
// along its z, centred on the object. While it is on, each frame fills, on every enabled PaintMask, the ground the
// bar covered since the last frame (the quad its leading edge swept, and the bar itself), with `value`, so that no
// strip is skipped however fast it moves. A mower's blade or a harvester's cutter is one.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class MaskBrush final : public Component {
public:
    static void Describe(Fields<MaskBrush>& fields);

    float width = 2;     // m
    float depth = 0.5f;  // m
    int value = 255;
    bool on = false;

    void SetOn(bool paint);

protected:
    void OnLateFrame() override;

private:
    struct Edge {
        Vec3 left, right;
    };
    Edge LeadingEdge() const;

    std::optional<Edge> _last;
};
