-- Several fires: higher and further back than for one, so that all of them and the truck show above the dashboard
-- across the narrow portrait picture.
return CameraPreset { type = "FireTruck2", height = 17, radius = 30, offset = { y = 0, z = 0 } }
