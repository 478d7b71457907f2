-- The vehicle customisation screen's 3D stage, made far from everything while the screen is open.
return require("vehicle_garage").stage()
