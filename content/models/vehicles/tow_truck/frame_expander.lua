-- The ram between a slider and its jaw, 1 m long along -y at scale 1.
return (require "vehicle_parts").model(require("vehicle_bodies/tow_truck").frame.expander())
