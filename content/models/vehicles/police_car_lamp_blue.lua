-- The light bar's blue lamp, lit: the rig shows it and hides it to flash. It stands over the dim lens of police_car.
local parts = require "vehicle_parts"

return parts.model { parts.lamp_block { center = { 0, 0, 0 }, size = { 0.47, 0.22, 0.3 }, bevel = 0.07,
                                        color = "4FA3FF" } }
