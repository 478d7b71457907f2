// The win screen's content: it releases the level's money from the wallet's temporary part, so that the counter may
// count it up, and starts the variant that matches the star track's panel type (ComingSoon when none matches).
#pragma once

#include <vector>

#include "presentation/screens/win_mission_screen.h"

namespace UnlockVehicleSystem {

class BaseUnlockVehicleScreenVariant;

class UnlockVehicleWinScreenVariant final : public ScreenSystem::WinScreenContent {
public:
    static void Describe(Fields<UnlockVehicleWinScreenVariant>& fields);

    std::vector<Ref<BaseUnlockVehicleScreenVariant>> unlockVehicleScreenVariants;

    /// Runs as the win screen opens; without a level result nothing starts.
    void Initialize() override;
    BaseUnlockVehicleScreenVariant* CurrentVariant() const { return _currentVariant.Get(); }

private:
    Ref<BaseUnlockVehicleScreenVariant> _currentVariant;
};

}  // namespace UnlockVehicleSystem
