// The star track's settings and arithmetic. Stages are the mission manager's `missionsProgressInfos`: stage i costs
// 3 stars per level of it, and its vehicle is unlocked once the star total covers stages 0 to i. The asset chooses
// the win screen's variant (`panelType`, which also decides how a level's stars are counted), lists the track's
// vehicles, and times the unlock overlay (seconds). content/settings/unlock_vehicle_controller; the remote record
// `unlockVehicleControllerJson` may set the panel type and the congratulation switch for the run.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "economy/progress/unlock_vehicle_data.h"
#include "engine/content/named_enum.h"
#include "engine/tween/curve.h"
#include "foundation/kit/asset_singleton.h"
#include "vehicles/model/vehicle_type.h"

namespace ShopSystem {
class VehicleCustomizeShopItem;
}

namespace Game::CameraSystem {
class StartCameraPreset;
}

namespace UnlockVehicleSystem {

NAMED_ENUM(UnlockVehiclePanelType, None = 0, ComingSoon = 1, Summary = 2);

class UnlockVehicleController final : public AssetSingleton<UnlockVehicleController> {
public:
    /// The camera's flow in the unlock intro of the level after an unlock.
    struct FlowData {
        static void Describe(Fields<FlowData>& fields);
        Ref<Game::CameraSystem::StartCameraPreset> preset;  // the intro's opening pose and flight
        float fixUseDirectionDelay = 1;                     // s the camera's direction lead stays off

        /// The preset's flight, s; 0 without a preset.
        float FixUseDirectionDuration() const;
        /// The preset's ease; none without a preset.
        const Curve* FixUseDirectionCurve() const;
    };

    static void Describe(Fields<UnlockVehicleController>& fields);

    UnlockVehiclePanelType panelType = UnlockVehiclePanelType::Summary;
    bool showCongratsView = true;
    std::vector<Ref<ShopSystem::VehicleCustomizeShopItem>> unlockVehicleShopItems;
    float delayBeforeShowFX = 0.5f;            // s, from the unlock intro's start to the spawn effect
    float delayBeforeShowConfetti = 0.3f;      // s, from the overlay's start
    float showConfettiDuration = 2.5f;         // s
    float delayBeforeShowCongratsView = 0.2f;  // s, from the overlay's start
    float showCongratsViewDuration = 2.5f;     // s
    FlowData defaultFlowData;
    FlowData congratsViewFlowData;

    UnlockVehiclePanelType PanelType() const { return panelType; }
    bool ShowCongratsView() const { return showCongratsView; }
    bool UseUnlockVehicleSummary() const { return panelType == UnlockVehiclePanelType::Summary; }
    /// The congratulation view's flow when the track shows it, else the default one.
    const FlowData& CurrentFlowData() const { return showCongratsView ? congratsViewFlowData : defaultFlowData; }
    const std::vector<Ref<ShopSystem::VehicleCustomizeShopItem>>& UnlockVehicleShopItems() const {
        return unlockVehicleShopItems;
    }
    float DelayBeforeShowFX() const { return delayBeforeShowFX; }
    float DelayBeforeShowConfetti() const { return delayBeforeShowConfetti; }
    float ShowConfettiDuration() const { return showConfettiDuration; }
    float DelayBeforeShowCongratsView() const { return delayBeforeShowCongratsView; }
    float ShowCongratsViewDuration() const { return showCongratsViewDuration; }
    /// s after which the unlock overlay switches itself off; counts the congratulation span even when it is off.
    float DisableCongratsViewDuration() const;
    int LastUnlockVehicleLevelIndex() const;
    int GetCollectStarsCount() const;
    std::vector<VehicleType> GetVehicleTypes() const;

    void RecalculateProgress(const Stages& stages) const;
    /// Adds a level's stars; passing a stage boundary sets the new-vehicle flag once and records the saved level
    /// index (already raised by the completion).
    void CollectStars(int count);
    /// The win screen's restart: takes the level's stars back and lowers the saved level index by one (not below
    /// 0). When that undoes the unlock of this run's last completion, the flag and the last-unlock index return to
    /// what they were before it, so the same level is rebuilt and the next start grants nothing.
    void TakeBackLevel(int stars);
    /// Unlocked stages for a star count, over the mission manager's current stages.
    int GetUnlockVehicleCount(int stars) const;

    /// {"panelType": 2, "showCongratsView": true}; a member left out takes its zero value. A blank or unreadable
    /// text changes nothing.
    void Deserialize(std::string_view json);

private:
    struct UnlockUndo {
        int lastUnlockVehicleLevelIndex = 0;
        bool canShowNewVehicle = false;
    };
    /// What the last unlock of this run replaced; not saved, since only this run's win screen can restart.
    std::optional<UnlockUndo> _undo;
};

}  // namespace UnlockVehicleSystem
