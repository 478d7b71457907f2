-- The city bus at a stop: a little lower and nearer than a truck's view, pitched down at the point ahead of the bus,
-- so that its long body sits below the middle of the picture with the stop's people beside it, above the dashboard.
return CameraPreset { type = "Bus_1", height = 23, radius = 27, offset = { y = 0, z = 0 } }
