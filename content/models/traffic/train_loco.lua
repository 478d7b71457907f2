-- The train's locomotive: blue with a yellow band, its cab raised over a long bonnet.
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").trainCar { length = 12, lead = true, bogies = { -2.6, -9.4 } })
