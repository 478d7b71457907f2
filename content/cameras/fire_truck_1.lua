-- A fire: 13 m up and 15 m back from the point between the fire truck and its fire, so that the truck stands low in
-- the picture just above the dashboard, its stream runs up the middle and the fire burns above it.
return CameraPreset { type = "FireTruck1", height = 13, radius = 15, offset = { y = 0, z = 0 } }
