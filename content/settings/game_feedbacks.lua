-- The answer to every noticeable game event: one of its sounds, and its haptic pulses (each after its delay, in
-- seconds). Later stars climb a major scale; bursts of coins and points vary their pitch a little.
local function sound(name, fields)
  fields = fields or {}
  fields.audioName = name
  return fields
end

local function pulse(presetType, delay)
  return { presetType = presetType, delay = delay or 0 }
end

local function feedback(sounds, pulses)
  return { audioInfos = sounds, tapticInfos = pulses or {} }
end

local function uiSound(name, fields)
  fields = fields or {}
  fields.type = "UI"
  return sound(name, fields)
end

local click = feedback({ uiSound("ui_click") }, { pulse("Selection") })

return GameFeedbacks {
  collectableFeedback = feedback({ sound("coin", { pitch = { min = 0.97, max = 1.05 } }) }, { pulse("LightImpact") }),
  completeTaskFeedback = feedback({ sound("task_complete") }, { pulse("Success") }),
  failTaskFeedback = feedback({ sound("task_fail") }, { pulse("Failure") }),
  winLevelFeedback = feedback({ sound("win_level") }, { pulse("Success"), pulse("LightImpact", 0.45) }),
  loseLevelFeedback = feedback({ sound("lose_level") }, { pulse("Warning") }),
  trafficCollisionFeedback = feedback({ sound("traffic_crash", { volume = 0.9, pitch = { min = 0.9, max = 1.1 } }) },
                                      { pulse("MediumImpact") }),
  pedestrianCollisionFeedback = feedback({ sound("thud") }, { pulse("HeavyImpact") }),
  vehicleCollisionFeedback = feedback({ sound("crash", { pitch = { min = 0.92, max = 1.05 } }) },
                                      { pulse("HeavyImpact") }),
  showGachaFeedback = feedback({ uiSound("gacha_show") }, { pulse("LightImpact") }),
  coinStartFlyFeedback = feedback({ uiSound("whoosh") }),
  addCoinFeedback = feedback({ uiSound("coin_drop", { volume = 0.8, pitch = { min = 0.95, max = 1.1 } }) },
                             { pulse("Selection") }),
  openGachaFeedback = feedback({ uiSound("gacha_crank"), uiSound("gacha_roll", { delay = 0.9 }) },
                               { pulse("RigidImpact"), pulse("RigidImpact", 0.25), pulse("RigidImpact", 0.5) }),
  openCapsuleFeedback = feedback({ uiSound("pop") }, { pulse("MediumImpact") }),
  openRewardCapsulesFeedback = feedback({ uiSound("sparkle") }, { pulse("LightImpact"), pulse("LightImpact", 0.15) }),
  claimMainRewardFeedback = feedback({ uiSound("chime") }, { pulse("Success") }),
  claimOtherRewardFeedback = feedback({ uiSound("chime", { volume = 0.7, pitch = { min = 1.12, max = 1.12 } }) },
                                      { pulse("LightImpact") }),
  claimNewCapsuleFeedback = feedback({ uiSound("pop", { pitch = { min = 1.2, max = 1.3 } }) }, { pulse("SoftImpact") }),
  buttonFeedbackInfos = {
    { type = "Default", feedback = click },
    { type = "Positive", feedback = feedback({ uiSound("button_positive") }, { pulse("Selection") }) },
    { type = "Negative", feedback = feedback({ uiSound("button_negative") }, { pulse("Selection") }) },
    { type = "OpenClick", feedback = feedback({ uiSound("ui_click", { pitch = { min = 1.15, max = 1.15 } }) },
                                              { pulse("Selection") }) },
    { type = "CloseClick", feedback = feedback({ uiSound("ui_click", { pitch = { min = 0.85, max = 0.85 } }) },
                                               { pulse("Selection") }) },
  },
  buyItemFeedback = feedback({ uiSound("buy") }, { pulse("Success") }),
  showCompleteLevelMarkerFeedback = feedback({ uiSound("blip") }),
  showLevelRewardFeedback = feedback({ uiSound("sparkle", { volume = 0.7 }) }),
  show1LevelStarFeedback = feedback({ uiSound("star") }, { pulse("LightImpact") }),
  show2LevelStarFeedback = feedback({ uiSound("star", { pitch = { min = 1.122, max = 1.122 } }) },
                                    { pulse("MediumImpact") }),
  show3LevelStarFeedback = feedback({ uiSound("star", { pitch = { min = 1.26, max = 1.26 } }) },
                                    { pulse("HeavyImpact") }),
  showRewardScreenFeedback = feedback({ uiSound("win_level") }, { pulse("Success") }),
  collectStarFeedback = feedback({ uiSound("star", { pitch = { min = 1.335, max = 1.335 } }) },
                                 { pulse("LightImpact") }),
  showSummaryStar1Feedback = feedback({ uiSound("star") }, { pulse("LightImpact") }),
  showSummaryStar2Feedback = feedback({ uiSound("star", { pitch = { min = 1.122, max = 1.122 } }) },
                                      { pulse("MediumImpact") }),
  showSummaryStar3Feedback = feedback({ uiSound("star", { pitch = { min = 1.26, max = 1.26 } }) },
                                      { pulse("HeavyImpact") }),
  showXPEffectorFeedback = feedback({ uiSound("whoosh", { pitch = { min = 1.1, max = 1.2 } }) }),
  showMoneyEffectorFeedback = feedback({ uiSound("whoosh") }),
  xpCollectFeedback = feedback({ uiSound("blip", { pitch = { min = 0.95, max = 1.12 } }) }, { pulse("Selection") }),
  moneyCollectFeedback = feedback({ uiSound("coin", { volume = 0.6, pitch = { min = 0.95, max = 1.12 } }) },
                                  { pulse("Selection") }),
  tapDashboardButton = feedback({ uiSound("ui_click", { pitch = { min = 0.8, max = 0.8 } }) },
                                { pulse("LightImpact") }),
  tapDashboardShifter = feedback({ sound("shifter") }, { pulse("RigidImpact") }),
  coupling = feedback({ sound("clank") }, { pulse("MediumImpact") }),
}
