/*
 * Builds keyframed curves from keys, points or data, and evaluates them. Evaluate finds its
 * segment by binary search, so it needs the keys in time order. The constructor, Smooth and the
 * codec's Read each see to that order; code that changes `keys` directly must keep it itself.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace {

void SortByTime(std::vector<Curve::Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Curve::Key& a, const Curve::Key& b) { return a.time < b.time; });
}

float Slope(Vec2 from, Vec2 to) {
    // Points at the same time give a flat 0 instead of a division by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0.0f;
}

}  // namespace

void Curve::Key::Describe(Fields<Key>& fields) {
    fields.Required("time", &Key::time);
    fields.Required("value", &Key::value);
    fields.Optional("inTangent", &Key::inTangent);
    fields.Optional("outTangent", &Key::outTangent);
}

void Curve::Describe(Fields<Curve>& fields) {
    fields.Optional("keys", &Curve::keys);
}

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    SortByTime(this->keys);
}

Curve Curve::Linear() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

Curve Curve::Smooth(std::vector<Vec2> points) {
    // In time order, equal times kept as given. An insertion sort: the lists are short, and GCC 12's stable_sort
    // mangles glm vectors at -O3.
    for (size_t i = 1; i < points.size(); ++i) {
        for (size_t j = i; j > 0 && points[j].x < points[j - 1].x; --j) std::swap(points[j], points[j - 1]);
    }
    Curve curve;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // An end point stands in for its missing neighbour. The points (0, 0), (0.5, 1), (1, 0)
        // get the tangents 2, 0 and -2; a lone point gets 0.
        const Vec2 before = points[i > 0 ? i - 1 : i];
        const Vec2 after = points[i + 1 < count ? i + 1 : i];
        const float tangent = Slope(before, after);
        curve.keys.push_back({points[i].x, points[i].y, tangent, tangent});
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and does not reach the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; there is one, and a key at or before it.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    // Of several keys at one time the search passes them all, so `from` is the last of them and
    // the span below is above zero.
    const Key& from = *(next - 1);
    const Key& to = *next;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // Linear at 0.25 the terms are 0.140625 + 0.15625 - 0.046875 = 0.25.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

bool Codec<Curve>::Read(const Value& value, Curve& out, ReadContext& context) {
    // Null counts as read and leaves `out` as it was.
    if (value.IsNull()) return true;
    if (value.IsList() && context.IsContent()) {
        std::vector<Vec2> points;
        if (!Codec<std::vector<Vec2>>::Read(value, points, context)) return false;
        out = Curve::Smooth(std::move(points));
        return true;
    }
    const TypeInfo& type = DescribedTypeOf<Curve>();
    const bool read = FieldDetail::ReadRecordFields(type, &out, value, context);
    // Done even after a failed read, so that any keys already in `out` are in order.
    SortByTime(out.keys);
    return read;
}

Value Codec<Curve>::Write(const Curve& value, const WriteContext& context) {
    return FieldDetail::WriteRecordFields(DescribedTypeOf<Curve>(), &value, context);
}
