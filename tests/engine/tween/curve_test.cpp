// Keyframed curves: Hermite segments, held ends, steps, and their forms in designer data and JSON.
#include "engine/tween/curve.h"
#include "engine/content/content_reader.h"
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/storage/json.h"
#include "support/world_test.h"

namespace {

/// Three keys: a rise and fall, then a short climb.
Curve Hill() {
    // A key lists its time, value, incoming tangent and outgoing tangent, so the first segment
    // leaves with slope 3 and arrives with slope -1.
    return Curve({{1, 2, 0, 3}, {3, 0, -1, 5}, {4, 1, 0, 0}});
}

TEST(CurveTest, SegmentsAreCubicHermiteBetweenTheirKeys) {
    const Curve hill = Hill();
    // Worked by hand from the Hermite basis: s = 0.5 gives h = (0.5, 0.125, 0.5, -0.125), s = 0.25 gives
    // h = (0.84375, 0.140625, 0.15625, -0.046875); the tangents count times the segment's length.
    EXPECT_FLOAT_EQ(hill.Evaluate(2), 2);
    // s = 0.25 on a segment of length 2: 0.84375 * 2 + 0.140625 * 3 * 2 + 0.15625 * 0 - 0.046875 *
    // -1 * 2 = 1.6875 + 0.84375 + 0.09375 = 2.625.
    EXPECT_FLOAT_EQ(hill.Evaluate(1.5f), 2.625f);
    // This segment starts with the middle key's outgoing slope 5, not its incoming -1: 0.125 * 5 +
    // 0.5 * 1 = 1.125.
    EXPECT_FLOAT_EQ(hill.Evaluate(3.5f), 1.125f);
    EXPECT_FLOAT_EQ(hill.Evaluate(3), 0);
}

TEST(CurveTest, OutsideItsKeysACurveHoldsTheEndValues) {
    const Curve hill = Hill();
    EXPECT_EQ(hill.Evaluate(-10), 2);
    EXPECT_EQ(hill.Evaluate(1), 2);
    EXPECT_EQ(hill.Evaluate(4), 1);
    EXPECT_EQ(hill.Evaluate(1e9f), 1);
    EXPECT_EQ(Curve::Constant(3).Evaluate(-1), 3);
    EXPECT_EQ(Curve::Constant(3).Evaluate(7), 3);
    // A curve without keys has no end value to hold and gives 0.
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.25f), 0.25f);
    EXPECT_EQ(Curve::Linear().Evaluate(2), 1);
}

TEST(CurveTest, AnInfiniteTangentOnEitherSideMakesAStep) {
    // The same step is described from both sides of the segment. Either infinity alone is enough,
    // and it has to be recognised before the Hermite sum, where it would yield infinity or NaN.
    Curve out({{0, 1, 0, Curve::StepTangent}, {1, 5}});
    Curve in({{0, 1}, {1, 5, Curve::StepTangent, 0}});
    for (const Curve* step : {&out, &in}) {
        EXPECT_EQ(step->Evaluate(0.5f), 1);
        EXPECT_EQ(step->Evaluate(0.999f), 1);
        // The jump falls exactly on the next key's time, which already has the new value.
        EXPECT_EQ(step->Evaluate(1), 5);
    }
}

TEST(CurveTest, KeysGivenOutOfOrderAreSortedAndSmoothPointsGetTheirNeighboursSlope) {
    EXPECT_EQ(Curve({{3, 0, -1, 5}, {1, 2, 0, 3}, {4, 1, 0, 0}}), Hill());
    // An inner point takes the slope between its two neighbours, here (0 - 0) / (1 - 0) = 0. An
    // end point has one neighbour and takes the slope towards it: 1 / 0.5 = 2 at the start and -2
    // at the end.
    const Curve bump = Curve::Smooth({{1, 0}, {0.5f, 1}, {0, 0}});
    ASSERT_EQ(bump.keys.size(), 3u);
    EXPECT_EQ(bump.keys[0], (Curve::Key{0, 0, 2, 2}));
    EXPECT_EQ(bump.keys[1], (Curve::Key{0.5f, 1, 0, 0}));
    EXPECT_EQ(bump.keys[2], (Curve::Key{1, 0, -2, -2}));
    // Halfway through the first segment, of length 0.5: 0.125 * 2 * 0.5 + 0.5 * 1 = 0.625.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 0.625f);
    EXPECT_EQ(Curve::Smooth({{0, 0}, {1, 1}}), Curve::Linear()) << "two points make a straight line";
}

TEST(CurveTest, BothJsonFormsGiveTheSameCurveBackStepsIncluded) {
    // The infinite tangents sit on an outgoing and an incoming side, so both fields must survive
    // the trip through text.
    const Curve original({{0, 1, 0.5f, Curve::StepTangent}, {0.25f, 3, -2, 1.5f}, {1, -4, Curve::StepTangent, 0}});
    for (DataForm form : {DataForm::Engine, DataForm::General}) {
        const std::string text = Json::Write(WriteRecord(original, form));
        const std::optional<Value> parsed = Json::Parse(text);
        ASSERT_TRUE(parsed) << text;
        // The parsed text is inspected before it is read back, since a writer and a reader sharing
        // one mistake would still agree with each other.
        const Value& keys = (*parsed)["keys"];
        ASSERT_TRUE(keys.IsList()) << text;
        ASSERT_EQ(keys.AsList().size(), 3u);
        EXPECT_EQ(keys.AsList()[1]["value"].AsNumber(), 3) << text;
        EXPECT_EQ(keys.AsList()[0]["outTangent"], Value("Infinity")) << "JSON has no infinity: " << text;
        Curve read;
        ASSERT_TRUE(ReadRecord(*parsed, read, form)) << text;
        EXPECT_EQ(read, original) << text;
    }
}

TEST(CurveTest, UnreadableJsonLeavesTheCurveAsItWas) {
    Curve curve = Curve::Constant(2);
    // Each text is valid JSON, so the parse result can be dereferenced; it is the shape that does
    // not fit. The bare list of points is refused in this form, though designer data may use it.
    for (const char* text : {R"({"keys":[{"time":0,"value":"high"}]})", R"([[0, 1], [1, 2]])", R"({"keys":3})"}) {
        EXPECT_FALSE(ReadRecord(*Json::Parse(text), curve, DataForm::Engine)) << text;
        // In the first text the key's time is readable and its value is not, yet nothing of it may
        // reach the curve.
        EXPECT_EQ(curve, Curve::Constant(2)) << text;
    }
}

/// A record with a curve among its fields, as components will have.
struct Fade {
    Curve alpha = Curve::Constant(1);
    static void Describe(Fields<Fade>& fields) { fields.Optional("alpha", &Fade::alpha); }
};

class CurveContentTest : public WorldTest {
protected:
    // The file itself must be readable in either case; expectRead concerns just the step from the
    // parsed value to a Curve. When that step fails, the curve returned is not meant to be used.
    Curve Load(std::string_view path, bool expectRead = true) {
        ContentReader reader(content.Path(), GetWorld().Types());
        const std::optional<Value> value = reader.Read(path);
        EXPECT_TRUE(value);
        Curve curve;
        // EXPECT_TRUE records a failure and carries on, so an empty value has to be kept from the
        // dereference.
        if (value) {
            EXPECT_EQ(ReadRecord(*value, curve, DataForm::Content), expectRead) << path;
        }
        return curve;
    }
};

TEST_F(CurveContentTest, DesignerDataGivesKeysInFullOrPointsWithSmoothTangents) {
    WriteContent("curves/bump", "return { {0, 0}, {1, 0}, {0.5, 1} }");
    EXPECT_EQ(Load("curves/bump"), Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}}));

    // The keys are given in reverse order and are sorted on reading. math.huge is Lua's infinity
    // and so marks a step, and tangents left out count as 0.
    WriteContent("curves/switch", R"(
        return Curve { keys = {
            { time = 1, value = 3 },
            { time = 0, value = 1, outTangent = math.huge },
        } })");
    const Curve step = Load("curves/switch");
    EXPECT_EQ(step, Curve({{0, 1, 0, Curve::StepTangent}, {1, 3}}));
    EXPECT_EQ(step.Evaluate(0.5f), 1);

    WriteContent("effects/fade", "return { alpha = { {0, 1}, {1, 0} } }");
    const std::optional<Value> fade = ContentReader(content.Path(), GetWorld().Types()).Read("effects/fade");
    ASSERT_TRUE(fade);
    Fade read;
    ASSERT_TRUE(ReadRecord(*fade, read, DataForm::Content));
    // Two points give a straight line from 1 to 0, which stands at 0.75 after a quarter.
    EXPECT_FLOAT_EQ(read.alpha.Evaluate(0.25f), 0.75f) << "the shorthand reads inside a field list too";
}

TEST_F(CurveContentTest, AKeyWithoutItsTimeOrWithAStrayFieldIsReported) {
    // The key has two mistakes, and both must be logged from a single read, so reading does not
    // stop at the first.
    WriteContent("curves/broken", "return { keys = { { value = 1, slope = 2 } } }");
    LogRecorder log;
    Load("curves/broken", false);
    EXPECT_TRUE(log.Has(Log::Level::Error, "time: is required")) << log.All();
    EXPECT_TRUE(log.Has(Log::Level::Error, "CurveKey has no such field")) << log.All();
}

}  // namespace
