-- The crane's big action button while it may be pressed: a glossy green cap with a white hook on it, in its bezel,
-- about the bezel's middle. It is pressed along -z.
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local icon = {}
for i, outline in ipairs(dash.hook_icon(0.42)) do
  icon[i] = parts.face { points = outline, center = { 0, 0.0, 0.37 }, color = "FBF8F1", finish = "glow" }
end
return parts.model(placing.place({ scale = 0.188 }, {
  dash.disc { profile = { { 0.41, 0.1 }, { 0.41, 0.22 }, { 0.37, 0.31 }, { 0.28, 0.35 }, { 0, 0.36 } },
              color = "3FC04A", finish = "gloss" },
  dash.disc { profile = { { 0.3, 0.355 }, { 0, 0.365 } }, color = "86E650", finish = "gloss" },
  icon,
}))
