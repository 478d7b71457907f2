-- The round command button: a glossy yellow cap with a light bulb on it, about the middle of its bezel on the dash.
-- It is pressed along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local brown = "8A4A12"
local bulb = {}
for i = 0, 12 do
  local a = math.rad(-50 + i * 280 / 12)
  bulb[#bulb + 1] = { 0.13 * math.cos(a), 0.05 + 0.13 * math.sin(a) }
end
bulb[#bulb + 1] = { -0.06, -0.08 }
bulb[#bulb + 1] = { 0.06, -0.08 }

return parts.model(placing.place({ scale = 0.94 * 0.2 }, {
  dash.disc { profile = { { 0.39, 0.1 }, { 0.39, 0.24 }, { 0.35, 0.32 }, { 0.27, 0.35 }, { 0, 0.36 } },
              color = palette.yellow, finish = "gloss" },
  parts.face { points = bulb, center = { 0, 0.02, 0.37 }, color = brown },
  parts.face { points = parts.rect(0.12, 0.05, 0.02), segments = 1, center = { 0, -0.11, 0.37 }, color = brown },
  parts.face { points = parts.rect(0.09, 0.04, 0.02), segments = 1, center = { 0, -0.165, 0.37 }, color = brown },
  parts.face { points = parts.rect(0.05, 0.03, 0.015), segments = 1, center = { 0, -0.205, 0.37 }, color = brown },
}))
