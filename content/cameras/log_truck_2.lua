-- A loader crane sorting beside it: as LogTruck1, a little higher, for bins on both sides of the truck.
return CameraPreset { type = "LogTruck2", height = 26, radius = 15, offset = { y = 0, z = 3 } }
