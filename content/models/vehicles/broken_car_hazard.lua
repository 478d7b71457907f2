-- A broken-down car's hazard lamp, lit: a small glowing amber lens at a corner of broken_car.
local parts = require "vehicle_parts"

return parts.model { parts.box { center = { 0, 0, 0 }, size = { 0.2, 0.12, 0.08 }, bevel = 0.03,
                                 color = parts.amber, finish = "glow" } }
