/*
 * Loads ranges from content fields and evaluates them. Most types share one helper for their two
 * bounds, and the curve types add their own fields to it. Evaluation leaves the range unchanged;
 * only the random picks reach outside, to the current world's generator.
 */
#include "foundation/kit/values/min_max.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/utilities/common_utility.h"

namespace {

// Looked up on every pick rather than stored, so picks follow whichever world is current.
Random& Generator() {
    return World::Current().GetRandom();
}

template <class T>
void DescribeBounds(Fields<T>& fields) {
    fields.Optional("min", &T::min);
    fields.Optional("max", &T::max);
}

}  // namespace

void MinMaxFloat::Describe(Fields<MinMaxFloat>& fields) {
    DescribeBounds(fields);
}

float MinMaxFloat::Lerp(float t) const {
    // Without the global scope the name would find this member function instead of the free one.
    return ::Lerp(min, max, t);
}

float MinMaxFloat::Random() const {
    return Generator().Range(min, max);
}

float MinMaxFloat::Clamp(float value) const {
    return ::Clamp(value, min, max);
}

float MinMaxFloat::GetFactor(float value) const {
    return InverseLerp(min, max, value);
}

void MinMaxInt::Describe(Fields<MinMaxInt>& fields) {
    DescribeBounds(fields);
}

int32_t MinMaxInt::Lerp(float t) const {
    return TruncateToInt(::Lerp(static_cast<float>(min), static_cast<float>(max), t));
}

int32_t MinMaxInt::Random() const {
    return Generator().Range(min, max);
}

float MinMaxInt::GetFactor(float value) const {
    return InverseLerp(static_cast<float>(min), static_cast<float>(max), value);
}

void MinMaxVector2Int::Describe(Fields<MinMaxVector2Int>& fields) {
    fields.Optional("min", &MinMaxVector2Int::min);
    fields.Optional("max", &MinMaxVector2Int::max);
}

void MinMaxVector2::Describe(Fields<MinMaxVector2>& fields) {
    DescribeBounds(fields);
}

Vec2 MinMaxVector2::Lerp(float t) const {
    return ::Lerp(min, max, t);
}

void MinMaxVector3::Describe(Fields<MinMaxVector3>& fields) {
    DescribeBounds(fields);
}

Vec3 MinMaxVector3::Lerp(float t) const {
    return ::Lerp(min, max, t);
}

Vec3 MinMaxVector3::Random() const {
    Vec3 picked;
    // Every axis has its own draw between its own bounds, so the picks fill a box rather than the
    // line from min to max.
    for (int axis = 0; axis < 3; ++axis) picked[axis] = Generator().Range(min[axis], max[axis]);
    return picked;
}

void Color32::Describe(Fields<Color32>& fields) {
    fields.Optional("r", &Color32::r);
    fields.Optional("g", &Color32::g);
    fields.Optional("b", &Color32::b);
    fields.Optional("a", &Color32::a);
}

void MinMaxColor32::Describe(Fields<MinMaxColor32>& fields) {
    DescribeBounds(fields);
}

Color32 MinMaxColor32::Lerp(float t) const {
    // Keeps the result between the two channel values, so the cast back to 8 bits cannot leave the
    // range.
    const float f = Clamp01(t);
    const auto channel = [f](uint8_t from, uint8_t to) {
        // The difference is taken as int because it may be negative: 200 to 100 at 0.25 gives 175.
        // The cast drops the fraction, so 0 to 255 at 0.5 gives 127.
        return static_cast<uint8_t>(from + (int{to} - int{from}) * f);
    };
    return {channel(min.r, max.r), channel(min.g, max.g), channel(min.b, max.b), channel(min.a, max.a)};
}

void MinMaxColor::Describe(Fields<MinMaxColor>& fields) {
    DescribeBounds(fields);
}

Color MinMaxColor::Lerp(float t) const {
    return ::Lerp(min, max, t);
}

void MinMaxIntCurveValue::Describe(Fields<MinMaxIntCurveValue>& fields) {
    DescribeBounds(fields);
    fields.Optional("roundValue", &MinMaxIntCurveValue::roundValue);
    fields.Optional("curve", &MinMaxIntCurveValue::curve);
}

int32_t MinMaxIntCurveValue::Lerp(float t) const {
    // The clamp applies to the curve's output, not to t, so a curve that overshoots stays at the
    // bound.
    const float along = Clamp01(curve.Evaluate(t));
    // The span is computed in 64 bits, since max - min can exceed an int when the bounds have
    // opposite signs.
    const int value = FloorToInt(static_cast<float>(min) + static_cast<float>(int64_t{max} - min) * along);
    // With a range of 0 to 100, steps of 25 and the curve at 0.6, the value 60 is cut to 50.
    return CommonUtility::RoundDown(value, roundValue);
}

void MinMaxFloatCurveValue::Describe(Fields<MinMaxFloatCurveValue>& fields) {
    DescribeBounds(fields);
    fields.Optional("curve", &MinMaxFloatCurveValue::curve);
}

float MinMaxFloatCurveValue::Lerp(float t) const {
    // Also works for a falling range: 10 to 0 with the curve at 0.25 gives 7.5.
    return min + (max - min) * Clamp01(curve.Evaluate(t));
}
