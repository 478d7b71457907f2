-- The tram's leading car: red and cream, a rounded nose, its pantograph on the roof.
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").tramCar { length = 9, lead = true, bogies = { -2, -7 } })
