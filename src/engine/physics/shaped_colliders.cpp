/*
 * Turns the designer's sizes and the object's scale into the shapes that the colliders use. Each
 * setter stores its value and then calls ShapeChanged, in that order because MakeShape reads the
 * stored fields. MakeShape folds the scale into the dimensions, so the shape it returns is already
 * in world size.
 */
#include "engine/physics/shaped_colliders.h"

#include "engine/content/fields.h"

namespace {

float Largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

}  // namespace

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("size", &BoxCollider::size);
}

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    ShapeChanged();
}

ColliderShape BoxCollider::MakeShape(const Vec3& scale) const {
    return ColliderShape::Box(glm::abs(size * scale));
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

ColliderShape SphereCollider::MakeShape(const Vec3& scale) const {
    // A sphere can't stretch, so the largest scale counts: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    return ColliderShape::Sphere(std::abs(radius) * Largest(Largest(scale.x, scale.y), scale.z));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("radius", &CapsuleCollider::radius);
    fields.Optional("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

ColliderShape CapsuleCollider::MakeShape(const Vec3& scale) const {
    // The radius follows the wider of x and z, the height follows y: the defaults at scale (2, 3,
    // 1) give radius 1 and height 6.
    return ColliderShape::Capsule(std::abs(radius) * Largest(scale.x, scale.z), std::abs(height * scale.y));
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("convex", &MeshCollider::convex);
    fields.Optional("vertices", &MeshCollider::vertices);
    fields.Optional("indices", &MeshCollider::indices);
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    ShapeChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const ColliderShape::Mesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::MakeShape(const Vec3& scale) const {
    std::shared_ptr<const ColliderShape::Mesh> mesh = _mesh;
    // A mesh given by SetMesh wins over the described vertices and indices; a null one falls back
    // to them.
    if (!mesh) mesh = std::make_shared<ColliderShape::Mesh>(ColliderShape::Mesh{vertices, indices});
    if (scale != Vec3(1)) {
        // The mesh may be shared, so the scale goes into a copy.
        auto scaled = std::make_shared<ColliderShape::Mesh>(*mesh);
        for (Vec3& vertex : scaled->vertices) vertex *= scale;
        mesh = std::move(scaled);
    }
    return convex ? ColliderShape::Convex(std::move(mesh)) : ColliderShape::Triangles(std::move(mesh));
}
