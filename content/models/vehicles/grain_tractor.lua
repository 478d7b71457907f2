-- The grain tractor that drives beside the harvester, with its open trailer behind: a blue tractor with a white
-- roof and big rear wheels, towing a red tipping trailer on two axles. Wheels are grain_tractor_wheel, placed by
-- fleet.grainTractor.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").grainTractor

local paint, bin = palette.blue, palette.red
local floor, size = dims.trailerFloor, dims.trailerSize
local hx, hz = size[1] / 2, size[2] / 2
local group = {
  parts.shadow { width = 2.4, length = 9.5 },
  -- The tractor: hood, cab on the rear axle, mudguards.
  parts.box { center = { 0, 1.15, 0.9 }, size = { 1.0, 0.8, 1.9 }, bevel = 0.12, color = paint, finish = "gloss" },
  parts.grille { center = { 0, 1.15, 1.86 }, width = 0.7, height = 0.5, bars = 3 },
  parts.chassis { center = { 0, 0.7, 0.3 }, size = { 0.8, 0.4, 3.0 } },
  parts.cabin { rearBottom = -1.1, rearTop = -1.05, frontTop = -0.05, frontBottom = 0.05, belt = 1.5, roof = 2.55,
                width = 1.3, taper = 0.04, color = paint, windows = 1 },
  parts.plate { points = parts.rect(1.5, 1.4, 0.2), center = { 0, 2.57, -0.52 }, height = 0.08, color = palette.white,
                finish = "gloss" },
  parts.box { center = { 0, 1.35, -0.55 }, size = { 1.3, 0.3, 1.3 }, color = paint },
  parts.tube { path = { { 0.35, 1.55, 1.5 }, { 0.35, 2.4, 1.5 } }, radius = 0.05, color = palette.chrome,
               finish = "gloss" },
  parts.beacon { position = { 0, 2.62, -0.3 } },
  -- The drawbar and the trailer's bin on its frame.
  parts.box { center = { 0, 0.7, -2.0 }, size = { 0.15, 0.12, 1.3 }, color = palette.ink },
  parts.chassis { center = { 0, 0.95, floor[3] }, size = { 1.6, 0.3, size[2] + 0.2 } },
  parts.box { center = { 0, floor[2] - 0.05, floor[3] }, size = { size[1] + 0.2, 0.1, size[2] + 0.2 }, color = bin },
  parts.box { center = { 0, floor[2] + 0.45, floor[3] + hz + 0.05 }, size = { size[1] + 0.2, 0.9, 0.1 }, color = bin,
              finish = "gloss" },
  parts.box { center = { 0, floor[2] + 0.45, floor[3] - hz - 0.05 }, size = { size[1] + 0.2, 0.9, 0.1 },
              color = bin, finish = "gloss" },
}
for _, item in ipairs(placing.both(function()
  return {
    parts.box { center = { hx + 0.05, floor[2] + 0.45, floor[3] }, size = { 0.1, 0.9, size[2] + 0.2 }, color = bin,
                finish = "gloss" },
    parts.box { center = { hx + 0.08, floor[2] + 0.9, floor[3] }, size = { 0.08, 0.08, size[2] + 0.26 },
                color = palette.white },
    parts.fender { z = -0.6, axleHeight = 0.75, inner = 0.82, thickness = 0.08, x = 0.85, width = 0.5, color = paint },
    parts.lamp { position = { 0.35, 1.3, 1.87 }, radius = 0.1 },
  }
end)) do group[#group + 1] = item end
return parts.model(group)
