-- One of the car carrier's two track ramps: a grey plate with raised cross bars for grip, yellow edges and a bevelled
-- toe. Its origin is the hinge at its front end, on its top face; it runs back along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local ramp = require("vehicle_dimensions").carCarrier.ramp

local l, w = ramp.length, ramp.width
local group = {
  parts.box { center = { 0, -0.04, -l / 2 }, size = { w, 0.08, l }, color = parts.shade(palette.steel, 0.85) },
  parts.box { center = { w / 2 - 0.03, 0.015, -l / 2 }, size = { 0.06, 0.05, l - 0.1 }, color = palette.yellow },
  parts.box { center = { -w / 2 + 0.03, 0.015, -l / 2 }, size = { 0.06, 0.05, l - 0.1 }, color = palette.yellow },
  parts.box { center = { 0, -0.03, -l + 0.04 }, size = { w, 0.03, 0.08 }, color = palette.slate },
}
for z = -0.2, -l + 0.2, -0.3 do
  group[#group + 1] = parts.box { center = { 0, 0.01, z }, size = { w - 0.14, 0.02, 0.06 },
                                  color = parts.shade(palette.slate, 1.1) }
end
return parts.model(group)
