-- Measures the first level's frame rate once per installation; below minFPS, later levels run without shadows.
return FPSOptimizer {
  enabled = true,
  minFPS = 30,
  disableTrajectory = true,
}
