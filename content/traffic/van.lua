-- A delivery van in the town's traffic.
local traffic = require "traffic"

return traffic.car { name = "Van", kind = "van", type = "Car",
                     model = "models/traffic/van", wheel = "models/traffic/wheel_van",
                     speed = { 6, 7.5 } }
