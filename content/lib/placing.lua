-- Placing a group of model shapes as one: moved, turned and scaled together, or mirrored to the other side, the way
-- a designer thinks of a part ("both mirrors", "the gauges on the tilted panel"). A group is a list of shapes, or of
-- further lists. Shapes are changed in place, so each one belongs to one group. Rotations are the engine's Euler
-- degrees {about x, about y, about z}, turned about z, then x, then y.
local placing = {}

local rad, deg = math.pi / 180, 180 / math.pi

-- Quaternions as {w, x, y, z}.
local function mul(a, b)
  return {
    a[1] * b[1] - a[2] * b[2] - a[3] * b[3] - a[4] * b[4],
    a[1] * b[2] + a[2] * b[1] + a[3] * b[4] - a[4] * b[3],
    a[1] * b[3] - a[2] * b[4] + a[3] * b[1] + a[4] * b[2],
    a[1] * b[4] + a[2] * b[3] - a[3] * b[2] + a[4] * b[1],
  }
end

local function quat_from_euler(e)
  local function axis(angle, x, y, z)
    local s = math.sin(angle * rad / 2)
    return { math.cos(angle * rad / 2), x * s, y * s, z * s }
  end
  return mul(mul(axis(e[2], 0, 1, 0), axis(e[1], 1, 0, 0)), axis(e[3], 0, 0, 1))
end

-- The columns of a rotation: where x, y and z go.
local function axes_of(q)
  local w, x, y, z = q[1], q[2], q[3], q[4]
  return {
    { 1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y) },
    { 2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x) },
    { 2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y) },
  }
end

local function euler_from_quat(q)
  local right, up, forward = table.unpack(axes_of(q))
  local level = math.sqrt(forward[1] ^ 2 + forward[3] ^ 2)
  if level > 1e-6 then
    return { math.atan(-forward[2], level) * deg, math.atan(forward[1], forward[3]) * deg,
             math.atan(right[2], up[2]) * deg }
  end
  return { math.atan(-forward[2], level) * deg, math.atan(-right[3], right[1]) * deg, 0 }
end

-- Calls `visit` on every shape of a group.
function placing.each(group, visit)
  if group[1] == nil and next(group) ~= nil then
    visit(group)
    return
  end
  for _, item in ipairs(group) do placing.each(item, visit) end
end

-- One flat list of the group's shapes, as a model's `shapes` wants them.
function placing.flatten(group, into)
  into = into or {}
  placing.each(group, function(shape) into[#into + 1] = shape end)
  return into
end

-- Places the group at `pose` = { position = {x, y, z}, rotation = {x, y, z}, scale = number }, a pose within the
-- group's own place: its shapes keep their arrangement.
function placing.place(pose, group)
  local t, k = pose.position or { 0, 0, 0 }, pose.scale or 1
  local turn = pose.rotation and quat_from_euler(pose.rotation)
  placing.each(group, function(shape)
    local p, s = shape.position or { 0, 0, 0 }, shape.scale or { 1, 1, 1 }
    p = { p[1] * k, p[2] * k, p[3] * k }
    if turn then
      local a = axes_of(turn)
      p = { a[1][1] * p[1] + a[2][1] * p[2] + a[3][1] * p[3], a[1][2] * p[1] + a[2][2] * p[2] + a[3][2] * p[3],
            a[1][3] * p[1] + a[2][3] * p[2] + a[3][3] * p[3] }
      shape.rotation = euler_from_quat(mul(turn, quat_from_euler(shape.rotation or { 0, 0, 0 })))
    end
    shape.position = { p[1] + t[1], p[2] + t[2], p[3] + t[3] }
    shape.scale = { s[1] * k, s[2] * k, s[3] * k }
  end)
  return group
end

-- Mirrors the group across x = 0; its shapes still face out.
function placing.mirror(group)
  placing.each(group, function(shape)
    local p, r, s = shape.position or { 0, 0, 0 }, shape.rotation or { 0, 0, 0 }, shape.scale or { 1, 1, 1 }
    shape.position = { -p[1], p[2], p[3] }
    shape.rotation = { r[1], -r[2], -r[3] }
    shape.scale = { -s[1], s[2], s[3] }
  end)
  return group
end

-- The group that `build` makes, on the right as made and again mirrored on the left.
function placing.both(build)
  return { build(), placing.mirror(build()) }
end

return placing
