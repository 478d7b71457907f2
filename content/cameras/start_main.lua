-- The opening of an ordinary level: the camera starts higher, further back and turned, and sweeps down onto the
-- first step's placement.
return StartCameraPreset {
  type = "Main",
  preset = { rotateAngle = -25, height = 14, radius = 4 },
  transitionInfo = { duration = 1.4, finishCallbackIn = 1.1 },
}
