-- A teal hatchback in the town's traffic.
local traffic = require "traffic"

return traffic.car { name = "Hatchback", kind = "hatch", type = "Car",
                     model = "models/traffic/hatch_mint", wheel = "models/traffic/wheel_car",
                     speed = { 6.5, 8 } }
