/*
 * Holds one star record per world and writes it back after each change. The first `Instance` call
 * loads it and later calls share it until a statistics reset drops it, so a reference must not be
 * kept across a reset. `UnlockVehicleController` decides when a vehicle is unlocked; the setters
 * here only store the result.
 */
#include "economy/progress/unlock_vehicle_data.h"

#include <memory>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace UnlockVehicleSystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;

struct RecordState {
    std::unique_ptr<UnlockVehicleData> instance;
    Subscription reset;
};

// Multiplied in 64 bits and then capped, so a huge level count cannot wrap to a negative cost.
int StageCost(const Core::MissionSystem::MissionManager::MissionsProgressInfo& stage) {
    return SaturateToInt(int64_t{3} * stage.completeLevelCount);
}

}  // namespace

void UnlockVehicleData::Describe(Fields<UnlockVehicleData>& fields) {
    fields.Optional("_totalStars", &UnlockVehicleData::_totalStars);
    fields.Optional("_lastUnlockVehicleLevelIndex", &UnlockVehicleData::_lastUnlockVehicleLevelIndex);
    fields.Optional("_canShowNewVehicle", &UnlockVehicleData::_canShowNewVehicle);
}

UnlockVehicleData& UnlockVehicleData::Instance() {
    RecordState& state = World::Current().Singleton<RecordState>();
    if (!state.instance) {
        state.instance = std::make_unique<UnlockVehicleData>(
            CustomPrefs::GetObject(PrefsKey, UnlockVehicleData{}, CustomPrefs::JsonType::General));
        // Captures nothing and finds the state again through the current world. It clears only the
        // record, so the next `Instance` call loads afresh.
        state.reset = Statistics::OnReset().Add(+[] { World::Current().Singleton<RecordState>().instance.reset(); });
    }
    return *state.instance;
}

void UnlockVehicleData::TryRecalculateProgress(const Stages& stages) {
    const int levelIndex = Statistics::Instance().LevelIndex().Get();
    const bool predatesStars = levelIndex >= 1 && _totalStars == 0;
    if (!predatesStars && levelIndex >= _lastUnlockVehicleLevelIndex) return;
    // The real results are unknown here, so each level counts as a full three stars.
    _totalStars = SaturateToInt(int64_t{3} * levelIndex);
    _lastUnlockVehicleLevelIndex = 0;
    int64_t left = _totalStars;
    for (size_t i = 0; i < stages.size(); ++i) {
        left -= StageCost(stages[i]);
        // The last stage is never added, even when it is paid for. With stages of 2, 3 and 4
        // levels and a level index of 6, 18 stars leave 12, 3 and -9, so the index becomes 2 + 3 =
        // 5; a level index of 9 also gives 5.
        if (left < 0 || i + 1 == stages.size()) break;
        _lastUnlockVehicleLevelIndex = SaturatingAdd(_lastUnlockVehicleLevelIndex, stages[i].completeLevelCount);
    }
    Save();
}

void UnlockVehicleData::CollectStars(int count) {
    _totalStars = SaturatingAdd(_totalStars, count);
    Save();
}

void UnlockVehicleData::UnlockNewVehicle() {
    _canShowNewVehicle = true;
    // Reads the level index as it stands now, so the completed level must have raised it before
    // this call.
    _lastUnlockVehicleLevelIndex = Statistics::Instance().LevelIndex().Get();
    Save();
}

void UnlockVehicleData::CompleteShowUnlockedVehicle() {
    _canShowNewVehicle = false;
    Save();
}

void UnlockVehicleData::TakeBackStars(int count) {
    _totalStars = SaturatingSubtract(_totalStars, count);
    Save();
}

void UnlockVehicleData::RestoreUnlock(int lastUnlockVehicleLevelIndex, bool canShowNewVehicle) {
    _lastUnlockVehicleLevelIndex = lastUnlockVehicleLevelIndex;
    _canShowNewVehicle = canShowNewVehicle;
    Save();
}

void UnlockVehicleData::Save() const {
    CustomPrefs::SetObject(PrefsKey, *this, CustomPrefs::JsonType::General);
}

}  // namespace UnlockVehicleSystem
