-- Help for a driver who holds the wheel and gets nowhere, in the first five levels: three seconds covering no more
-- than half a metre, sampled every second, show the lesson on the lever (backing out is the way free), once a level.
return StuckTrackerSettings {
  stuckTrackerData = {
    levelCountToShow = 5,
    travelDistance = 0.5,
    travelTime = 3,
    trackInterval = 1,
    callsPerLevel = 1,
    tutorialType = "Shifting",
  },
}
