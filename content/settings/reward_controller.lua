-- The money a completed level pays, by the position of its mission in the stage; the remote record may replace the
-- tables. Each table pays `rewardRange.min` at mission 0 and `rewardRange.max` from `completedMissionCount` on.
local linear = { keys = { { time = 0, value = 0, outTangent = 1 }, { time = 1, value = 1, inTangent = 1 } } }
local function table(min, max)
  return { rewardRange = { min = min, max = max }, rangeCurve = linear, completedMissionCount = 10 }
end
return RewardController {
  levelRewardInfo = table(100, 1000),
  summaryLevelRewardInfo = table(100, 1000),
  vehicleHealthRewardInfo = table(25, 250),
  levelTimeRewardInfo = table(25, 250),
  garageButtonReward = 500,
}
