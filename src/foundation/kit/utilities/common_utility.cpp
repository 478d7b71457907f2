#include "foundation/kit/utilities/common_utility.h"

#include "engine/core/math.h"

// In 64 bits, so that the lowest int divided by -1 does not trap.
int CommonUtility::RoundUp(int toRound, int roundCoeff) {
    if (roundCoeff == 0) return 0;
    return SaturateToInt(int64_t{toRound} + roundCoeff - int64_t{toRound} % roundCoeff);
}

int CommonUtility::RoundDown(int toRound, int roundCoeff) {
    if (roundCoeff == 0) return 0;
    return SaturateToInt(int64_t{toRound} / roundCoeff * roundCoeff);
}
