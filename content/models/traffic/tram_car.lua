-- The tram's trailing car.
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").tramCar { length = 8, bogies = { -1.8, -6.2 } })
