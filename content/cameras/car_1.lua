-- A car on the street: 25 m up and 27 m back, pitched 40° down at the point just ahead of the car that the camera
-- leads to, so that it stands a little below the middle of the picture with the street ahead and its goal above it,
-- clear of the dashboard over the bottom 30 %.
return CameraPreset { type = "Car1", height = 25, radius = 27, offset = { y = 0, z = 0 } }
