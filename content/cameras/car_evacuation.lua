-- The tow truck at work: high over the point between the truck and the car or the drop zone, pitched steeply, so
-- that the truck, the jaw frame and the car or the zone all stand above the dashboard.
return CameraPreset { type = "CarEvacuation", height = 30, radius = 12, offset = { y = 0, z = 0 } }
