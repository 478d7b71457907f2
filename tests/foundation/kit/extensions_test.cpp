// The kit's small operations: texts of numbers, list and dictionary updates, random picks and what counts as the same
// engine object.
#include <map>

#include "engine/content/named_enum.h"
#include "engine/content/type_registry.h"
#include "foundation/kit/extensions/array_extention.h"
#include "foundation/kit/extensions/scene_object_extensions.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/kit/extensions/vector_extensions.h"
#include "support/game_test.h"

using namespace Bralkit::Extensions;

namespace {

// Covers the small helpers for numbers, lists, dictionaries, enums, scene objects and vectors,
// mostly by tables of input and expected result. Many of them share one rule: where there is
// nothing to return, the type's default value comes back. Lists of scene objects have a rule of
// their own, as a destroyed object counts as absent while its memory is still there. The enum's
// values are bits, with FrontAndRear as 1 + 2, so that splitting flags has a combined member to
// take apart.
NAMED_ENUM(Lights, None = 0, Front = 1, Rear = 2, FrontAndRear = 3, Beacon = 4);

// An empty component to be added, found and cast to. It is registered below, as the world creates
// it by its type.
class Marker : public Component {
public:
    static void Describe(Fields<Marker>& fields) { fields.Inherit<Component>(); }
};

class ExtensionsTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddEnum<Lights>("Lights");
        types.AddComponent<Marker>("Marker");
    }
    void SetUp() override { GetWorld(); }
};

TEST_F(ExtensionsTest, NumbersBecomeTheTextsThePlayerReads) {
    // The last digit picks the ending unless the last two are 11, 12 or 13: 21 is 21st but 111 is
    // 111th. Zero and negative numbers get no ending.
    for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{{0, "0"},
                                                                               {-5, "-5"},
                                                                               {1, "1st"},
                                                                               {2, "2nd"},
                                                                               {3, "3rd"},
                                                                               {4, "4th"},
                                                                               {11, "11th"},
                                                                               {12, "12th"},
                                                                               {13, "13th"},
                                                                               {21, "21st"},
                                                                               {22, "22nd"},
                                                                               {101, "101st"},
                                                                               {111, "111th"},
                                                                               {112, "112th"}}) {
        EXPECT_EQ(StringExtensions::AddOrdinal(number), text);
    }
    // Tenths are cut and not rounded, so 1999 reads 1.9K and the player is never shown more than
    // there is. A zero tenth is dropped, as in 10050. Numbers below 1000, negative ones included,
    // stay as they are, and K is the largest unit.
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{{-1500, "-1500"},
                                                                              {999, "999"},
                                                                              {1000, "1K"},
                                                                              {1099, "1K"},
                                                                              {1100, "1.1K"},
                                                                              {1250, "1.2K"},
                                                                              {1999, "1.9K"},
                                                                              {10050, "10K"},
                                                                              {12345, "12.3K"},
                                                                              {2500000, "2500K"}}) {
        EXPECT_EQ(IntExtensions::ToKFormat(value), text);
    }
    // Rounds to a multiple of 5, and a tie goes to the even multiple: 7.5 / 5 = 1.5 gives 2 and so
    // 10, while 12.5 / 5 = 2.5 also gives 2 and so 10. Rounding ties away from zero would make
    // that 15.
    for (const auto& [value, rounded] : std::vector<std::pair<float, int>>{
             {7.5f, 10}, {2.5f, 0}, {12.5f, 10}, {17.5f, 20}, {12.6f, 15}, {-7.5f, -10}}) {
        EXPECT_EQ(FloatExtensions::RoundOff(value), rounded) << value;
    }
    EXPECT_FALSE(StringExtensions::IsFilled(""));
    EXPECT_FALSE(StringExtensions::IsFilled(" \t\n"));
    EXPECT_TRUE(StringExtensions::IsFilled(" a "));
}

TEST_F(ExtensionsTest, ListsAndDictionariesChangeOnlyAsAsked) {
    std::vector<int> numbers{3, 5};
    EXPECT_FALSE(ArrayExtention::AddExclusive(numbers, 5));
    EXPECT_TRUE(ArrayExtention::AddExclusive(numbers, 7));
    EXPECT_EQ(numbers, (std::vector<int>{3, 5, 7}));
    // An index outside the list, on either side, gives the element type's default and does not
    // throw. A caller cannot tell it from a stored 0.
    EXPECT_EQ(ListExtensions::GetAt(numbers, 3), 0);
    EXPECT_EQ(ListExtensions::GetAt(numbers, -1), 0);
    EXPECT_EQ(ArrayExtention::LastObject(numbers), 7);
    EXPECT_EQ(ArrayExtention::FirstObject(std::vector<std::string>{}), "");
    int index = 9;
    // The first list sets the order: 3 is not wanted, 5 is, so the index is 1. Going by the second
    // list would meet 7 first. The start value of 9 shows that index is written, with -1 when
    // nothing matches.
    EXPECT_TRUE(ListExtensions::ContainsAny(numbers, std::vector<int>{7, 5}, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ListExtensions::ContainsAny(numbers, std::vector<int>{8}, index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ArrayExtensions::IndexOf(numbers, 8), -1);
    // Both directions in turn: what only the first list has, then what only the second has.
    // Repeats are kept.
    EXPECT_EQ(ArrayExtention::Diff(std::vector<int>{1, 2, 2, 3}, std::vector<int>{3, 4, 4}),
              (std::vector<int>{1, 2, 2, 4, 4}));
    // The filter sees the converted values: 6, 10 and 14 leave 10 and 14. Applied to the sources
    // it would keep only 7.
    EXPECT_EQ(ArrayExtention::Cast(
                  numbers, [](int n) { return n * 2; }, [](int n) { return n > 6; }),
              (std::vector<int>{10, 14}));
    // The cast gives the null a list type, which a bare nullptr lacks.
    EXPECT_THROW(ArrayExtention::FindExclusiveItems(numbers, static_cast<std::vector<int>*>(nullptr)),
                 std::invalid_argument);

    struct Case {
        size_t length;
        int n;
        bool atLeast;
        bool kept;
    };
    // With atLeast a longer array is good enough; without it the length must match exactly.
    for (const Case& c :
         {Case{3, 2, true, true}, Case{3, 3, false, true}, Case{3, 2, false, false}, Case{1, 2, true, false}}) {
        // Filled with 8 to tell a kept array from a new one. A wrong length gives n zeros and
        // carries nothing over: three 8s asked for exactly 2 become {0, 0}.
        std::vector<int> array(c.length, 8);
        ArrayExtention::EnsureLength(array, c.n, c.atLeast);
        EXPECT_EQ(array, c.kept ? std::vector<int>(c.length, 8) : std::vector<int>(c.n, 0)) << c.length << c.n;
    }

    std::map<std::string, int> counts{{"a", 1}};
    // Adding leaves an existing value alone, as the 1 read next shows; AddOrUpdate is the one that
    // overwrites.
    EXPECT_FALSE(DictionaryExtension::TryAdd(counts, "a", 5));
    EXPECT_EQ(DictionaryExtension::GetValue(counts, "a", 0), 1);
    DictionaryExtension::AddOrUpdate(counts, "a", 5);
    int removed = 0;
    EXPECT_TRUE(DictionaryExtension::TryRemove(counts, "a", removed));
    EXPECT_EQ(removed, 5);
    EXPECT_FALSE(DictionaryExtension::TryRemove(counts, "a", removed));
    EXPECT_EQ(DictionaryExtension::GetValue(counts, "a", -1), -1);
}

TEST_F(ExtensionsTest, RandomPicksComeFromTheListAndAShuffleEmptiesItsInput) {
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    std::vector<int> seen;
    // AddExclusive keeps each value once, so after sorting, seen equals the list only if every
    // number was drawn and nothing else. With even draws a given number is left out with a chance
    // of (5/6) to the power of 200.
    for (int i = 0; i < 200; ++i) ArrayExtention::AddExclusive(seen, ArrayExtention::RandomObject(numbers));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, numbers);
    EXPECT_EQ(ArrayExtention::RandomObject(std::vector<int>{}), 0);

    // A copy, because the shuffle takes the elements out of the list it is given.
    std::vector<int> input = numbers;
    std::vector<int> shuffled = ArrayExtention::ShuffleList(input);
    EXPECT_TRUE(input.empty());
    EXPECT_NE(shuffled, numbers)
        << "a fixed seed that gives the same order back would hide a shuffle that does nothing";
    // Sorting both ways back to the same list shows that nothing was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, numbers);
}

TEST_F(ExtensionsTest, ADestroyedObjectIsNoLongerTheSameObject) {
    SceneObject& car = GetWorld().CreateObject("car");
    SceneObject& van = GetWorld().CreateObject("van");
    const std::vector<Ref<SceneObject>> listed{&car, &van};
    EXPECT_TRUE(ArrayExtention::ArrayContains(listed, &van));
    EXPECT_TRUE(ArrayExtention::ArrayEqual(listed, std::vector<SceneObject*>{&car, &van}));
    EXPECT_FALSE(ArrayExtention::ArrayEqual(listed, std::vector<SceneObject*>{&van, &car}));
    // The object is only marked here and freed when the frame ends, so its address can still be
    // passed to the checks before Step.
    GetWorld().Destroy(&van);
    EXPECT_FALSE(ArrayExtention::ArrayContains(listed, &van)) << "destroyed, though not freed before the frame ends";
    EXPECT_TRUE(
        ArrayExtention::ArrayEqual(std::vector<Ref<SceneObject>>{&car, &van}, std::vector<SceneObject*>{&car, nullptr}))
        << "an absent element of the first list is not compared";
    Step();
    // Absence is excused only in the first list: here the car is present and the second list has
    // nothing to match it.
    EXPECT_FALSE(ArrayExtention::ArrayEqual(std::vector<Ref<SceneObject>>{&car}, std::vector<Ref<SceneObject>>{{}}));

    // The car has no Marker yet, so this adds one. The next call starts from the component and has
    // to find that one and not add a second.
    Marker& marker = SceneObjectExtensions::GetOrAddComponent<Marker>(car);
    EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<Marker>(marker), &marker);
    const std::vector<Component*> components{&marker, nullptr};
    // The null entry is skipped and leaves no gap in the result.
    EXPECT_EQ(ArrayExtention::Cast<Marker>(components), std::vector<Marker*>{&marker});
    // Null is accepted and ignored; the call only has to return.
    SceneObjectExtensions::SetObjectActiveSafe(nullptr, false);
    ComponentExtensions::SetObjectActive(marker, false);
    EXPECT_FALSE(car.IsActiveSelf());
}

TEST_F(ExtensionsTest, FlagsSplitIntoTheirSingleBitMembers) {
    // 5 has no name of its own and splits into 1 + 4. FrontAndRear is not listed as itself, since
    // it has two bits, and None has no bit to give.
    EXPECT_EQ(EnumExtension::GetUniqueFlags(static_cast<Lights>(5)),
              (std::vector<Lights>{Lights::Front, Lights::Beacon}));
    EXPECT_EQ(EnumExtension::GetUniqueFlags(Lights::FrontAndRear), (std::vector<Lights>{Lights::Front, Lights::Rear}));
    EXPECT_TRUE(EnumExtension::GetUniqueFlags(Lights::None).empty());
}

TEST_F(ExtensionsTest, PosesAndVectors) {
    SceneObject& trailer = GetWorld().CreateObject("trailer");
    // The flat z axis is the edge case: the scale wanted is divided by the parent's, 1 / 2 and 1 /
    // 4, and for z that would be 1 / 0.
    trailer.SetLocalScale({2, 4, 0});
    SceneObject& crate = GetWorld().CreateObject("crate", &trailer);
    crate.SetLocalPosition({1, 2, 3});
    TransformExtensions::SetGlobalScale(crate, {1, 1, 1});
    EXPECT_EQ(crate.LocalScale(), Vec3(0.5f, 0.25f, 0)) << "no infinity where the parent squashes an axis flat";
    TransformExtensions::ResetLocal(crate);
    EXPECT_EQ(crate.LocalPosition(), Vec3(0));
    EXPECT_EQ(crate.LocalScale(), Vec3(1));
    EXPECT_EQ(Vector3Extension::SetY(Vec3(1, 2, 3), 9), Vec3(1, 9, 3));
    EXPECT_EQ(Vector2Extension::SetX(Vec2(1, 2), 9), Vec2(9, 2));
    // The second number goes to z and y stays 0, which lays a grid cell on the ground.
    EXPECT_EQ(Vector2IntExtension::ToVector3({4, 7}), Vec3(4, 0, 7));
    EXPECT_EQ(ColorExtension::SetA(Colors::Black, 0.5f).a, 0.5f);
}

}  // namespace
