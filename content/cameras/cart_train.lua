-- A cart train at a station: high and well back, and moved back along the train, so that the tractor stands above
-- the middle of the picture with its carts, the platform beside them and the people on it above the dashboard, and
-- the track ahead towards the top.
return CameraPreset { type = "CartTrain", height = 25, radius = 21, offset = { y = 0, z = -10 } }
