-- A rigid truck: 25 m up and about 30 m back, pitched 40° down, so that the whole truck stands a little below the
-- middle of the picture and its goal above it.
return CameraPreset { type = "EuroTruck1", height = 25, radius = 29.5, offset = { y = 0, z = 0 } }
