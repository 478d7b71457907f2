-- A coach of the train, cream over a blue band.
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").trainCar { length = 13, bogies = { -2.6, -10.4 } })
