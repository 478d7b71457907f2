/*
 * Checks how JSON text becomes a Value and how a Value becomes text again. Tables of cases cover
 * what is read, what is refused and what is written, mostly by comparing the text that Json::Write
 * makes of a parsed Value. Nested builds texts of a chosen depth to probe the nesting limit, and
 * TreeMaker builds random Values that must survive a round trip in both the compact and the pretty
 * form. The random trees leave out NaN, infinity and invalid UTF-8, since those are written as
 * something else and could not compare equal.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using namespace std::string_literals;

// Repeats open, puts a 1 in the middle and repeats close, so close must undo a whole open: depth 2
// with "[" and "]" gives [[1]].
std::string Nested(int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Compact text names every kind (an Integer has no point, a Number has one), so comparing it compares kinds too.
struct ReadCase {
    std::string text;
    std::string compact;
};

// Digits alone give an Integer when int64_t can hold them and a double otherwise, with the
// rounding that brings: -9223372036854775809 comes back as -9223372036854775808.0. A number too
// small for a double reads as zero, while -0 loses its sign as an Integer and -0.0 keeps it. A
// repeated key takes the last value but stays in its first place.
TEST(JsonTest, ReadsEachKindAndKeepsWholeNumbersThatFitAsIntegers) {
    const ReadCase cases[] = {
        {"null", "null"},
        {" \t\r\n true \n", "true"},
        {"false", "false"},
        {"0", "0"},
        {"-0", "0"},
        {"-12", "-12"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9223372036854775808.0"},
        {"-9223372036854775809", "-9223372036854775808.0"},
        {"123456789012345678901234567890", "1.2345678901234568e+29"},
        {"1.5", "1.5"},
        {"1e2", "100.0"},
        {"-0.0", "-0.0"},
        {"2.5E-3", "0.0025"},
        {"1e-400", "0.0"},
        {R"("a\u00e9\ud83d\ude00\/\"\\\n")", "\"a\u00e9\U0001F600/\\\"\\\\\\n\""},
        {"\"\xE2\x82\xAC\xF0\x9F\x9A\x97\"", "\"\xE2\x82\xAC\xF0\x9F\x9A\x97\""},
        {"[1, [2, {}], [], \"x\"]", "[1,[2,{}],[],\"x\"]"},
        {R"({"b": 1, "a": {"d": null, "c": [true]}})", R"({"b":1,"a":{"d":null,"c":[true]}})"},
        {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
    };
    for (const ReadCase& c : cases) {
        // Starts non-empty to show that a successful parse clears the reason left by an earlier
        // failure.
        std::string failure = "stale";
        const std::optional<Value> value = Json::Parse(c.text, failure);
        ASSERT_TRUE(value) << c.text << ": " << failure;
        EXPECT_EQ(failure, "") << c.text;
        EXPECT_EQ(Json::Write(*value), c.compact) << c.text;
    }
}

TEST(JsonTest, LastOfRepeatedKeysWinsInLargeRecordsToo) {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += fmt::format("\"k{}\": {}, ", i, i);
    text += "\"k3\": \"again\", \"k30\": \"again\", \"end\": 0}";
    const std::optional<Value> value = Json::Parse(text);
    ASSERT_TRUE(value);
    const auto& entries = value->AsRecord().entries;
    // Forty keys k0 to k39 and end make 41: the two repeats add no entry and shift none, so k31 is
    // still at index 31.
    ASSERT_EQ(entries.size(), 41u);
    EXPECT_EQ(entries[3], (std::pair<std::string, Value>("k3", "again")));
    EXPECT_EQ(entries[30], (std::pair<std::string, Value>("k30", "again")));
    EXPECT_EQ(entries[31].second, Value(31));
    EXPECT_EQ(entries[40].first, "end");
}

TEST(JsonTest, UnreadableTextGivesNothingAndSaysWhy) {
    // The s suffix matters for cases with a zero byte: as a plain literal, "1\0" would stop at the
    // zero and become the valid text 1.
    const std::string cases[] = {
        "",
        "   ",
        "tru",
        "nul",
        "[1,]",
        "[1 2]",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "{1:2}",
        "{'a':1}",
        "[1] x",
        "[1][2]",
        "1 2",
        "\"a\"\"b\"",
        "1\0"s,
        "[1]\0]"s,
        "\0"s,
        "01",
        "1.",
        ".5",
        "+1",
        "1e",
        "0x10",
        "NaN",
        "Infinity",
        "-Infinity",
        "1e400",
        "-1e400",
        "\"unterminated",
        "\"raw\ttab\"",
        "\"raw\nline\"",
        "\"nul\0inside\""s,
        R"("\x41")",
        R"("\u12")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        "// comment\n1",
        "/* comment */ 1",
        "[",
        "{",
        "]",
        "\xEF\xBB",
        // Not UTF-8: a stray byte, a lone continuation, overlong forms, an encoded surrogate, past U+10FFFF,
        // a cut sequence, and non-ASCII outside a string.
        "\"\xFF\"",
        "\"\x80\"",
        "\"\xC0\xAF\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xF0\x80\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xC3\"",
        "\"\xE2\x82\"",
        "\xC3\xA9",
    };
    for (const std::string& text : cases) {
        std::string failure;
        EXPECT_FALSE(Json::Parse(text, failure)) << text;
        EXPECT_NE(failure, "") << text;
        EXPECT_FALSE(Json::Parse(text)) << text;
    }
    std::string failure;
    Json::Parse("{\n  \"a\": tru }", failure);
    EXPECT_NE(failure.find("line 2"), std::string::npos) << failure;
}

TEST(JsonTest, NestingPastTheLimitIsUnreadable) {
    struct Form {
        std::string_view open, close;
    };
    for (const Form& form : {Form{"[", "]"}, Form{"{\"k\":", "}"}, Form{"[{\"k\":", "}]"}}) {
        // Each form nests its own number of levels per repeat; count them from the text.
        const int levelsPerRepeat = static_cast<int>(std::count(form.open.begin(), form.open.end(), '[') +
                                                     std::count(form.open.begin(), form.open.end(), '{'));
        // Division rounds down, yet one repeat more still passes the limit: if MaxDepth were 7, a
        // form with two levels per repeat would get 3 repeats, 6 levels, and a fourth would make
        // 8.
        const int deepest = Json::MaxDepth / levelsPerRepeat;
        EXPECT_TRUE(Json::Parse(Nested(deepest, form.open, form.close))) << form.open;

        std::string failure;
        EXPECT_FALSE(Json::Parse(Nested(deepest + 1, form.open, form.close), failure)) << form.open;
        EXPECT_NE(failure.find("nesting"), std::string::npos) << failure;

        EXPECT_FALSE(Json::Parse(Nested(10'000, form.open, form.close))) << form.open;
        EXPECT_FALSE(Json::Parse(std::string(10'000, form.open[0]))) << form.open;
    }
    // Exactly MaxDepth levels are still allowed, here with the innermost list empty.
    EXPECT_TRUE(Json::Parse(std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']')));
}

struct WriteCase {
    Value value;
    std::string compact;
};

TEST(JsonTest, WritesTextThatReadsBack) {
    // The keys are not in alphabetical order, so the expected text shows that Write keeps the
    // order of insertion.
    Value::Record ordered;
    ordered.Set("z", 1);
    ordered.Set("a", Value::List{});
    ordered.Set("m", Value::Record{});
    const WriteCase cases[] = {
        {Value(), "null"},
        {Value(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value(-std::numeric_limits<double>::infinity()), "null"},
        {Value(Value::List{1.0, std::nan(""), 2}), "[1.0,null,2]"},
        {Value(1e300), "1e+300"},
        {Value(1e16), "1e+16"},
        {Value(-0.0), "-0.0"},
        {Value(0.1), "0.1"},
        {Value(5e-324), "5e-324"},
        {Value(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Value("quote \" backslash \\ slash / \b\f\n\r\t \x01\x1F\x7F"),
         R"("quote \" backslash \\ slash / \b\f\n\r\t \u0001\u001f)"
         "\x7F\""},
        {Value("\xC3\xA9\xF0\x9F\x98\x80"), "\"\xC3\xA9\xF0\x9F\x98\x80\""},
        // Bytes that are not UTF-8 would make the text unreadable, so each becomes U+FFFD.
        {Value("a\xFF"
               "b\xC3"),
         "\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\""},
        {Value("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {Value(ordered), R"({"z":1,"a":[],"m":{}})"},
    };
    for (const WriteCase& c : cases) {
        const std::string text = Json::Write(c.value);
        EXPECT_EQ(text, c.compact);
        const std::optional<Value> read = Json::Parse(text);
        ASSERT_TRUE(read) << text;
        // Texts are compared, not Values, because some cases change when written: NaN becomes null
        // and reads back as the null Value.
        EXPECT_EQ(Json::Write(*read), text);
    }
}

TEST(JsonTest, PrettyTextIndentsEachEntry) {
    const std::optional<Value> value = Json::Parse(R"({"a":[1,{"b":null}],"c":{},"d":[]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(Json::Write(*value, true),
              "{\n"
              "  \"a\": [\n"
              "    1,\n"
              "    {\n"
              "      \"b\": null\n"
              "    }\n"
              "  ],\n"
              "  \"c\": {},\n"
              "  \"d\": []\n"
              "}");
}

// Random trees of every kind, numbers at their edges and text with every sort of character.
class TreeMaker {
public:
    explicit TreeMaker(uint32_t seed) : _random(seed) {}

    Value Make(int depth) {
        // From depth 6 on just the five kinds without children can be drawn, which ends the
        // recursion. With at most four children each, a tree has no more than 4^6 = 4096 leaves.
        const int kind = Pick(depth >= 6 ? 5 : 7);
        switch (kind) {
            case 0: return Value();
            case 1: return Value(Pick(2) == 1);
            case 2: return Value(MakeInteger());
            case 3: return Value(MakeNumber());
            case 4: return Value(MakeText());
            case 5: {
                Value::List list;
                for (int i = Pick(5); i > 0; --i) list.push_back(Make(depth + 1));
                return Value(std::move(list));
            }
            default: {
                Value::Record record;
                // Two keys can come out the same, most easily as empty text. The round trip then
                // relies on Set keeping one entry per key, as reading does.
                for (int i = Pick(5); i > 0; --i) record.Set(MakeText(), Make(depth + 1));
                return Value(std::move(record));
            }
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    int64_t MakeInteger() {
        const int64_t edges[] = {0, -1, 1, INT64_MAX, INT64_MIN, INT32_MAX, int64_t{INT32_MIN} - 1};
        if (Pick(2) == 0) return edges[Pick(std::size(edges))];
        return static_cast<int64_t>(_random());
    }

    double MakeNumber() {
        while (true) {
            // Any pattern of 64 bits is some double, so this reaches huge, tiny and subnormal
            // numbers. Infinity and NaN are drawn again, since Write turns them into null.
            const uint64_t bits = _random();
            double number;
            std::memcpy(&number, &bits, sizeof number);
            // One time in three, a multiple of 1/8 from -60 to 64.875 is used instead; whole ones
            // such as 488 / 8.0 - 60 = 1.0 must stay Numbers.
            if (Pick(3) == 0) number = Pick(1000) / 8.0 - 60;
            if (std::isfinite(number)) return number;
        }
    }

    std::string MakeText() {
        // The larger samples include the last and first codes of neighbouring UTF-8 lengths, such
        // as 0x7FF with two bytes and 0x800 with three. No surrogate is among them: Write would
        // replace its bytes with U+FFFD and the tree would not read back equal.
        const uint32_t samples[] = {'"',   '\\',  '/',    '\n',   0,       0x1F,    0x7F,    0xE9,
                                    0x7FF, 0x800, 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
        std::string text;
        for (int i = Pick(8); i > 0; --i) {
            uint32_t code = Pick(2) == 0 ? samples[Pick(std::size(samples))] : 0x20 + Pick(0x60);
            AppendUtf8(text, code);
        }
        return text;
    }

    // Expects a code up to 0x10FFFF that is no surrogate. 0xE9 takes the two-byte branch: 0xC0 | 3
    // is 0xC3 and 0x80 | 0x29 is 0xA9.
    static void AppendUtf8(std::string& text, uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | code >> 18);
            text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::mt19937_64 _random;
};

TEST(JsonTest, RandomTreesRoundTripInBothForms) {
    TreeMaker maker(20240611);
    for (int i = 0; i < 500; ++i) {
        const Value tree = maker.Make(0);
        const std::string compact = Json::Write(tree);
        for (const bool pretty : {false, true}) {
            const std::optional<Value> read = Json::Parse(Json::Write(tree, pretty));
            ASSERT_TRUE(read) << Json::Write(tree, pretty);
            EXPECT_EQ(*read, tree) << compact;
            // Compact text is compared even for the pretty form: layout must not change the
            // content, and text tells -0.0 from 0.0 where == on doubles does not.
            EXPECT_EQ(Json::Write(*read), compact);
        }
    }
}

}  // namespace
