-- A plum saloon in the town's traffic.
local traffic = require "traffic"

return traffic.car { name = "Saloon", kind = "sedan", type = "Car",
                     model = "models/traffic/sedan_plum", wheel = "models/traffic/wheel_car",
                     speed = { 7, 8.5 } }
