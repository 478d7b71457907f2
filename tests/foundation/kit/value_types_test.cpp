// Ranges, the input gate of several senders and the override stack.
#include "foundation/kit/values/capacity_postfixes.h"
#include "foundation/kit/values/disableable.h"
#include "foundation/kit/values/id_randomizer.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/kit/values/overridable.h"
#include "support/game_test.h"

namespace {

// The tests call the value types directly, without stepping a frame, so each expected number
// follows from the arguments alone.
class ValueTypesTest : public GameTest {
protected:
    void SetUp() override { GetWorld(); }
};

TEST_F(ValueTypesTest, RangesInterpolateClampAndFactorWithinTheirBounds) {
    // Lerp clamps its argument before blending: -1 counts as 0 and gives 2, while 2 counts as 1
    // and gives 4.
    const MinMaxFloat range(2, 4);
    for (const auto& [t, value] : std::vector<std::pair<float, float>>{{-1, 2}, {0.5f, 3}, {2, 4}}) {
        EXPECT_EQ(range.Lerp(t), value) << t;
    }
    // (5 - 2) / (4 - 2) is 1.5 and is clamped to 1.
    EXPECT_EQ(range.GetFactor(5), 1);
    EXPECT_EQ(range.GetFactor(2.5f), 0.25f);
    EXPECT_EQ(range.Clamp(1), 2);
    EXPECT_EQ(range.Clamp(9), 4);
    EXPECT_TRUE(range.ContainsValue(4));
    EXPECT_FALSE(range.ContainsValue(4.01f));
    EXPECT_EQ(MinMaxFloat(3, 3).GetFactor(5), 0) << "equal bounds give no division by zero";

    // Halfway is 1.5 here and -1.5 on the next line, where a floor would give -2.
    EXPECT_EQ(MinMaxInt(0, 3).Lerp(0.5f), 1);
    EXPECT_EQ(MinMaxInt(-3, 0).Lerp(0.5f), -1) << "cut toward zero, not floored";
    EXPECT_EQ(MinMaxInt(0, 3).Lerp(7), 3);
    EXPECT_EQ(MinMaxVector3({0, 0, 0}, {2, 4, 6}).Lerp(0.5f), Vec3(1, 2, 3));
    // Each channel is cut to a whole number by itself: 127.5 becomes 127 whether the channel rises
    // or falls.
    EXPECT_EQ(MinMaxColor32({0, 255, 10, 255}, {255, 0, 20, 255}).Lerp(0.5f), (Color32{127, 127, 15, 255}));
}

TEST_F(ValueTypesTest, RandomPicksIncludeTheUpperBoundOnlyForFloats) {
    const MinMaxInt ints(0, 3);
    // Slot 3 is there so that a drawn upper bound would be counted instead of written past the
    // end.
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 300; ++i) ++seen[ints.Random()];
    EXPECT_EQ(seen[3], 0);
    // The product is above zero only if 0, 1 and 2 were each drawn at least once.
    EXPECT_GT(seen[0] * seen[1] * seen[2], 0);
    // Equal bounds return that bound, although the upper one is otherwise left out.
    EXPECT_EQ(MinMaxInt(5, 5).Random(), 5);
    for (int i = 0; i < 100; ++i) {
        const float picked = MinMaxFloat(-1, 1).Random();
        ASSERT_GE(picked, -1);
        ASSERT_LE(picked, 1);
    }
    const Vec3 point = MinMaxVector3({0, 10, 20}, {1, 11, 21}).Random();
    EXPECT_TRUE(point.x <= 1 && point.y >= 10 && point.y <= 11 && point.z >= 20) << point.x << point.y << point.z;
}

TEST_F(ValueTypesTest, CurveValuesFollowTheCurveInWholeSteps) {
    const Curve rising = Curve::Linear();
    // The third argument is the step: 60 holds two whole steps of 25, which gives 50.
    EXPECT_EQ(MinMaxIntCurveValue(0, 100, 25, rising).Lerp(0.6f), 50);
    EXPECT_EQ(MinMaxIntCurveValue(0, 100, 25, rising).Lerp(2), 100) << "the curve's value is clamped";
    EXPECT_EQ(MinMaxIntCurveValue(0, 100, 0, rising).Lerp(0.6f), 0);
    EXPECT_EQ(MinMaxIntCurveValue(-100, 0, 30, rising).Lerp(0.5f), -30) << "floored to -50, then cut toward zero";
    // The constant 1.5 is clamped to 1, so even a time of 0 gives the upper bound.
    EXPECT_FLOAT_EQ(MinMaxFloatCurveValue(10, 20, Curve::Constant(1.5f)).Lerp(0), 20);
}

TEST_F(ValueTypesTest, AGateStaysOffWhileAnySenderHoldsIt) {
    Disableable gate;
    // Only the addresses are used, to tell the senders apart; the numbers are never read.
    int a, b, x;
    gate.Disable(&a);
    gate.Disable(&b);
    gate.Enable(&a);
    EXPECT_FALSE(gate.Enabled());
    gate.Enable(&b);
    EXPECT_TRUE(gate.Enabled());
    gate.Disable(&a);
    gate.Disable(&a);
    gate.Enable(&a);
    EXPECT_TRUE(gate.Enabled()) << "a sender counts once";
    // Neither a sender that holds nothing nor a null one changes the gate.
    gate.Enable(&x);
    gate.Disable(nullptr);
    EXPECT_TRUE(gate.Enabled());
}

TEST_F(ValueTypesTest, TheLastOverrideWinsAndEveryChangeIsAnnounced) {
    std::vector<int> heard;
    Overridable<int> speed(0, Delegate<int>(nullptr, [&heard](int value) { heard.push_back(value); }));
    int a, b, c;
    speed.Add(&a, 5);
    speed.Add(&b, 7);
    EXPECT_EQ(speed.Value(), 7);
    // This changes the entry in place: 7 stays on top, yet it is announced again because an entry
    // below it changed.
    speed.Add(&a, 9);
    EXPECT_EQ(speed.Value(), 7) << "a keeps its place below b";
    speed.Add(&a, 9);
    EXPECT_EQ(heard, (std::vector<int>{5, 7, 7})) << "an equal value announces nothing";
    // Index 0 is the bottom of the stack, so 7 still hides the new entry.
    speed.Insert(&c, 1, 0);
    EXPECT_EQ(speed.Value(), 7);
    speed.Remove(&b);
    EXPECT_EQ(speed.Value(), 9);
    EXPECT_TRUE(speed.Contains(1));
    // The sender's existing entry is replaced and moves to the top, since an index past the end
    // counts as the end.
    speed.Insert(&c, 4, 99);
    EXPECT_EQ(speed.Value(), 4);
    speed.Reset();
    EXPECT_EQ(speed.Value(), 0);
    heard.clear();
    speed.SetDefaultValue(3);
    speed.Add(&a, 8);
    // The override hides the new default, so 6 is not heard until the override is removed. The
    // second removal finds nothing and stays silent.
    speed.SetDefaultValue(6);
    EXPECT_EQ(speed.Value(), 8);
    speed.Remove(&a);
    speed.Remove(&a);
    EXPECT_EQ(heard, (std::vector<int>{3, 8, 6}));
}

TEST_F(ValueTypesTest, ShortAmountsAndFreeIds) {
    CapacityPostfixes postfixes;
    postfixes.capacityPostfixes = {"K", "M"};
    // Each division by 1000 moves one postfix on. 1250000000 would need a third, which the list
    // lacks, so the bare 1.25 remains.
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{
             {0, "0"}, {999, "999"}, {1500, "1.5K"}, {2500000, "2.5M"}, {1250000000, "1.25"}, {-40, "-40"}}) {
        EXPECT_EQ(postfixes.GetStringValue(value), text);
    }
    EXPECT_EQ(CapacityPostfixes{}.GetStringValue(1500), "1.5");
    // The result counts the divisions by the base: 1000, 100, 10, 1 makes three.
    EXPECT_EQ(CapacityPostfixes::GetCapacity(1000, 10), 3);
    EXPECT_EQ(CapacityPostfixes::GetCapacity(5, 1), 0) << "a base of 1 would never end";

    IDRandomizer ids;
    const int id = ids.GetFreeID();
    ids.AddID(id);
    // Adding an id twice stores it once, so the single removal below empties the list.
    ids.AddID(id);
    EXPECT_EQ(ids.preparedIds, std::vector<int>{id});
    EXPECT_NE(ids.GetFreeID(), id);
    ids.RemoveID(id);
    EXPECT_TRUE(ids.preparedIds.empty());
}

}  // namespace
