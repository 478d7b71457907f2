-- Game-wide tunables. The remote configuration may replace any section.
return GameSettings {
  failOnCharacterCollision = true,
  generalData = {
    autoMovingCraneType = "None",
    carCraneAutoMovingType = "None",
    requiredStoppedCarToPauseSpawner = 3,
    minTrafficCollisionFactor = 0.3,
    minRailCollisionFactor = 0.3,
  },
  -- The timer runs from the first level on.
  timerData = { useTimer = true, startLevelIndex = 0, levelTimeModify = 1 },
  steeringData = {
    maxRotateAngle = 90,
    -- Near the centre the wheel follows the finger slowly; from half its radius out, at once.
    angleFactorCurve = { {0, 0.35}, {0.5, 1}, {1, 1} },
  },
  -- The customisation buttons from the third level on.
  gameScreenData = {
    vehicleCustomizationData = { enabled = true, requiredLevel = 3 },
    dashboardCustomizationData = { enabled = true, requiredLevel = 3 },
  },
  gachaponData = {
    gachaponScreenData = { delayBeforeShowDiscard = 2 },
    -- A collectable level's Gears pay for the first openings; later ones take two such levels.
    useCurveOpenCount = 6,
    lootBoxCost = { min = 5, max = 12 },
    costCurve = { {0, 0}, {1, 1} },
    showOnLevelStart = false,
    updateDashboardItems = false,
  },
}
