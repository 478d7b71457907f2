-- A car in tight quarters: closer and steeper.
return CameraPreset { type = "Car2", height = 12, radius = 11, offset = { y = 0, z = 0 } }
