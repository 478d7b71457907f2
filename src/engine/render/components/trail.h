// A trail left behind a moving object: the places its object passed in the last `time` seconds, joined into a flat
// ribbon that lies across the world's up axis, narrows from `startWidth` at the object to `endWidth` at its oldest
// point and fades out towards it. A point is laid only once the object has gone `minVertexDistance` from the last
// one, so a standing object leaves nothing new and its trail runs out. `time` may be changed at any moment (a longer
// trail for a faster chase) and takes effect at once. The mesh is built in world space for a MeshRenderer on the same
// object (made if there is none).
#pragma once

#include <deque>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;

struct TrailPoint {
    Vec3 position;
    float age = 0;  // s
};

struct TrailStyle {
    float time = 0.5f;  // s
    float startWidth = 0.3f;
    float endWidth = 0;
    Color color = Colors::White;
};

class Trail final : public Component {
public:
    static void Describe(Fields<Trail>& fields);

    float time = 0.5f;               // s a point lasts
    float startWidth = 0.3f;         // m at the object
    float endWidth = 0;              // m at the oldest point
    float minVertexDistance = 0.2f;  // m
    Color color = Colors::White;
    Ref<MaterialAsset> material;
    bool emitting = true;

    /// The points laid, newest first, each `minVertexDistance` from the one before; the ribbon runs on from the
    /// newest to where the object is now.
    const std::deque<TrailPoint>& Points() const { return _points; }
    void Clear();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Show();

    MeshRenderer* _renderer = nullptr;
    std::deque<TrailPoint> _points;
};

/// The ribbon through points given newest first; empty for fewer than two.
MeshData BuildTrail(const std::deque<TrailPoint>& points, const TrailStyle& style);
