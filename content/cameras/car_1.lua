-- A car and a bay up to 35 m ahead, both above the dashboard: the camera sits a little low in its own axes, so
-- the car shows above the middle of the screen.
return CameraPreset { type = "Car1", height = 11, radius = 17, offset = { y = -1.5, z = 0 } }
