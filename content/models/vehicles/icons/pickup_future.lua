-- The picture of the pickup in its "pickupFuture" skin, wheels and all.
return require("vehicle_icons").model("pickup", "pickup_wheel", "pickup", nil, require("skin_looks").pickupFuture)
