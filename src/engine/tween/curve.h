// A keyframed curve: a value over time, as designers draw it.
//
// Between two keys the curve is a cubic Hermite segment through both values, leaving the first key with its out-tangent
// and arriving at the second with its in-tangent (tangents are slopes: value per unit of time). An infinite tangent on
// either side makes the segment a step that holds the first key's value. Before the first key and after the last the
// curve holds their values; a curve of one key is constant, and one of no keys is 0. The unit of time is the user's:
// a tween's curve runs over its progress, from 0 to 1.
//
// Designer data writes `{ keys = { { time = 0, value = 0, outTangent = 2 }, ... } }`, or, for smooth tangents, a plain
// list of points `{ {0, 0}, {0.5, 1}, {1, 0} }`. JSON writes an infinite tangent as null, so null reads back as one.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"

template <class T>
class Fields;

class Curve {
public:
    /// A tangent that makes a step.
    static constexpr float StepTangent = INFINITY;

    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        static void Describe(Fields<Key>& fields);
        bool operator==(const Key&) const = default;
    };

    /// In time order; reading from data sorts them.
    std::vector<Key> keys;

    Curve() = default;
    /// Sorts the keys by time; keys at the same time keep their order, which makes a jump.
    explicit Curve(std::vector<Key> keys);
    /// From (0, 0) to (1, 1) in a straight line.
    static Curve Linear();
    static Curve Constant(float value);
    /// Through points of (time, value), each tangent the slope between its neighbours; the end keys point straight at
    /// their one neighbour, so that two points make a straight line.
    static Curve Smooth(std::vector<Vec2> points);

    static void Describe(Fields<Curve>& fields);

    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

// Reading takes the shorthand of points, and steps written to JSON; everything else is the field list's.
class Value;
class ReadContext;
class WriteContext;
template <class M>
struct Codec;

template <>
struct Codec<Curve> {
    static bool Read(const Value& value, Curve& out, ReadContext& context);
    static Value Write(const Curve& value, const WriteContext& context);
};
