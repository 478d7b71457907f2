// A flat ribbon of a given width along a path of cubic Bézier segments, lying across the object's up axis: the
// trajectory line ahead of a vehicle, whose four points are set every frame. Its mesh goes to a MeshRenderer on the
// same object (made if there is none). Texture coordinates run 0 to 1 across and in metres along, so that a
// repeating pattern keeps its size. Metres, in the object's space.
#pragma once

#include <vector>

#include "engine/path/bezier_path.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;

class PathStrip final : public Component {
public:
    static void Describe(Fields<PathStrip>& fields);

    float width = 0.6f;  // m
    float step = 0.25f;  // m between cross-sections, at most
    Color color = Colors::White;
    Ref<MaterialAsset> material;

    /// 3n + 1 points: a start, then two handles and an end for each segment.
    void SetPoints(std::vector<Vec3> points);
    const BezierPath& Path() const { return _path; }

protected:
    void OnCreate() override;

private:
    void Show();

    BezierPath _path;
    MeshRenderer* _renderer = nullptr;
};

/// The ribbon's mesh: one quad a step, facing up (+y), empty for a path without length.
MeshData BuildPathStrip(const BezierPath& path, float width, const Color& color, float step);
