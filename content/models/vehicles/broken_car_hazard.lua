-- A broken-down car's hazard lamps, lit: flat glowing amber lenses at the four corners of broken_car, in the car's
-- space, each facing out of its end and up, so that one flash lights them all and the flash costs little to draw.
local parts = require "vehicle_parts"

local lens = { { -0.1, -0.06 }, { 0.1, -0.06 }, { 0.1, 0.06 }, { -0.1, 0.06 } }
local lamps = {}
for _, corner in ipairs { { 0.62, 0.66, 1.85, "front" }, { -0.62, 0.66, 1.85, "front" }, { 0.62, 0.72, -1.85, "back" },
                          { -0.62, 0.72, -1.85, "back" } } do
  local at = { corner[1], corner[2], corner[3] }
  lamps[#lamps + 1] = parts.face { points = lens, center = at, facing = corner[4], color = parts.amber,
                                   finish = "glow" }
  lamps[#lamps + 1] = parts.face { points = lens, center = { at[1], at[2] + 0.061, at[3] }, facing = "up",
                                   color = parts.amber, finish = "glow" }
end
return parts.model(lamps)
