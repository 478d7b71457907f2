// The collider components that designer data names, each a shape over Collider. Sizes are in metres in the object's
// frame, before its scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);
    Vec3 Size() const { return size; }
    void SetSize(const Vec3& size);

protected:
    ColliderShape MakeShape(const Vec3& scale) const override;

private:
    Vec3 size{1};  // full extents
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);
    float Radius() const { return radius; }
    void SetRadius(float radius);

protected:
    ColliderShape MakeShape(const Vec3& scale) const override;

private:
    float radius = 0.5f;
};

/// Stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);
    float Radius() const { return radius; }
    void SetRadius(float radius);
    float Height() const { return height; }
    void SetHeight(float height);

protected:
    ColliderShape MakeShape(const Vec3& scale) const override;

private:
    float radius = 0.5f;
    float height = 2;  // tip to tip
};

/// A convex hull of its vertices, or, when not convex, a triangle mesh for static scenery that ignores bodies.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);
    bool IsConvex() const { return convex; }
    void SetConvex(bool convex);
    /// Shared with whatever else uses the model's data.
    void SetMesh(std::shared_ptr<const ColliderShape::Mesh> mesh);

protected:
    ColliderShape MakeShape(const Vec3& scale) const override;

private:
    bool convex = true;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    std::shared_ptr<const ColliderShape::Mesh> _mesh;
};
