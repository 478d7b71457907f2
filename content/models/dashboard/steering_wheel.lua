-- The steering wheel, about its own centre: it turns about z, which points towards the driver. A cream rim with
-- dark grips at the sides and a red mark at the top, three chrome spokes and a red hub button with a sun on it.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local k = 0.2  -- laid out in fifths of a metre
local rim = 1.27

-- Part of the rim's circle between two angles (degrees anticlockwise from the driver's right), as a path.
local function arc(from, to, count)
  local path = {}
  for i = 0, count - 1 do
    local a = math.rad(from + (to - from) * i / (count - 1))
    path[#path + 1] = dash.at(rim * math.cos(a), rim * math.sin(a), 0)
  end
  return path
end

local ring = arc(0, 360 - 360 / 40, 40)
local group = {
  parts.tube { path = ring, closed = true, radius = 0.15, sides = 10, color = palette.cream, finish = "gloss" },
  parts.tube { path = arc(-32, 32, 9), radius = 0.172, sides = 10, color = palette.ink, finish = "gloss" },
  parts.tube { path = arc(148, 212, 9), radius = 0.172, sides = 10, color = palette.ink, finish = "gloss" },
  parts.tube { path = arc(84, 96, 3), radius = 0.158, sides = 10, color = palette.red, finish = "gloss" },
  parts.slab {
    points = { { -1.22, 0.1, 0 }, { -0.5, 0.16, 0.2 }, { 0, 0.3, 0.3 }, { 0.5, 0.16, 0.2 }, { 1.22, 0.1, 0 },
               { 1.22, -0.2, 0 }, { 0.32, -0.4, 0.35 }, { 0.17, -1.22, 0 }, { -0.17, -1.22, 0 }, { -0.32, -0.4, 0.35 },
               { -1.22, -0.2, 0 } },
    center = { 0, 0, -0.06 }, depth = 0.14, bevel = 0.05, color = palette.chrome, finish = "gloss", cornerSegments = 4,
  },
  placing.both(function()
    return {
      parts.face { points = parts.rect(0.15, 0.15, 0.05), segments = 2, center = dash.at(0.67, -0.07, 0.015),
                   color = palette.slate },
      parts.face { points = parts.rect(0.12, 0.12, 0.04), segments = 2, center = dash.at(0.91, -0.07, 0.015),
                   color = palette.slate },
    }
  end),
  parts.face { points = parts.rect(0.15, 0.15, 0.05), segments = 2, center = dash.at(0, -0.7, 0.015),
               color = palette.slate },
  parts.face { points = parts.rect(0.12, 0.12, 0.04), segments = 2, center = dash.at(0, -0.93, 0.015),
               color = palette.slate },
}

-- The hub and its button, a little below the middle.
local sun = {
  parts.face { points = parts.rect(0.2, 0.2, 0.1), segments = 3, center = { 0, 0, 0.27 }, color = palette.yellow,
               finish = "glow" },
}
for i = 0, 9 do
  local a = math.rad(i * 36)
  local function at(x, y) return { x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a) } end
  sun[#sun + 1] = parts.face { points = { at(-0.03, 0.13), at(0.03, 0.13), at(0, 0.21) }, center = { 0, 0, 0.27 },
                               color = palette.yellow, finish = "glow" }
end
group[#group + 1] = placing.place({ position = { 0, -0.113, 0 }, scale = 0.88 }, {
  dash.disc { profile = { { 0.3, -0.8 }, { 0.3, -0.1 }, { 0.45, -0.1 }, { 0.45, 0.08 }, { 0.41, 0.15 }, { 0, 0.15 } },
              color = palette.ink, finish = "gloss" },
  dash.disc { profile = { { 0.35, 0.14 }, { 0.32, 0.21 }, { 0.2, 0.25 }, { 0, 0.26 } }, color = palette.red,
              finish = "gloss" },
  sun,
})

return parts.model(placing.place({ scale = k }, group))
