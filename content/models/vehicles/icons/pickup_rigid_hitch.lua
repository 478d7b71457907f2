-- The picture of the pickup with a tow bar on the interface: the pickup, wheels and all, and its bar folded at rest.
return require("vehicle_icons").model("pickup", "pickup_wheel", "pickup", { { body = "pickup_tow_bar_rest" } })
