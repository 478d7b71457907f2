-- The forklift's fork-down button: the round glossy cap of the lights button, yellow, with a fork under a fat arrow
-- that points down. Held, it lowers the fork. It is pressed along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local ink = palette.ink
local s = -1
local arrow = { { 0, s * 0.2 }, { -0.15, s * 0.04 }, { -0.06, s * 0.04 }, { -0.06, -s * 0.06 }, { 0.06, -s * 0.06 },
                { 0.06, s * 0.04 }, { 0.15, s * 0.04 } }
if s < 0 then
  local reversed = {}
  for i = #arrow, 1, -1 do reversed[#reversed + 1] = arrow[i] end
  arrow = reversed
end
return parts.model(placing.place({ scale = 0.94 * 0.2 }, {
  dash.disc { profile = { { 0.39, 0.1 }, { 0.39, 0.24 }, { 0.35, 0.32 }, { 0.27, 0.35 }, { 0, 0.36 } },
              color = palette.yellow, finish = "gloss" },
  parts.face { points = arrow, center = { 0, s * 0.04, 0.37 }, color = ink },
  -- The fork: a shank and its tine along the bottom, seen from the side.
  parts.face { points = parts.rect(0.035, 0.12, 0.01), segments = 1, center = { 0.1, -s * 0.17, 0.37 }, color = ink },
  parts.face { points = parts.rect(0.22, 0.035, 0.01), segments = 1, center = { -0.0, -s * 0.17 - 0.045 * s, 0.37 },
               color = ink },
}))
