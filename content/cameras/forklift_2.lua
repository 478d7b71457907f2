-- A forklift moving several pallets: as Forklift1, higher and further back, for a row of pallets and a long slot.
return CameraPreset { type = "Forklift2", height = 14, radius = 11, offset = { y = 0, z = -1 } }
