-- A box lorry in the town's traffic: slower, and spawned as a Truck.
local traffic = require "traffic"

return traffic.car { name = "Lorry", kind = "truck", type = "Truck",
                     model = "models/traffic/truck", wheel = "models/traffic/wheel_truck",
                     speed = { 5, 6 } }
