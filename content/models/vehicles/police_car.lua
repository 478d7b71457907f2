-- The police car: a white saloon with a blue band and a star on its doors, and a light bar on the roof. The bar's
-- red and blue lamps are drawn dim here; police_car_lamp_red and _blue glow over them while they flash. Its wheels
-- are car_wheel.
-- A five-pointed star standing on a door, as a viewer on the right sees it.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/police_car")())
