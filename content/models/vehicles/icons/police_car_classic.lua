-- The picture of the police car in its "policeClassic" skin, wheels and all.
return require("vehicle_icons").model("police_car", "car_wheel", "policeCar", nil, require("skin_looks").policeClassic)
