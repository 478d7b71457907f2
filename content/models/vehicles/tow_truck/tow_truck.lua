-- The tow truck's body: a blue cab with a white roof and light bar, the crane's platform behind it and a white body
-- with a steel deck over two rear axles. Its wheels are truck_wheel; the crane's parts are the log truck's, and the
-- jaw frame's the other models here.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/tow_truck").truck())
