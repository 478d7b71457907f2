-- A car on the street: high and well back, pitched about 40° down, so that it stands a little below the middle of
-- the picture with the street ahead and its goal above it, clear of the dashboard over the bottom 30 %.
return CameraPreset { type = "Car1", height = 22, radius = 26, offset = { y = 0, z = 0 } }
