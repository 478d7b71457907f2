-- A fire: 11 m up and 21 m back from a point short of the fire, so that the fire truck stands just above the
-- dashboard over the bottom 30 %, its stream runs up the middle of the picture and the fire burns above it.
return CameraPreset { type = "FireTruck1", height = 11, radius = 21, offset = { y = 0, z = 0 } }
