-- The trajectory line: its template, the arc's geometry, and the record that the remote configuration may replace.
-- It shows in the first three levels. Going forward it reaches 12 m with the wheel straight and 8 m at full lock;
-- in reverse 7 m and 5 m. It is nine tenths of the track wide, and fades a little at full lock.
return MovementTrajectorySettings {
  lineTemplate = "effects/trajectory_line",
  straightLength = 20, maxLength = 1000, minAngle = 2, radiusFixCoeff = 0.85,
  movementTrajectoryData = {
    levelCount = 3,
    linesHeight = 0.03,
    forwardLengthRange = { min = 12, max = 8 },
    backwardLengthRange = { min = 7, max = 5 },
    lengthCurve = { {0, 0}, {1, 1} },
    singleLineWidthFactor = 1.8,
    useHalfDelta = false,
    alphaRange = { min = 0.8, max = 0.65 },
    alphaCurve = { {0, 0}, {1, 1} },
  },
}
