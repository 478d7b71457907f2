-- A yellow city car in the town's traffic.
local traffic = require "traffic"

return traffic.car { name = "CityCar", kind = "compact", type = "Car",
                     model = "models/traffic/compact_yellow", wheel = "models/traffic/wheel_car",
                     speed = { 6, 7.5 } }
