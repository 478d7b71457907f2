-- A cart train at a station: high and well back, and 6 m low in its own axes, so that the tractor rides above the
-- middle of the picture with its carts, the platform beside them and the people on it clear of the dashboard, and
-- the track ahead towards the top.
return CameraPreset { type = "CartTrain", height = 25, radius = 20, offset = { y = -6, z = -2 } }
