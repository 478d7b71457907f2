// Texts and the numbers written as texts: blank checks, ordinals, amounts in thousands and prices rounded to fives.
// Decimal points are always '.': the game's texts do not follow the device's language for numbers.
#pragma once

#include <string>
#include <string_view>

namespace Bralkit::Extensions {

namespace StringExtensions {
/// Not empty and not only white space.
bool IsFilled(std::string_view text);
/// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th; a number of 0 or less as plain digits.
std::string AddOrdinal(int number);
}  // namespace StringExtensions

namespace FloatExtensions {
/// The nearest multiple of 5, halves of a step to the even multiple of 10 (12.5 gives 10, 17.5 gives 20).
int RoundOff(float value);
}  // namespace FloatExtensions

namespace IntExtensions {
/// Below 1000 the plain digits; otherwise thousands with "K" and one decimal cut, not rounded, which is left out
/// when it is 0: 1250 gives 1.2K, 1099 gives 1K, 12345 gives 12.3K.
std::string ToKFormat(int value);
/// Whole number with the group separators of the device's language (15,000 in English); plain digits when the
/// language is unknown.
std::string ToCultureString(int value);
}  // namespace IntExtensions

}  // namespace Bralkit::Extensions
