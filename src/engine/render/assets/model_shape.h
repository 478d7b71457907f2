// One shape of a model as designer data writes it: a primitive of render/shapes/ with its own fields, placed within
// the model by a position, rotation (Euler degrees) and scale, and put into one of the model's sub-meshes. Data
// tells the kinds apart by name: Box, Profile, Lathe, Tube, Icosphere, Polygon and Blob. Metres.
#pragma once

#include "engine/content/polymorphic_record.h"
#include "engine/core/math.h"
#include "engine/render/shapes/blob_shape.h"
#include "engine/render/shapes/box_shape.h"
#include "engine/render/shapes/icosphere_shape.h"
#include "engine/render/shapes/lathe_shape.h"
#include "engine/render/shapes/polygon_shape.h"
#include "engine/render/shapes/profile_shape.h"
#include "engine/render/shapes/tube_shape.h"

template <class T>
class Fields;

/// Which of a model's sub-meshes a shape goes into; data outside 0 to MaxSubMeshes - 1 is an error.
struct SubMeshIndex {
    /// Sub-meshes a model may have; each takes a material of its own.
    static constexpr int MaxSubMeshes = 8;

    int value = 0;
    bool operator==(const SubMeshIndex&) const = default;
};

class ModelShape : public PolymorphicRecord {
public:
    static void Describe(Fields<ModelShape>& fields);

    Vec3 position{0};
    Quat rotation = NoRotation;
    /// A negative axis mirrors the shape; it still faces out.
    Vec3 scale{1};
    SubMeshIndex subMesh;

    Mat4 Placement() const { return ComposeMatrix(position, rotation, scale); }
    virtual void Build(MeshBuilder& builder) const = 0;
};

/// A primitive given a place in a model.
template <class Shape>
class PlacedShape : public ModelShape, public Shape {
public:
    void Build(MeshBuilder& builder) const override { Shape::Build(builder); }
};

class ModelBox final : public PlacedShape<BoxShape> {
public:
    static void Describe(Fields<ModelBox>& fields);
};

class ModelProfile final : public PlacedShape<ProfileShape> {
public:
    static void Describe(Fields<ModelProfile>& fields);
};

class ModelLathe final : public PlacedShape<LatheShape> {
public:
    static void Describe(Fields<ModelLathe>& fields);
};

class ModelTube final : public PlacedShape<TubeShape> {
public:
    static void Describe(Fields<ModelTube>& fields);
};

class ModelIcosphere final : public PlacedShape<IcosphereShape> {
public:
    static void Describe(Fields<ModelIcosphere>& fields);
};

class ModelPolygon final : public PlacedShape<PolygonShape> {
public:
    static void Describe(Fields<ModelPolygon>& fields);
};

class ModelBlob final : public PlacedShape<BlobShape> {
public:
    static void Describe(Fields<ModelBlob>& fields);
};
