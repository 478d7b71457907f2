// The saved star track: every star collected so far (less those a win-screen restart took back), the saved level
// index at the moment the last vehicle was unlocked, and the flag that asks the next level to present the newly
// unlocked vehicle. Loaded on first use from "unlock_vehicle_data" (missing or unreadable: 0, 0, false), written
// whole at every change; a statistics reset drops the loaded record. Star sums saturate.
#pragma once

#include <string_view>
#include <vector>

#include "levels/lifecycle/mission_manager.h"

template <class T>
class Fields;

namespace UnlockVehicleSystem {

using Stages = std::vector<Core::MissionSystem::MissionManager::MissionsProgressInfo>;

class UnlockVehicleData final {
public:
    static constexpr std::string_view PrefsKey = "unlock_vehicle_data";

    static UnlockVehicleData& Instance();
    static void Describe(Fields<UnlockVehicleData>& fields);

    int TotalStars() const { return _totalStars; }
    int LastUnlockVehicleLevelIndex() const { return _lastUnlockVehicleLevelIndex; }
    bool CanShowNewVehicle() const { return _canShowNewVehicle; }

    /// Once per start: rebuilds the total (3 a level) and the last-unlock index from the saved level index when
    /// progress predates the stars (index past 0, no stars) or the index fell below the last unlock.
    void TryRecalculateProgress(const Stages& stages);
    /// Adds stars without looking for an unlock.
    void CollectStars(int count);
    /// Sets the flag and records the saved level index.
    void UnlockNewVehicle();
    void CompleteShowUnlockedVehicle();
    /// No floor.
    void TakeBackStars(int count);
    /// For undoing an unlock: the flag and the last-unlock index as they were before it.
    void RestoreUnlock(int lastUnlockVehicleLevelIndex, bool canShowNewVehicle);

private:
    void Save() const;

    int _totalStars = 0;
    int _lastUnlockVehicleLevelIndex = 0;
    bool _canShowNewVehicle = false;
};

}  // namespace UnlockVehicleSystem
