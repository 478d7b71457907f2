-- A car and a bay up to 35 m ahead, both above the dashboard.
return CameraPreset { type = "Car1", height = 10, radius = 16, offset = { y = 0, z = 0 } }
