-- A forklift at work: close behind it and steep, so that the fork, the pallet on it or before it and the slot a few
-- metres off all stand above the dashboard over the bottom 30 %.
return CameraPreset { type = "Forklift1", height = 11, radius = 9, offset = { y = 0, z = -1.5 } }
