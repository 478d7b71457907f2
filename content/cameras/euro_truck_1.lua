-- A rigid truck: higher and further back for its length, a little low in its own axes so the cab clears the
-- dashboard.
return CameraPreset { type = "EuroTruck1", height = 15, radius = 22, offset = { y = -2.5, z = 0 } }
