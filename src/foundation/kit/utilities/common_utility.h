// General arithmetic of the kit: rounding to whole steps.
#pragma once

namespace CommonUtility {

/// Up to the next multiple of the coefficient, away from the value's sign; an exact multiple still moves one step
/// (10 by 5 gives 15). A coefficient of 0 gives 0.
int RoundUp(int toRound, int roundCoeff);
/// Cut toward zero to a multiple of the coefficient (-7 by 5 gives -5). A coefficient of 0 gives 0.
int RoundDown(int toRound, int roundCoeff);

}  // namespace CommonUtility
