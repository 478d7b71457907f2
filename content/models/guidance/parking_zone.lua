-- The painted bay of a parking step, lying on the ground: a translucent green floor inside a white border with
-- rounded corners, and a low green glow standing round its edge that fades upwards, so that the bay shows from afar
-- and over parked cars. Authored 2 m wide (x) by 4 m long (z); the zone stretches it to its own size, across and
-- along, but never in height. Drawn unlit and translucent, in order: floor, border, glow.
local palette = require "palette"

local halfWidth, halfLength, corner, border = 1, 2, 0.3, 0.14
local segments = 4

-- The rounded rectangle's outline, {x, z} points going round once, `inset` metres inside the outer edge.
local function outline(inset)
  local w, l, r = halfWidth - inset, halfLength - inset, corner - inset
  local points = {}
  local corners = { { w - r, l - r, 0 }, { -w + r, l - r, 90 }, { -w + r, -l + r, 180 }, { w - r, -l + r, 270 } }
  for _, c in ipairs(corners) do
    for k = 0, segments do
      local a = math.rad(c[3] + 90 * k / segments)
      points[#points + 1] = { c[1] + math.cos(a) * r, c[2] + math.sin(a) * r }
    end
  end
  return points
end

-- A flat polygon facing up, from {x, z} points.
local function flat(points, color, y)
  return Polygon { points = points, position = { 0, y, 0 }, rotation = { 90, 0, 0 }, color = color }
end

local outer, inner = outline(0), outline(border)
local shapes = { flat(inner, palette.zone .. "99", 0) }

-- The border: one quad between the two outlines at each step round.
for i = 1, #outer do
  local j = i % #outer + 1
  shapes[#shapes + 1] = flat({ inner[i], outer[i], outer[j], inner[j] }, "E9FFECF2", 0.005)
end

-- The glow: bands standing on the outer edge, each fainter than the one below.
local bands = { { 0, 0.2, "5CF58A70" }, { 0.2, 0.45, "5CF58A45" }, { 0.45, 0.75, "5CF58A22" } }
for i = 1, #outer do
  local a, b = outer[i], outer[i % #outer + 1]
  local dx, dz = b[1] - a[1], b[2] - a[2]
  local length = math.sqrt(dx * dx + dz * dz)
  local yaw = math.deg(math.atan(-dz, dx))
  for _, band in ipairs(bands) do
    shapes[#shapes + 1] = Polygon {
      points = { { 0, band[1] }, { length, band[1] }, { length, band[2] }, { 0, band[2] } },
      position = { a[1], 0, a[2] }, rotation = { 0, yaw, 0 }, color = band[3],
    }
  end
end

return Model { materials = { "materials/guidance" }, shapes = shapes }
