/*
 * Keeps the level result in a holder reached through the current world and creates it together
 * with its wallet entries. The reward is worked out once, at creation, and the later release uses
 * the stored amount, so the temporary money added and taken off is equal.
 */
#include "economy/progress/level_result_data.h"

#include <memory>

#include "economy/wallet/currency_data.h"
#include "engine/scene/world.h"
#include "levels/lifecycle/mission_manager.h"

namespace UnlockVehicleSystem {
namespace {

using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;

struct ResultState {
    std::unique_ptr<LevelResultData> instance;
};

ResultState& State() {
    return World::Current().Singleton<ResultState>();
}

}  // namespace

LevelResultData* LevelResultData::Instance() {
    return State().instance.get();
}

bool LevelResultData::TryCreateNewInstance(int missionIndex, const Core::RewardController::Outcome& outcome) {
    ResultState& state = State();
    // This comes before the wallet is touched, so a repeated call cannot credit the level twice.
    if (state.instance) return false;
    const int reward = Core::RewardController::Instance().GetTotalReward(missionIndex, outcome);
    CurrencyData& wallet = CurrencyData::Instance();
    wallet.IncreaseSoftCurrency(reward, "level_reward");
    wallet.IncreaseTemporary(CurrencyType::Default, reward, false);
    // The constructor is private, which rules out std::make_unique.
    state.instance.reset(new LevelResultData(reward));
    return true;
}

void LevelResultData::ResetInstance() {
    State().instance.reset();
}

int LevelResultData::SelectedMissionIndex() {
    const auto* missions = Core::MissionSystem::MissionManager::InstanceIfExist();
    return missions ? missions->GetMissionIndex(missions->CurrentMission()) : -1;
}

void LevelResultData::OnLevelResultScreen() const {
    // Call it once per result, since the result does not record that it was released.
    CurrencyData::Instance().DecreaseTemporary(CurrencyType::Default, _totalLevelReward, false);
}

}  // namespace UnlockVehicleSystem
