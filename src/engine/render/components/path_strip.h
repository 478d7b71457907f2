// A flat ribbon of a given width along a path of cubic Bézier segments, lying across the object's up axis: the
// trajectory line ahead of a vehicle, whose four points are set every frame. It may be painted: a band of another
// colour along each side, chevrons pointing along the path at even spacing, and a fade to nothing over its last
// metres. Its mesh goes to a MeshRenderer on the same object (made if there is none). Texture coordinates of the
// ribbon run 0 to 1 across and in metres along, so that a repeating pattern keeps its size. Metres, in the object's
// space.
#pragma once

#include <vector>

#include "engine/path/bezier_path.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;

/// How a strip is painted. The side bands and the chevrons are laid over the ribbon, in that order, so that a
/// translucent ribbon shows them whole.
struct StripStyle {
    float width = 0.6f;  // m
    Color color = Colors::White;
    float step = 0.25f;   // m between cross-sections, at most
    float edgeWidth = 0;  // m of each side band inside the ribbon's edge; none at 0
    Color edgeColor = Colors::White;
    float chevronEvery = 0;  // m from one chevron to the next; none at 0
    Color chevronColor = Colors::White;
    float fadeLength = 0;  // m at the far end over which the strip fades out; none at 0
};

class PathStrip final : public Component {
public:
    static void Describe(Fields<PathStrip>& fields);

    float width = 0.6f;  // m
    float step = 0.25f;  // m between cross-sections, at most
    Color color = Colors::White;
    float edgeWidth = 0;  // m
    Color edgeColor = Colors::White;
    float chevronEvery = 0;  // m
    Color chevronColor = Colors::White;
    float fadeLength = 0;  // m
    Ref<MaterialAsset> material;

    /// 3n + 1 points: a start, then two handles and an end for each segment.
    void SetPoints(std::vector<Vec3> points);
    const BezierPath& Path() const { return _path; }
    StripStyle Style() const;

protected:
    void OnCreate() override;

private:
    void Show();

    BezierPath _path;
    MeshRenderer* _renderer = nullptr;
};

/// The strip's mesh, facing up (+y), empty for a path without length: first the ribbon, one quad a step with a left
/// and a right vertex at each cross-section, then the side bands, then the chevrons.
MeshData BuildPathStrip(const BezierPath& path, const StripStyle& style);
