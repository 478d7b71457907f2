-- A rigid truck: higher and further back for its length.
return CameraPreset { type = "EuroTruck1", height = 13, radius = 20, offset = { y = 0, z = 0 } }
