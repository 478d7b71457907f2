-- The opening of the level after an unlock: the camera starts low in front of the new vehicle and swings slowly
-- round and up onto the first step's placement, so the player meets the vehicle before driving it. It turns to face
-- the vehicle early in the swing, so that the vehicle stays in the picture as the camera passes beside it.
return StartCameraPreset {
  type = "UnlockVehicle",
  preset = { rotateAngle = 130, height = -4, radius = -6 },
  transitionInfo = {
    duration = 3.2, finishCallbackIn = 2.8,
    rotationInnerCurve = { keys = { { time = 0, value = 0, outTangent = 4 }, { time = 0.35, value = 1 },
                                    { time = 1, value = 1 } } },
  },
}
