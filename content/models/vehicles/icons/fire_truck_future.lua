-- The picture of the fire truck in its "fireTruckFuture" skin: the body on its wheels, the lamps of its light bar
-- lit, and the
-- water gun on its roof pointing forward over the cab.
local dims = require("vehicle_dimensions").fireTruck
local gun = dims.gun
local barrelAt = { gun.yaw[1] + gun.pitch[1], gun.yaw[2] + gun.pitch[2], gun.yaw[3] + gun.pitch[3] }
return require("vehicle_icons").model("fire_truck", "truck_wheel", "fireTruck", {
  { body = "fire_truck_turret", position = gun.yaw },
  { body = "fire_truck_barrel", position = barrelAt },
}, require("skin_looks").fireTruckFuture)
