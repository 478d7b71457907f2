-- The picture of the taxi in its "taxiClassic" skin, wheels and all.
return require("vehicle_icons").model("taxi", "car_wheel", "taxi", nil, require("skin_looks").taxiClassic)
