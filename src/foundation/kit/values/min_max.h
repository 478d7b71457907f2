// Ranges that designers fill in and code turns into a random pick, an interpolated value, a clamp or a factor. `min`
// comes first and is not required to be below `max`. Interpolation factors are clamped to [0, 1]; random picks come
// from the world's generator, both bounds included for floats, the upper one excluded for integers.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"

template <class T>
class Fields;

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    MinMaxFloat() = default;
    MinMaxFloat(float min, float max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxFloat>& fields);

    float Lerp(float t) const;
    float Random() const;
    /// The lower bound is tested first.
    float Clamp(float value) const;
    /// Where the value lies in the range, in [0, 1]; 0 for equal bounds.
    float GetFactor(float value) const;
    bool ContainsValue(float value) const { return min <= value && value <= max; }
};

struct MinMaxInt {
    int32_t min = 0;
    int32_t max = 0;

    MinMaxInt() = default;
    MinMaxInt(int32_t min, int32_t max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxInt>& fields);

    /// Computed in floats, then cut toward zero: (0, 3) at 0.5 gives 1, (-3, 0) at 0.5 gives -1.
    int32_t Lerp(float t) const;
    /// In [min, max); equal bounds give min.
    int32_t Random() const;
    float GetFactor(float value) const;
};

struct MinMaxVector2 {
    Vec2 min{0};
    Vec2 max{0};

    MinMaxVector2() = default;
    MinMaxVector2(Vec2 min, Vec2 max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxVector2>& fields);

    Vec2 Lerp(float t) const;
};

struct MinMaxVector2Int {
    Vec2Int min{0};
    Vec2Int max{0};

    MinMaxVector2Int() = default;
    MinMaxVector2Int(Vec2Int min, Vec2Int max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxVector2Int>& fields);
};

struct MinMaxVector3 {
    Vec3 min{0};
    Vec3 max{0};

    MinMaxVector3() = default;
    MinMaxVector3(Vec3 min, Vec3 max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxVector3>& fields);

    Vec3 Lerp(float t) const;
    /// One pick per component, in the order x, y, z.
    Vec3 Random() const;
};

/// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static void Describe(Fields<Color32>& fields);
    bool operator==(const Color32&) const = default;
};

struct MinMaxColor32 {
    Color32 min;
    Color32 max;

    MinMaxColor32() = default;
    MinMaxColor32(Color32 min, Color32 max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxColor32>& fields);

    /// Per channel, cut to a whole step.
    Color32 Lerp(float t) const;
};

struct MinMaxColor {
    Color min = Colors::Clear;
    Color max = Colors::Clear;

    MinMaxColor() = default;
    MinMaxColor(Color min, Color max) : min(min), max(max) {}
    static void Describe(Fields<MinMaxColor>& fields);

    Color Lerp(float t) const;
};

/// An integer range walked along a curve, in whole steps of `roundValue`.
struct MinMaxIntCurveValue {
    int32_t min = 0;
    int32_t max = 0;
    int32_t roundValue = 0;
    Curve curve;

    MinMaxIntCurveValue() = default;
    MinMaxIntCurveValue(int32_t min, int32_t max, int32_t roundValue, Curve curve)
        : min(min), max(max), roundValue(roundValue), curve(std::move(curve)) {}
    static void Describe(Fields<MinMaxIntCurveValue>& fields);

    /// The curve at t, clamped to [0, 1], picks the value; it is floored, then cut toward zero to a multiple of
    /// `roundValue` (0 when that is 0).
    int32_t Lerp(float t) const;
};

struct MinMaxFloatCurveValue {
    float min = 0;
    float max = 0;
    Curve curve;

    MinMaxFloatCurveValue() = default;
    MinMaxFloatCurveValue(float min, float max, Curve curve) : min(min), max(max), curve(std::move(curve)) {}
    static void Describe(Fields<MinMaxFloatCurveValue>& fields);

    /// The curve at t, clamped to [0, 1], picks the value.
    float Lerp(float t) const;
};
