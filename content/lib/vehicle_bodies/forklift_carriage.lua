-- The forklift's fork carriage, built about its origin on the ground at the mast's face: a steel plate on the mast's
-- rollers, a load backrest of bars above it, and the two tines that reach forward along +z, their tops
-- `tineTop` up. It is what the fork's timeline moves up and down the mast.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").forklift

local steel = palette.slate
local top, length, gap = dims.tineTop, dims.tineLength, dims.tineGap

return function()
  local group = {
    parts.box { center = { 0, 0.34, 0.02 }, size = { 0.96, 0.36, 0.05 }, bevel = 0.015, color = steel },
    parts.box { center = { 0, 0.52, 0.02 }, size = { 0.98, 0.05, 0.07 }, bevel = 0.015, color = palette.ink },
    parts.box { center = { 0, 0.17, 0.02 }, size = { 0.98, 0.05, 0.07 }, bevel = 0.015, color = palette.ink },
    parts.box { center = { 0, 1.12, 0.01 }, size = { 0.96, 0.04, 0.04 }, color = palette.ink },
  }
  for i = 0, 5 do
    group[#group + 1] = parts.box { center = { -0.45 + i * 0.18, 0.82, 0.01 }, size = { 0.035, 0.6, 0.03 },
                                    color = palette.ink }
  end
  group[#group + 1] = placing.both(function()
    local x = gap / 2
    return {
      -- Each tine: its shank up the carriage's face and its blade along the ground, tapered at the tip.
      parts.box { center = { x, 0.3, 0.07 }, size = { 0.12, 0.5, 0.05 }, bevel = 0.01, color = palette.ink },
      parts.profile { points = { { 0.05, top - 0.05, 0 }, { 0.05, top, 0 }, { length, top, 0 },
                                 { length, top - 0.04, 0 } },
                      width = 0.12, offset = x, bevel = 0.008, color = palette.ink },
    }
  end)
  return group
end
