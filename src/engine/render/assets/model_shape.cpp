/*
 * Binds the keys of a model's shapes in data to the members that hold them, and checks the
 * sub-mesh number on the way in. Each kind first inherits the four placement fields of ModelShape,
 * then adds those of its primitive, named through the primitive's own class because that is where
 * the members are declared. The codec stands above the first Describe, as a template
 * specialisation must be declared before anything instantiates it.
 */
#include "engine/render/assets/model_shape.h"

#include "engine/content/fields.h"

template <>
struct Codec<SubMeshIndex> {
    static bool Read(const Value& value, SubMeshIndex& out, ReadContext& context) {
        int64_t read = 0;
        // The wide bounds let a whole number such as 9 or -1 through to the check below, whose
        // message names the range that a sub-mesh really has.
        if (!FieldDetail::ReadInteger(value, INT32_MIN, INT32_MAX, read, context)) return false;
        // With MaxSubMeshes at 8, 7 passes and 8 fails as "sub-mesh 8 is not one of 0 to 7". A
        // refused number leaves `out` as it was, since it is assigned only after this check.
        if (read < 0 || read >= SubMeshIndex::MaxSubMeshes) {
            context.Fail("sub-mesh {} is not one of 0 to {}", read, SubMeshIndex::MaxSubMeshes - 1);
            return false;
        }
        // The cast loses nothing, as the number is within 0 to MaxSubMeshes - 1 by now.
        out.value = static_cast<int>(read);
        return true;
    }
    // Widened to int64_t, the type that Read takes the number in.
    static Value Write(const SubMeshIndex& index, const WriteContext&) { return int64_t{index.value}; }
};

void ModelShape::Describe(Fields<ModelShape>& fields) {
    fields.Optional("position", &ModelShape::position);
    fields.Optional("rotation", &ModelShape::rotation);
    fields.Optional("scale", &ModelShape::scale);
    fields.Optional("subMesh", &ModelShape::subMesh);
}

void ModelBox::Describe(Fields<ModelBox>& fields) {
    fields.Inherit<ModelShape>();
    fields.Optional("center", &BoxShape::center);
    fields.Optional("size", &BoxShape::size);
    fields.Optional("bevel", &BoxShape::bevel);
    fields.Optional("color", &BoxShape::color);
}

void ModelProfile::Describe(Fields<ModelProfile>& fields) {
    fields.Inherit<ModelShape>();
    // The outline must come from the data; the rest of a profile may be left out.
    fields.Required("points", &ProfileShape::points);
    fields.Optional("width", &ProfileShape::width);
    fields.Optional("offset", &ProfileShape::offset);
    fields.Optional("bevel", &ProfileShape::bevel);
    fields.Optional("taper", &ProfileShape::taper);
    fields.Optional("cornerSegments", &ProfileShape::cornerSegments);
    fields.Optional("color", &ProfileShape::color);
}

void ModelLathe::Describe(Fields<ModelLathe>& fields) {
    fields.Inherit<ModelShape>();
    fields.Required("profile", &LatheShape::profile);
    fields.Optional("segments", &LatheShape::segments);
    fields.Optional("smooth", &LatheShape::smooth);
    fields.Optional("color", &LatheShape::color);
}

void ModelTube::Describe(Fields<ModelTube>& fields) {
    fields.Inherit<ModelShape>();
    fields.Required("path", &TubeShape::path);
    fields.Optional("radius", &TubeShape::radius);
    fields.Optional("sides", &TubeShape::sides);
    fields.Optional("closed", &TubeShape::closed);
    fields.Optional("color", &TubeShape::color);
}

void ModelIcosphere::Describe(Fields<ModelIcosphere>& fields) {
    fields.Inherit<ModelShape>();
    fields.Optional("center", &IcosphereShape::center);
    fields.Optional("radius", &IcosphereShape::radius);
    fields.Optional("subdivisions", &IcosphereShape::subdivisions);
    fields.Optional("jitter", &IcosphereShape::jitter);
    fields.Optional("seed", &IcosphereShape::seed);
    fields.Optional("color", &IcosphereShape::color);
    fields.Optional("top", &IcosphereShape::top);
}

void ModelPolygon::Describe(Fields<ModelPolygon>& fields) {
    fields.Inherit<ModelShape>();
    fields.Required("points", &PolygonShape::points);
    fields.Optional("center", &PolygonShape::center);
    fields.Optional("color", &PolygonShape::color);
}

void ModelBlob::Describe(Fields<ModelBlob>& fields) {
    fields.Inherit<ModelShape>();
    fields.Optional("width", &BlobShape::width);
    fields.Optional("length", &BlobShape::length);
    fields.Optional("softness", &BlobShape::softness);
    fields.Optional("opacity", &BlobShape::opacity);
    fields.Optional("height", &BlobShape::height);
    fields.Optional("color", &BlobShape::color);
}
