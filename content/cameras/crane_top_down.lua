-- A crane at work: high over the truck and a little back, pitched about 69° down, so that the whole reach of its
-- boom on the far side of the truck, with the hook and the zones, stands above the dashboard over the bottom 30 %.
return CameraPreset { type = "CraneTopDown", height = 32, radius = 12, offset = { y = 0, z = 0 } }
