-- The picture of the taxi in its "taxiFuture" skin, wheels and all.
return require("vehicle_icons").model("taxi", "car_wheel", "taxi", nil, require("skin_looks").taxiFuture)
