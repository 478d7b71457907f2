-- Far and low, for long drives.
return CameraPreset { type = "Far_Low", height = 9, radius = 26, offset = { y = 0, z = 0 } }
