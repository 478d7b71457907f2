-- The opening of the level after an unlock: the camera starts low in front of the new vehicle and swings slowly
-- round and up onto the first step's placement, so the player meets the vehicle before driving it.
return StartCameraPreset {
  type = "UnlockVehicle",
  preset = { rotateAngle = 160, height = -4, radius = -6 },
  transitionInfo = { duration = 3.2, finishCallbackIn = 2.8 },
}
