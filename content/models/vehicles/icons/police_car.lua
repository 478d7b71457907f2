-- The picture of the police car on the interface, wheels and all.
return require("vehicle_icons").model("police_car", "car_wheel", "policeCar")
