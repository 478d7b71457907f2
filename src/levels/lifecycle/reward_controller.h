// The money a completed level pays, by the position of its mission in the stage (the mission index). Each table maps
// the index to a fraction (index ÷ completedMissionCount), the fraction through a curve to a share of its range, and
// rounds the amount to a multiple of 5, halves to even. With the star track's Summary panel a level pays its own base
// table plus a vehicle-health and a level-time reward; otherwise the base table alone. Amounts saturate at the
// largest int. The remote record replaces the tables it holds and keeps the designer's for those it leaves out.
#pragma once

#include <string>
#include <string_view>

#include "engine/tween/curve.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/values/min_max.h"

namespace Core {

class RewardController final : public AssetSingleton<RewardController> {
public:
    static void Describe(Fields<RewardController>& fields);

    struct RewardInfo {
        static void Describe(Fields<RewardInfo>& fields);
        MinMaxInt rewardRange{100, 1000};  // money at curve values 0 and 1
        Curve rangeCurve = Curve::Linear();
        int completedMissionCount = 10;  // the mission index at which the fraction reaches 1

        int GetReward(int missionIndex) const;
    };

    /// How the level just played ended, as the reward reads it.
    struct Outcome {
        bool useUnlockVehicleSummary = false;  // the star track shows its Summary panel
        float healthRatio = 1;                 // remaining ÷ maximum health; 1 without a health pool
        bool isTimeLeft = true;                // true without a timer
    };

    RewardInfo levelRewardInfo;
    RewardInfo summaryLevelRewardInfo;
    RewardInfo vehicleHealthRewardInfo;
    RewardInfo levelTimeRewardInfo;
    int garageButtonReward = 500;

    int GetLevelReward(int missionIndex, bool useUnlockVehicleSummary) const;
    /// The full reward times the health ratio, rounded to the nearest unit, halves to even.
    int GetVehicleHealthReward(int missionIndex, float healthRatio) const;
    int GetLevelTimeReward(int missionIndex, bool isTimeLeft) const;
    int GetTotalReward(int missionIndex, const Outcome& outcome) const;
    int GarageButtonReward() const { return garageButtonReward; }
    /// With group separators, no decimals.
    std::string GarageButtonRewardString() const;

    void Deserialize(std::string_view json);
    /// The remote text of the tables, for designers.
    std::string Serialize() const;
};

}  // namespace Core
