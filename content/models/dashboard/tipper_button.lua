-- The dump truck's command button: the round glossy cap of the lights button, orange, with a tipping body on it.
-- It is pressed along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local brown = "7A3A08"
-- The body, tipped up at its front about the hinge at the back, over the chassis and two wheels.
local function turned(points, degrees, cx, cy)
  local a, out = math.rad(degrees), {}
  for i, p in ipairs(points) do
    local x, y = p[1] - cx, p[2] - cy
    out[i] = { cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a) }
  end
  return out
end
local body = turned({ { -0.2, -0.02 }, { 0.1, -0.02 }, { 0.14, 0.12 }, { -0.22, 0.1 } }, -28, 0.1, -0.02)

return parts.model(placing.place({ scale = 0.94 * 0.2 }, {
  dash.disc { profile = { { 0.39, 0.1 }, { 0.39, 0.24 }, { 0.35, 0.32 }, { 0.27, 0.35 }, { 0, 0.36 } },
              color = palette.orange, finish = "gloss" },
  parts.face { points = body, center = { 0, 0.02, 0.37 }, color = brown },
  parts.face { points = parts.rect(0.4, 0.04, 0.015), segments = 1, center = { 0, -0.08, 0.37 }, color = brown },
  parts.face { points = parts.rect(0.09, 0.09, 0.045), segments = 3, center = { -0.12, -0.13, 0.37 }, color = brown },
  parts.face { points = parts.rect(0.09, 0.09, 0.045), segments = 3, center = { 0.12, -0.13, 0.37 }, color = brown },
}))
