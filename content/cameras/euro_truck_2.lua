-- A tractor unit with its trailer: as high as for a rigid truck and a little further back, and low in its own axes,
-- so that the trailer's tail stays above the dashboard and the goal below the top.
return CameraPreset { type = "EuroTruck2", height = 26, radius = 31, offset = { y = -4, z = 0 } }
