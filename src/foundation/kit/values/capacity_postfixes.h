// Large amounts written short with a suffix per power of 1000 ("K", "M", ... as the designer lists them): 1500 gives
// 1.5K, with at most two decimals and no trailing zeros.
#pragma once

#include <string>
#include <vector>

template <class T>
class Fields;

class CapacityPostfixes {
public:
    static void Describe(Fields<CapacityPostfixes>& fields);

    std::string GetStringValue(int value) const;
    /// How often `intValue` divides by the base with a quotient of at least 1: floor(log) for values of 1 or more, 0
    /// below; a base below 2 gives 0.
    static int GetCapacity(int intValue, int value);

    /// The suffix of thousands first, then of millions, and so on.
    std::vector<std::string> capacityPostfixes;
};
