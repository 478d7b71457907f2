-- A slider on a cross bar of the jaw frame; a jaw hangs from it.
return (require "vehicle_parts").model(require("vehicle_bodies/tow_truck").frame.slider())
