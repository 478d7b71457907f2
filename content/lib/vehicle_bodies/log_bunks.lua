-- What the log truck and its trailer share: their paint, and the bed of log bunks that carries the logs on both.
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

-- A flat bed from `front` to `back` (z), its top at `deck`: planked wood between green side rails, a bunk at each of
-- `bunks` (z), and mudguards over the two axles at `axles` {z, z}.
function log.bed(fields)
  local deck, front, back = fields.deck, fields.front, fields.back
  local mid, length = (front + back) / 2, front - back
  local a, b = math.max(fields.axles[1], fields.axles[2]), math.min(fields.axles[1], fields.axles[2])
  local group = {
    parts.box { center = { 0, deck - 0.07, mid }, size = { 2.3, 0.14, length },
                color = parts.shade(palette.wood, 0.95) },
    parts.box { center = { 0, deck - 0.005, mid }, size = { 2.1, 0.012, length - 0.2 },
                color = parts.shade(palette.wood, 1.15) },
  }
  for k = 1, 5 do
    group[#group + 1] = parts.box { center = { -1.05 + k * 0.35, deck + 0.003, mid },
                                    size = { 0.03, 0.01, length - 0.2 }, color = parts.shade(palette.wood, 0.8) }
  end
  for _, z in ipairs(fields.bunks) do group[#group + 1] = log.bunk(z, deck) end
  group[#group + 1] = placing.both(function()
    return {
      parts.box { center = { 1.16, deck - 0.12, mid }, size = { 0.1, 0.24, length }, color = log.paint,
                  finish = "gloss" },
      parts.profile { points = { { b - 0.58, 0.72, 0 }, { b - 0.5, 1.02, 0.2 }, { a + 0.5, 1.02, 0.2 },
                                 { a + 0.58, 0.8, 0 }, { a + 0.5, 0.8, 0 }, { a + 0.42, 0.92, 0.15 },
                                 { b - 0.42, 0.92, 0.15 }, { b - 0.5, 0.72, 0 } },
                      width = 0.6, offset = 1.0, cornerSegments = 1, color = palette.slate },
    }
  end)
  return group
end

return log
