-- The picture of the pickup on the interface, wheels and all.
return require("vehicle_icons").model("pickup", "pickup_wheel", "pickup")
