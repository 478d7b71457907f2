-- What the log truck and its trailer share: their paint, and the log bunk that carries the logs on both beds.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

local log = {}

-- Forest green, deeper than the town's leaves, so that the truck stands out on gravel and among trees.
log.paint = "2F9A4E"
log.roof = palette.cream

-- A log bunk across a bed at `z`, its top at `deck`: a green beam with an upright stake at each end, steel with a
-- yellow tip, leaning out a little. Shared with the log trailer.
function log.bunk(z, deck)
  local group = {
    parts.box { center = { 0, deck + 0.1, z }, size = { 2.36, 0.2, 0.22 }, bevel = 0.04, color = log.paint,
                finish = "gloss" },
    parts.box { center = { 0, deck + 0.205, z }, size = { 2.0, 0.015, 0.16 }, color = palette.slate },
  }
  local stakes = placing.both(function()
    return {
      parts.box { center = { 0, 0.65, 0 }, size = { 0.13, 1.3, 0.13 }, position = { 1.1, deck + 0.1, z },
                  rotation = { 0, 0, -3 }, color = palette.steel, finish = "gloss" },
      parts.box { center = { 0, 1.36, 0 }, size = { 0.15, 0.14, 0.15 }, position = { 1.1, deck + 0.1, z },
                  rotation = { 0, 0, -3 }, color = palette.yellow, finish = "gloss" },
      parts.box { center = { 1.1, deck + 0.3, z }, size = { 0.2, 0.22, 0.2 }, color = log.paint,
                  finish = "gloss" },
    }
  end)
  group[#group + 1] = stakes
  return group
end

return log
