-- The pieces a vehicle's skin is painted with: bands, chevrons, bolts, flames, patches and stars laid on its sides a
-- hair off the panel, and plates on its top. A body builder takes a look ({ paint, accent, roof, plain, details })
-- and hands its shapes to `dress`, which adds the look's own details. Side pieces are given for the right side at
-- the panel's `x` and mirrored to the left; their points are {forward, up} metres about `at`.
local parts = require "vehicle_parts"
local placing = require "placing"

local details = {}

--- The body's shapes with the look's `details()` added.
function details.dress(shapes, look)
  if look and look.details then shapes[#shapes + 1] = look.details() end
  return shapes
end

--- A strip along both sides at height `y`, `height` tall, from z `from` to `to`.
function details.band(fields)
  return placing.both(function()
    return parts.box { center = { fields.x, fields.y, (fields.from + fields.to) / 2 },
                       size = { 0.02, fields.height, fields.to - fields.from }, color = fields.color,
                       finish = fields.finish or "gloss" }
  end)
end

--- A flat piece on both sides from an outline of {forward, up} points about `at`.
function details.decal(fields)
  return placing.both(function()
    return parts.face { points = fields.points, segments = fields.segments, center = fields.at, facing = "right",
                        lift = fields.lift or 0.008, color = fields.color, finish = fields.finish or "gloss" }
  end)
end

--- `count` arrowheads pointing forward, `size` tall, the first at `at`, each `spacing` further back.
function details.chevrons(fields)
  local group, s, w = {}, fields.size, fields.size * 0.35
  for i = 0, fields.count - 1 do
    local at = { fields.at[1], fields.at[2], fields.at[3] - i * (fields.spacing or s * 0.8) }
    group[#group + 1] = details.decal { at = at, color = fields.color, points = {
      { 0, 0 }, { -s / 2, s / 2 }, { -s / 2 - w, s / 2 }, { -w, 0 }, { -s / 2 - w, -s / 2 }, { -s / 2, -s / 2 } } }
  end
  return group
end

--- A lightning bolt, `size` tall, leaning forward.
function details.bolt(fields)
  local s = fields.size
  return details.decal { at = fields.at, color = fields.color, points = {
    { 0.1 * s, 0.5 * s }, { 0.32 * s, 0.5 * s }, { 0.08 * s, 0.06 * s }, { 0.26 * s, 0.06 * s },
    { -0.22 * s, -0.5 * s }, { -0.02 * s, -0.08 * s }, { -0.2 * s, -0.08 * s } } }
end

--- Three tongues of flame licking back from `at`, `length` long and `height` tall.
function details.flames(fields)
  local l, h = fields.length, fields.height
  return details.decal { at = fields.at, color = fields.color, points = {
    { 0, -h / 2 }, { 0.05 * l, h / 2 }, { -0.3 * l, 0.2 * h }, { -0.62 * l, h * 0.42 }, { -0.5 * l, 0.05 * h },
    { -1.0 * l, 0.12 * h }, { -0.62 * l, -0.18 * h }, { -0.92 * l, -0.42 * h }, { -0.3 * l, -0.36 * h } } }
end

--- A soft blot of camouflage about `at`, `size` across, its shape drawn from `seed`.
function details.patch(fields)
  local points, s, seed = {}, fields.size, fields.seed or 1
  for i = 0, 6 do
    local a = i / 7 * 2 * math.pi
    local reach = s * (0.34 + 0.16 * math.sin(a * 3 + seed) + 0.08 * math.cos(a * 2 + seed * 1.7))
    points[#points + 1] = { reach * math.cos(a) * 1.5, reach * math.sin(a), reach * 0.4 }
  end
  return details.decal { at = fields.at, color = fields.color, points = points, segments = 3 }
end

--- A five-pointed star, `size` from its middle to a point.
function details.star(fields)
  local points = {}
  for i = 0, 9 do
    local a, reach = math.pi / 2 + i * math.pi / 5, i % 2 == 0 and fields.size or fields.size * 0.45
    points[#points + 1] = { reach * math.cos(a), reach * math.sin(a) }
  end
  return details.decal { at = fields.at, color = fields.color, points = points }
end

--- A plate lying on a top surface: a roof panel or a stripe over the bonnet, tilted by `pitch` degrees.
function details.top(fields)
  return parts.box { center = { 0, 0, 0 }, position = fields.center, rotation = { fields.pitch or 0, 0, 0 },
                     size = fields.size, color = fields.color, finish = fields.finish or "gloss" }
end

return details
