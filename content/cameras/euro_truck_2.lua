-- A tractor unit with its trailer: far enough back that the trailer's tail stays above the dashboard.
return CameraPreset { type = "EuroTruck2", height = 22, radius = 28, offset = { y = -4, z = 0 } }
