/*
 * Compares how many stages a star total covers before and after a level, and has
 * `UnlockVehicleData` record an unlock when the two counts differ. `CollectStars` keeps what the
 * unlock overwrote, and `TakeBackLevel` subtracts the stars again and puts that back when the
 * count falls. Both counts come from the mission manager's current stages, so without a manager
 * they are 0 and no unlock is found. The remaining methods serve the unlock intro's timing and the
 * remote settings.
 */
#include "economy/progress/unlock_vehicle_controller.h"

#include <algorithm>

#include "economy/remote_text.h"
#include "economy/shop/content_item.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "presentation/camera/camera_preset.h"

namespace UnlockVehicleSystem {
namespace {

using Core::MissionSystem::MissionManager;

// A scratch copy for the remote read, so that a failed read leaves the controller as it was. Its
// defaults differ from the controller's own (Summary and true), so an omitted member does not keep
// the asset's value.
struct SerializationData {
    static void Describe(Fields<SerializationData>& fields) {
        fields.Optional("panelType", &SerializationData::panelType);
        fields.Optional("showCongratsView", &SerializationData::showCongratsView);
    }
    UnlockVehiclePanelType panelType = UnlockVehiclePanelType::None;
    bool showCongratsView = false;
};

}  // namespace

void UnlockVehicleController::FlowData::Describe(Fields<FlowData>& fields) {
    fields.Optional("preset", &FlowData::preset);
    fields.Optional("fixUseDirectionDelay", &FlowData::fixUseDirectionDelay);
}

float UnlockVehicleController::FlowData::FixUseDirectionDuration() const {
    return preset ? preset->GetTransitionInfo().duration : 0;
}

// Borrowed from the preset's transition data; the caller does not own it.
const Curve* UnlockVehicleController::FlowData::FixUseDirectionCurve() const {
    return preset ? &preset->GetTransitionInfo().curve : nullptr;
}

void UnlockVehicleController::Describe(Fields<UnlockVehicleController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("panelType", &UnlockVehicleController::panelType);
    fields.Optional("showCongratsView", &UnlockVehicleController::showCongratsView);
    fields.Optional("unlockVehicleShopItems", &UnlockVehicleController::unlockVehicleShopItems);
    fields.Optional("delayBeforeShowFX", &UnlockVehicleController::delayBeforeShowFX);
    fields.Optional("delayBeforeShowConfetti", &UnlockVehicleController::delayBeforeShowConfetti);
    fields.Optional("showConfettiDuration", &UnlockVehicleController::showConfettiDuration);
    fields.Optional("delayBeforeShowCongratsView", &UnlockVehicleController::delayBeforeShowCongratsView);
    fields.Optional("showCongratsViewDuration", &UnlockVehicleController::showCongratsViewDuration);
    fields.Optional("defaultFlowData", &UnlockVehicleController::defaultFlowData);
    fields.Optional("congratsViewFlowData", &UnlockVehicleController::congratsViewFlowData);
}

// The later end of the two spans plus 3 s. With the default timings: max(0.3 + 2.5, 0.2 + 2.5) + 3
// = 5.8.
float UnlockVehicleController::DisableCongratsViewDuration() const {
    return std::max(delayBeforeShowConfetti + showConfettiDuration,
                    delayBeforeShowCongratsView + showCongratsViewDuration) +
           3;
}

int UnlockVehicleController::LastUnlockVehicleLevelIndex() const {
    return UnlockVehicleData::Instance().LastUnlockVehicleLevelIndex();
}

int UnlockVehicleController::GetCollectStarsCount() const {
    return UnlockVehicleData::Instance().TotalStars();
}

// Empty entries are skipped, so an index here need not match one in `unlockVehicleShopItems`.
std::vector<VehicleType> UnlockVehicleController::GetVehicleTypes() const {
    std::vector<VehicleType> types;
    for (const auto& item : unlockVehicleShopItems) {
        if (item) types.push_back(item->VehicleType());
    }
    return types;
}

void UnlockVehicleController::RecalculateProgress(const Stages& stages) const {
    UnlockVehicleData::Instance().TryRecalculateProgress(stages);
}

// Pays for the stages in order until the stars run out. With stages of 2 and 3 levels (6 and 9
// stars), 14 stars leave 8 and then -1, which gives 1; 15 stars end at exactly 0, which still pays
// for the second and gives 2.
int UnlockVehicleController::GetUnlockVehicleCount(int stars) const {
    const MissionManager* missions = MissionManager::InstanceIfExist();
    if (!missions) return 0;
    int64_t left = stars;
    int passed = 0;
    for (const auto& stage : missions->MissionsProgressInfos()) {
        left -= int64_t{3} * stage.completeLevelCount;
        if (left < 0) break;
        ++passed;
    }
    return passed;
}

void UnlockVehicleController::CollectStars(int count) {
    UnlockVehicleData& record = UnlockVehicleData::Instance();
    const int old = record.TotalStars();
    // Both counts must be taken before the record changes. With a first stage of 6 stars, going
    // from 5 to 8 gives 0 and 1, an unlock; going from 6 to 8 gives 1 and 1, none.
    if (GetUnlockVehicleCount(old) != GetUnlockVehicleCount(SaturatingAdd(old, count))) {
        // Taken first, because `UnlockNewVehicle` overwrites both values.
        _undo = UnlockUndo{record.LastUnlockVehicleLevelIndex(), record.CanShowNewVehicle()};
        record.UnlockNewVehicle();
    } else {
        // Drops the snapshot of an earlier level, which a restart of this one must not bring back.
        _undo.reset();
    }
    record.CollectStars(count);
}

void UnlockVehicleController::TakeBackLevel(int stars) {
    UnlockVehicleData& record = UnlockVehicleData::Instance();
    const int old = record.TotalStars();
    record.TakeBackStars(stars);
    auto& levelIndex = Statistics::Instance().LevelIndex();
    levelIndex.Set(std::max(0, SaturatingSubtract(levelIndex.Get(), 1)));
    // Restores only if this level made the unlock and losing its stars crosses the boundary again:
    // 8 less 3 is 5, so with a 6-star stage the count falls from 1 to 0.
    if (_undo && GetUnlockVehicleCount(record.TotalStars()) < GetUnlockVehicleCount(old)) {
        record.RestoreUnlock(_undo->lastUnlockVehicleLevelIndex, _undo->canShowNewVehicle);
    }
    _undo.reset();
}

void UnlockVehicleController::Deserialize(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    SerializationData record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::General)) return;
    panelType = record.panelType;
    showCongratsView = record.showCongratsView;
}

}  // namespace UnlockVehicleSystem
