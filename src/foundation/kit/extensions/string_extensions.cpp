/*
 * Tests texts for visible content and turns numbers into ordinals, short thousands, grouped digits
 * or multiples of five.
 */
#include "foundation/kit/extensions/string_extensions.h"

#include <fmt/format.h>

#include <cctype>
#include <locale>
#include <stdexcept>

#include "engine/core/math.h"

namespace Bralkit::Extensions {

bool StringExtensions::IsFilled(std::string_view text) {
    for (const char c : text) {
        // The cast matters: std::isspace is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        if (!std::isspace(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

std::string StringExtensions::AddOrdinal(int number) {
    if (number <= 0) return fmt::format("{}", number);
    // The teens go first, since the last digit alone would turn 111 into 111st.
    switch (number % 100) {
        case 11:
        case 12:
        case 13: return fmt::format("{}th", number);
    }
    switch (number % 10) {
        case 1: return fmt::format("{}st", number);
        case 2: return fmt::format("{}nd", number);
        case 3: return fmt::format("{}rd", number);
        default: return fmt::format("{}th", number);
    }
}

int FloatExtensions::RoundOff(float value) {
    return RoundToInt(value / 5.0f) * 5;
}

std::string IntExtensions::ToKFormat(int value) {
    // Negative amounts also end here, so -2500 stays -2500.
    if (value < 1000) return fmt::format("{}", value);
    // Integer division cuts the rest: 2999 gives 29 hundreds, hence 2.9K.
    const int hundreds = value / 100;
    if (hundreds % 10 != 0) return fmt::format("{}.{}K", hundreds / 10, hundreds % 10);
    return fmt::format("{}K", value / 1000);
}

std::string IntExtensions::ToCultureString(int value) {
    std::locale culture;
    try {
        // When this constructor throws, the assignment never happens and the default-constructed
        // locale is used below.
        culture = std::locale("");
    } catch (const std::runtime_error&) {
        // An unknown locale in the environment: plain digits.
    }
    return fmt::format(culture, "{:L}", value);
}

}  // namespace Bralkit::Extensions
