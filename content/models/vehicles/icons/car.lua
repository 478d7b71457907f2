-- The picture of the car on the interface, wheels and all.
return require("vehicle_icons").model("car", "car_wheel", "car")
