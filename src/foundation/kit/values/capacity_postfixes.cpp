/*
 * Shortens an amount by counting its thousands, dividing by that power of 1000 and appending the
 * suffix listed for it.
 */
#include "foundation/kit/values/capacity_postfixes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "foundation/kit/extensions/collection_extensions.h"
#include "foundation/kit/utilities/common_utility.h"

namespace {

/// At most two decimals, without trailing zeros or a trailing point.
std::string TwoDecimalsAtMost(float number) {
    // The fixed two decimals guarantee a point, which stops the zero stripping: "100.00" becomes
    // "100." and then "100".
    std::string text = fmt::format("{:.2f}", number);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void CapacityPostfixes::Describe(Fields<CapacityPostfixes>& fields) {
    fields.Optional("capacityPostfixes", &CapacityPostfixes::capacityPostfixes);
}

std::string CapacityPostfixes::GetStringValue(int value) const {
    if (value == 0) return "0";
    // 1234567 has capacity 2, so it takes the suffix at index 1 and prints 1.23. Negative values
    // have capacity 0 and stay whole, without suffix.
    const int capacity = GetCapacity(value, 1000);
    const std::string postfix =
        capacity >= 1 ? Bralkit::Extensions::ListExtensions::GetAt(capacityPostfixes, capacity - 1) : "";
    const float number = static_cast<float>(value) / std::pow(1000.0f, static_cast<float>(capacity));
    return TwoDecimalsAtMost(number) + postfix;
}

int CapacityPostfixes::GetCapacity(int intValue, int value) {
    return std::max(CommonUtility::GetCapacity(intValue, value) - 1, 0);
}
