-- A tractor unit with its trailer.
return CameraPreset { type = "EuroTruck2", height = 15, radius = 24, offset = { y = 0, z = 0 } }
