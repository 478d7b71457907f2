/*
 * Turns a mission index and the way a level ended into money, and swaps the reward tables for
 * remotely delivered ones. GetTotalReward adds up the partial rewards, which all come down to
 * RewardInfo::GetReward on one of four tables. Serialize and Deserialize pass through
 * SerializationData, whose optional tables tell a table that was left out from one that was sent.
 */
#include "levels/lifecycle/reward_controller.h"

#include <optional>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/storage/json.h"
#include "foundation/kit/extensions/string_extensions.h"

namespace Core {
namespace {

struct SerializationData {
    static void Describe(Fields<SerializationData>& fields) {
        fields.Optional("levelRewardInfo", &SerializationData::levelRewardInfo);
        fields.Optional("summaryLevelRewardInfo", &SerializationData::summaryLevelRewardInfo);
        fields.Optional("vehicleHealthRewardInfo", &SerializationData::vehicleHealthRewardInfo);
        fields.Optional("levelTimeRewardInfo", &SerializationData::levelTimeRewardInfo);
        fields.Optional("garageButtonReward", &SerializationData::garageButtonReward);
    }
    std::optional<RewardController::RewardInfo> levelRewardInfo;
    std::optional<RewardController::RewardInfo> summaryLevelRewardInfo;
    std::optional<RewardController::RewardInfo> vehicleHealthRewardInfo;
    std::optional<RewardController::RewardInfo> levelTimeRewardInfo;
    int garageButtonReward = 0;
};

// Replaces the table whole and never merges it: a field missing from a received table does not
// keep the designer's value.
void Take(std::optional<RewardController::RewardInfo>& read, RewardController::RewardInfo& table) {
    if (read) table = std::move(*read);
}

}  // namespace

void RewardController::RewardInfo::Describe(Fields<RewardInfo>& fields) {
    fields.Optional("rewardRange", &RewardInfo::rewardRange);
    fields.Optional("rangeCurve", &RewardInfo::rangeCurve);
    fields.Optional("completedMissionCount", &RewardInfo::completedMissionCount);
}

void RewardController::Describe(Fields<RewardController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("levelRewardInfo", &RewardController::levelRewardInfo);
    fields.Optional("summaryLevelRewardInfo", &RewardController::summaryLevelRewardInfo);
    fields.Optional("vehicleHealthRewardInfo", &RewardController::vehicleHealthRewardInfo);
    fields.Optional("levelTimeRewardInfo", &RewardController::levelTimeRewardInfo);
    fields.Optional("garageButtonReward", &RewardController::garageButtonReward);
}

int RewardController::RewardInfo::GetReward(int missionIndex) const {
    // A count of zero or less pays at the curve's end instead of dividing by zero. The fraction is
    // not limited here, so an index beyond the count passes 1.
    const float fraction = completedMissionCount <= 0
                               ? 1.0f
                               : static_cast<float>(missionIndex) / static_cast<float>(completedMissionCount);
    // Whatever the curve returns, the share stays within 0 to 1, so the amount cannot leave the
    // range before rounding.
    const float share = Clamp(rangeCurve.Evaluate(fraction), 0.0f, 1.0f);
    // The subtraction is done in double, because the span of two extreme ints can overflow an int.
    const double value = rewardRange.min + double{share} * (static_cast<double>(rewardRange.max) - rewardRange.min);
    // A share of 0.125 over 100 to 1000 gives 212.5, which is 42.5 fives, so 42 of them and 210.
    // Widening to 64 bits keeps the multiplication by 5 from overflowing before the result is
    // saturated.
    return SaturateToInt(int64_t{RoundToInt(value / 5)} * 5);
}

int RewardController::GetLevelReward(int missionIndex, bool useUnlockVehicleSummary) const {
    return (useUnlockVehicleSummary ? summaryLevelRewardInfo : levelRewardInfo).GetReward(missionIndex);
}

int RewardController::GetVehicleHealthReward(int missionIndex, float healthRatio) const {
    const int full = vehicleHealthRewardInfo.GetReward(missionIndex);
    // The product is not rounded to fives again: a full 185 at half health is 92.5 and pays 92.
    return RoundToInt(double{Clamp(healthRatio, 0.0f, 1.0f)} * full);
}

int RewardController::GetLevelTimeReward(int missionIndex, bool isTimeLeft) const {
    return isTimeLeft ? levelTimeRewardInfo.GetReward(missionIndex) : 0;
}

int RewardController::GetTotalReward(int missionIndex, const Outcome& outcome) const {
    int total = GetLevelReward(missionIndex, outcome.useUnlockVehicleSummary);
    if (!outcome.useUnlockVehicleSummary) return total;
    // Each sum saturates, since two large tables together could pass the largest int.
    total = SaturatingAdd(total, GetVehicleHealthReward(missionIndex, outcome.healthRatio));
    return SaturatingAdd(total, GetLevelTimeReward(missionIndex, outcome.isTimeLeft));
}

std::string RewardController::GarageButtonRewardString() const {
    return Bralkit::Extensions::IntExtensions::ToCultureString(garageButtonReward);
}

std::string RewardController::Serialize() const {
    // Filled by position: the four tables share one type, so a changed order would still compile
    // and write them under each other's names.
    const SerializationData record{levelRewardInfo, summaryLevelRewardInfo, vehicleHealthRewardInfo,
                                   levelTimeRewardInfo, garageButtonReward};
    return Json::Write(WriteRecord(record, DataForm::Engine));
}

void RewardController::Deserialize(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return;
    const std::optional<Value> parsed = Json::Parse(json);
    SerializationData read;
    // Everything is read into a temporary first, so a text that fails to parse or to match leaves
    // every table as it was.
    if (!parsed || !ReadRecord(*parsed, read, DataForm::Engine)) return;
    Take(read.levelRewardInfo, levelRewardInfo);
    Take(read.summaryLevelRewardInfo, summaryLevelRewardInfo);
    Take(read.vehicleHealthRewardInfo, vehicleHealthRewardInfo);
    Take(read.levelTimeRewardInfo, levelTimeRewardInfo);
    garageButtonReward = read.garageButtonReward;
}

}  // namespace Core
