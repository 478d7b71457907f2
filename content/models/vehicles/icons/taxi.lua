-- The picture of the taxi on the interface, wheels and all.
return require("vehicle_icons").model("taxi", "car_wheel", "taxi")
