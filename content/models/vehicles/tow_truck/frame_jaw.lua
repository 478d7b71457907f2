-- A jaw of the frame: a cradle whose prongs reach in under a wheel, towards -x.
return (require "vehicle_parts").model(require("vehicle_bodies/tow_truck").frame.jaw())
