/*
 * Computes volume, centroid and inertia for collider shapes, with the inertia taken about the
 * centroid and per unit of mass, so a caller scales it by the mass it wants. `MassOf` picks a
 * closed formula for boxes, spheres and capsules and integrates over the convex hull for convex
 * meshes. Shapes without usable volume give a default result.
 */
#include "engine/physics/mass_properties.h"

#include <LinearMath/btConvexHullComputer.h>

namespace {

Mat3 Diagonal(const Vec3& d) {
    Mat3 m(0);
    m[0][0] = d.x;
    m[1][1] = d.y;
    m[2][2] = d.z;
    return m;
}

// Size (1, 2, 3) gives volume 6 and a diagonal of 13/12, 10/12 and 5/12.
ShapeMass BoxMass(const Vec3& size) {
    Vec3 s = glm::abs(size);
    Vec3 sq = s * s;
    return {s.x * s.y * s.z, Vec3(0), Diagonal(Vec3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y) / 12.0f)};
}

ShapeMass SphereMass(float radius) {
    float r = std::abs(radius);
    return {4.0f / 3 * Pi * r * r * r, Vec3(0), Diagonal(Vec3(0.4f * r * r))};
}

// A cylinder between two hemispheres, along y.
ShapeMass CapsuleMass(float radius, float height) {
    float r = std::abs(radius);
    // A height below the two caps counts as no cylinder, which leaves a plain sphere.
    float h = std::max(0.0f, height - 2 * r);
    float cylinder = Pi * r * r * h;
    float ball = 4.0f / 3 * Pi * r * r * r;
    float volume = cylinder + ball;
    // A zero radius stops here, before the divisions by volume.
    if (volume <= 0) return {};
    // Shares of the mass: `mc` for the cylinder, `mh` for each hemisphere. Radius 0.5 and height 2
    // give 0.6 and 0.2.
    float mc = cylinder / volume;
    float mh = ball / volume / 2;
    float offset = h / 2 + 3 * r / 8;  // of each hemisphere's centroid
    float along = mc * r * r / 2 + 2 * mh * 0.4f * r * r;
    // 83/320 is a hemisphere's factor about its own centroid (2/5 - 9/64); `offset` squared then
    // shifts it to the capsule's centre.
    float across = mc * (r * r / 4 + h * h / 12) + 2 * mh * (83.0f / 320 * r * r + offset * offset);
    return {volume, Vec3(0), Diagonal(Vec3(across, along, across))};
}

}  // namespace

ShapeMass HullMass(const std::vector<Vec3>& points) {
    // Fewer than four points cannot enclose a volume.
    if (points.size() < 4) return {};
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    if (hull.faces.size() == 0) return {};

    // Tetrahedra from a point on the hull to each triangle of a face fan; second moments relative to that point.
    Vec3 apex(hull.vertices[0].x(), hull.vertices[0].y(), hull.vertices[0].z());
    auto vertex = [&](int index) {
        const btVector3& v = hull.vertices[index];
        return Vec3(v.x(), v.y(), v.z()) - apex;
    };
    double volume = 0;
    glm::dvec3 moment(0);
    glm::dmat3 second(0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        Vec3 a = vertex(first->getSourceVertex());
        // Fans the face out from `a`: a face 0-1-2-3 gives triangles 0-1-2 and 0-2-3, and the edge
        // returning to `a` ends the loop.
        for (const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
             edge->getTargetVertex() != first->getSourceVertex(); edge = edge->getNextEdgeOfFace()) {
            glm::dvec3 b = vertex(edge->getSourceVertex());
            glm::dvec3 c = vertex(edge->getTargetVertex());
            glm::dvec3 da = a;
            // Six times the tetrahedron's signed volume. Faces through the apex add zero.
            double det = glm::dot(da, glm::cross(b, c));
            volume += det / 6;
            moment += det / 24 * (da + b + c);
            glm::dvec3 sum = da + b + c;
            second += det / 120 *
                      (glm::outerProduct(da, da) + glm::outerProduct(b, b) + glm::outerProduct(c, c) +
                       glm::outerProduct(sum, sum));
        }
    }
    if (volume < 0) {  // faces wound the other way
        volume = -volume;
        moment = -moment;
        second = -second;
    }
    // Flat or tiny hulls stop here, before the division.
    if (volume <= 1e-12) return {};
    glm::dvec3 centroid = moment / volume;
    // Shifts the second moments from the apex to the centroid. For a unit cube each diagonal entry
    // goes from 1/3 to 1/12, and the inertia below becomes 1/4 - 1/12 = 1/6, as BoxMass gives.
    glm::dmat3 central = second - volume * glm::outerProduct(centroid, centroid);
    double trace = central[0][0] + central[1][1] + central[2][2];
    glm::dmat3 inertia = (glm::dmat3(trace) - central) / volume;
    return {static_cast<float>(volume), apex + Vec3(centroid), Mat3(inertia)};
}

ShapeMass MassOf(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return BoxMass(shape.size);
        case ColliderShape::Kind::Sphere: return SphereMass(shape.radius);
        case ColliderShape::Kind::Capsule: return CapsuleMass(shape.radius, shape.height);
        // Only the vertices are used; the mesh's own triangles play no part.
        case ColliderShape::Kind::ConvexMesh: return shape.mesh ? HullMass(shape.mesh->vertices) : ShapeMass{};
        case ColliderShape::Kind::TriangleMesh: return {};
    }
    return {};
}
