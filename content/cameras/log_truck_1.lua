-- A loader crane at work: high over the truck and a little behind its turntable, pitched steeply, so that the
-- grapple's whole reach round the truck (about 9 m) shows above the dashboard, the truck in the lower middle.
return CameraPreset { type = "LogTruck1", height = 24, radius = 15, offset = { y = 0, z = 3 } }
