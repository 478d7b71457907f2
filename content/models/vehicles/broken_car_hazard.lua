-- A broken-down car's hazard lamps, lit: small glowing amber lenses at the four corners of broken_car, in the car's
-- space, so that one flash lights them all.
local parts = require "vehicle_parts"

local lamps = {}
for _, corner in ipairs { { 0.62, 0.66, 1.84 }, { -0.62, 0.66, 1.84 }, { 0.62, 0.72, -1.84 },
                          { -0.62, 0.72, -1.84 } } do
  lamps[#lamps + 1] = parts.box { center = corner, size = { 0.2, 0.12, 0.08 }, bevel = 0.03, color = parts.amber,
                                  finish = "glow" }
end
return parts.model(lamps)
