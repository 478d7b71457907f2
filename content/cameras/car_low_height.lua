-- A car seen low and long, for goals far ahead.
return CameraPreset { type = "CarLowHeight", height = 6, radius = 16, offset = { y = 0, z = 0 } }
