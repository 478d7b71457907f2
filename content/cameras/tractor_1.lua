-- A combine harvester in its field: high and well back, pitched down steeply enough that the header's whole width,
-- the cut swath behind it and the standing corn ahead show above the dashboard, with the grain tank in view.
return CameraPreset { type = "Tractor1", height = 24, radius = 19, offset = { y = 0, z = 3 } }
