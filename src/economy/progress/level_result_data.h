// The money reward of the level just completed. Creating a result credits the reward to the wallet once (reported
// as "level_reward") and holds the same amount as temporary money, so that the counters keep the old balance until
// the win screen releases it (`OnLevelResultScreen`) and flies the coins in. At most one result exists; the level's
// completion drops the previous one first, so every completion credits exactly once. Never saved.
#pragma once

#include "levels/lifecycle/reward_controller.h"

namespace UnlockVehicleSystem {

class LevelResultData final {
public:
    /// The current result, or none.
    static LevelResultData* Instance();
    /// False, crediting nothing, while a result exists.
    static bool TryCreateNewInstance(int missionIndex, const Core::RewardController::Outcome& outcome);
    static void ResetInstance();
    /// The mission manager's index of its selected mission, which prices the level; -1 without one.
    static int SelectedMissionIndex();

    int TotalLevelReward() const { return _totalLevelReward; }
    /// Releases the reward from the wallet's temporary part, without the temporary event.
    void OnLevelResultScreen() const;

private:
    explicit LevelResultData(int reward) : _totalLevelReward(reward) {}

    int _totalLevelReward;
};

}  // namespace UnlockVehicleSystem
