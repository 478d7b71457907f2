/*
 * Picks one of the screen's variants in a single pass and hands it the level result. The pass
 * deactivates the variants before the chosen one is activated and initialized, so the others stay
 * hidden.
 */
#include "economy/progress/unlock_vehicle_win_screen_variant.h"

#include "economy/progress/level_result_data.h"
#include "economy/progress/unlock_vehicle_screen_variant.h"
#include "engine/content/fields.h"

namespace UnlockVehicleSystem {

void UnlockVehicleWinScreenVariant::Describe(Fields<UnlockVehicleWinScreenVariant>& fields) {
    fields.Inherit<WinScreenContent>();
    fields.Required("unlockVehicleScreenVariants", &UnlockVehicleWinScreenVariant::unlockVehicleScreenVariants);
}

void UnlockVehicleWinScreenVariant::Initialize() {
    const LevelResultData* result = LevelResultData::Instance();
    if (!result) return;
    // Has to come before the variant's Initialize, because the variant presents the money that
    // this call releases.
    result->OnLevelResultScreen();
    const UnlockVehiclePanelType wanted = UnlockVehicleController::Instance().PanelType();
    BaseUnlockVehicleScreenVariant* chosen = nullptr;
    BaseUnlockVehicleScreenVariant* comingSoon = nullptr;
    for (const Ref<BaseUnlockVehicleScreenVariant>& each : unlockVehicleScreenVariants) {
        BaseUnlockVehicleScreenVariant* variant = each.Get();
        if (!variant) continue;
        variant->Host().SetActive(false);
        // The first match wins, and a second variant of the same type stays inactive. The
        // ComingSoon candidate is noted in the same pass, so its place in the list does not
        // matter.
        if (!chosen && variant->Type() == wanted) chosen = variant;
        if (!comingSoon && variant->Type() == UnlockVehiclePanelType::ComingSoon) comingSoon = variant;
    }
    if (!chosen) chosen = comingSoon;
    _currentVariant = chosen;
    if (!chosen) return;
    chosen->Host().SetActive(true);
    chosen->Initialize(*result);
}

}  // namespace UnlockVehicleSystem
