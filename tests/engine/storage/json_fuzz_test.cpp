// Feeds Json::Parse mangled and random bytes from a fixed seed. Whatever it accepts must write back to text it reads
// the same way, and whatever it refuses must come with a reason.
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Starting texts chosen for escapes, raw UTF-8, deep nesting, a repeated key and numbers at the
// edge of their range: 9223372036854775807 is the largest int64_t and -9223372036854775809 is one
// below the smallest.
const std::string_view Seeds[] = {
    R"({"a": [1, -2.5e3, true, false, null], "b": {"c": "d\u00e9\n", "e": []}, "f": {}})",
    R"([[[[[[[[[[[[[[[[{"deep": [[[[[[[[["x"]]]]]]]]]}]]]]]]]]]]]]]]]])",
    R"({"k": 1, "k": 2, "l": "\ud83d\ude00", "m": 9223372036854775807, "n": -9223372036854775809})",
    "\"\xE2\x82\xAC\xF0\x9F\x9A\x97 \xC3\xA9\"",
    "[0.1, 1e-400, 18446744073709551616, -0, 0.0, 123456789012345678901234567890]",
};

// Pieces that tend to make new structure when dropped into text.
const std::string_view Pieces[] = {"[",
                                   "]",
                                   "{",
                                   "}",
                                   ",",
                                   ":",
                                   "\"",
                                   "\\",
                                   "\\u",
                                   "\\ud800",
                                   "e",
                                   "-",
                                   ".",
                                   "0",
                                   "1e999",
                                   "true",
                                   "null",
                                   "\xC3",
                                   "\xED\xA0\x80",
                                   "\xFF",
                                   std::string_view("\0", 1),
                                   "/*",
                                   " ",
                                   "\n",
                                   "\xEF\xBB\xBF"};

// Draws come from one generator, so adding or reordering a Pick changes the inputs that follow.
// The exact sequence also depends on the standard library, which is free to choose how
// uniform_int_distribution maps the generator's bits.
class Mangler {
public:
    explicit Mangler(uint32_t seed) : _random(seed) {}

    std::string Next() {
        if (Pick(10) == 0) return RandomBytes();
        std::string text(Seeds[Pick(std::size(Seeds))]);
        for (int edits = 1 + Pick(4); edits > 0; --edits) Edit(text);
        return text;
    }

private:
    // The distribution includes both ends, hence count - 1. A count of 0 would wrap round to the
    // largest size_t, so callers pass at least 1, as in Pick(text.size() + 1) for a text that may
    // be empty.
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }

    std::string RandomBytes() {
        static constexpr std::string_view Alphabet = "[]{}:,\"\\0123456789-+.eE truefalsn\xC3\xA9\x80\xFF";
        std::string text(Pick(64), ' ');
        // Half of the random texts draw on the whole byte range, the other half on bytes that JSON
        // text is likely to hold plus a few that can break UTF-8.
        const bool anyByte = Pick(2) == 0;
        for (char& c : text) c = anyByte ? static_cast<char>(Pick(256)) : Alphabet[Pick(Alphabet.size())];
        return text;
    }

    void Edit(std::string& text) {
        // May equal the size, which means the end: insert, erase and resize accept that position,
        // but replacing a byte needs one to be there.
        const size_t at = Pick(text.size() + 1);
        switch (Pick(6)) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(Pick(256));
                break;
            case 1: text.insert(at, Pieces[Pick(std::size(Pieces))]); break;
            case 2: text.erase(at, Pick(8)); break;
            case 3: text.resize(at); break;
            case 4: {
                const size_t length = Pick(text.size() - at + 1);
                // substr copies the run first, so the insertion doubles it: position 0 and length
                // 1 turn "[1]" into "[[1]".
                text.insert(at, text.substr(at, length));
                break;
            }
            default: text.insert(at, std::string(Seeds[Pick(std::size(Seeds))])); break;
        }
    }

    std::mt19937 _random;
};

TEST(JsonFuzzTest, MangledTextIsReadBackFaithfullyOrRefusedWithAReason) {
    Mangler mangler(7);
    int accepted = 0;
    constexpr int Inputs = 30'000;
    for (int i = 0; i < Inputs; ++i) {
        const std::string text = mangler.Next();
        std::string failure;
        std::optional<Value> value;
        ASSERT_NO_THROW(value = Json::Parse(text, failure)) << text;
        if (!value) {
            ASSERT_NE(failure, "") << text;
            continue;
        }
        ++accepted;
        // A number too large for a double, such as the piece 1e999, must not get this far as
        // infinity: Write turns that into null, and the comparison with the reread value would
        // fail.
        const std::string written = Json::Write(*value);
        const std::optional<Value> reread = Json::Parse(written);
        ASSERT_TRUE(reread) << text << "\nwrote " << written;
        ASSERT_EQ(*reread, *value) << text;
        ASSERT_EQ(Json::Write(*reread), written) << text;
    }
    // Enough of the mangled inputs are still JSON for the write-back check to mean something.
    EXPECT_GT(accepted, Inputs / 50);
}

}  // namespace
