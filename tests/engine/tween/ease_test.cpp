// Named eases: exact ends for every registered member, and their shapes in between.
#include "engine/tween/ease.h"
#include "engine/content/type_registry.h"
#include "support/world_test.h"

namespace {

// The world is needed for its type registry, where the eases are looked up by name.
class EaseTest : public WorldTest {};

TEST_F(EaseTest, EveryRegisteredEaseStartsAtZeroAndEndsAtOneAndClampsItsProgress) {
    const TypeInfo* type = GetWorld().Types().Find("Ease");
    ASSERT_NE(type, nullptr);
    // Relies on InOutBounce being the last enumerator and on values that run from 0 without gaps.
    // An ease added after it has to take its place here.
    ASSERT_EQ(type->EnumMembers().size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "a member is not registered";
    for (const auto& [name, value] : type->EnumMembers()) {
        const auto ease = static_cast<Ease>(value);
        // The ends are compared exactly, because a tween must land on its target. An exponential
        // ease shows why this needs care: 2^-10 at the start is about 0.001, not 0.
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0) << name;
        EXPECT_EQ(Evaluate(ease, 3), 1) << name;
    }
    EXPECT_EQ(*type->EnumName(static_cast<int64_t>(Ease::OutBack)), "OutBack");
}

TEST_F(EaseTest, EasesFollowTheirShapesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The halves of an InOut ease are its In and Out shapes at half size: InOutBounce at 0.25 is
    // InBounce at 0.5 divided by two, 0.234375 / 2 = 0.1171875. Back and elastic eases may leave
    // the range from 0 to 1 on the way.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // The second half mirrors the first around the middle, so each passes through 0.5 there, even
    // those that overshoot elsewhere.
    for (Ease symmetric : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(Evaluate(symmetric, 0.5f), 0.5f, 1e-6f) << static_cast<int>(symmetric);
    }
}

}  // namespace
