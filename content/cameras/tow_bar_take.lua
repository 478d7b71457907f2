-- Backing a tow-bar pickup up to a broken-down car: steep and close, aimed 5 m behind the pickup's middle, so that
-- the bar, the car's bumper and the pulse round the car stand above the dashboard with the pickup.
return CameraPreset { type = "CarEvacuation2", height = 19, radius = 13, offset = { y = 0, z = -5 } }
