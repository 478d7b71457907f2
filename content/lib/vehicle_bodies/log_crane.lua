-- The log truck's loader crane, in the pieces that move apart, each in its own space with its pivot at the origin
-- and its extent exactly as `logTruck.arm` gives it, since the arm measures its parts by their bounds: the yellow
-- turntable (a slewing ring, the slewing rams' housing and a post up to the first bone's pivot); the main boom,
-- standing up along +y, with its rams alongside and the knuckle at its top; the outer boom lying along +z; the steel
-- telescope inside it, 1 m long so that it can be stretched along z; the tip that slides out beyond it, with its
-- pulley head; the end piece hanging down from the tip to the rotator knuckle; the rope, two hoses 1 m long along -y,
-- stretched to length; the grapple's head round its rotator, and one jaw, hinged on x, whose tines curve down and
-- back under the head (the other jaw is this one mirrored along z). Builders: each call gives a fresh group.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local arm = require("vehicle_dimensions").logTruck.arm

local crane = {}

local paint = palette.yellow
local dark = parts.shade(paint, 0.78)
local pin, hose = palette.slate, palette.ink

-- A pin boss: a short round housing with its axle along x, `width` across, at `at`.
local function boss(at, radius, width, color)
  return parts.lathe { profile = { { 0, -width / 2 }, { radius, -width / 2 }, { radius, width / 2 }, { 0, width / 2 } },
                       segments = 10, color = color or pin, position = at, rotation = { 0, 0, 90 } }
end

-- A hydraulic ram from `from` to `to`: a yellow barrel over the first `share` of it and a chrome rod beyond.
local function ram(from, to, share, radius)
  local mid = { from[1] + (to[1] - from[1]) * share, from[2] + (to[2] - from[2]) * share,
                from[3] + (to[3] - from[3]) * share }
  return {
    parts.tube { path = { from, mid }, radius = radius, sides = 8, color = dark, finish = "gloss" },
    parts.tube { path = { mid, to }, radius = radius * 0.5, sides = 6, color = palette.chrome, finish = "gloss" },
  }
end

function crane.turntable()
  local top = arm.firstBone[2]
  return {
    parts.lathe { profile = { { 0.55, 0 }, { 0.55, 0.1 }, { 0.5, 0.14 }, { 0, 0.14 } }, segments = 12,
                  color = pin },
    parts.lathe { profile = { { 0.47, 0.14 }, { 0.46, 0.36 }, { 0.34, 0.46 }, { 0, 0.46 } }, segments = 12,
                  color = paint, finish = "gloss" },
    -- The slewing rams' housing across the base, with its end caps.
    parts.box { center = { 0, 0.17, -0.4 }, size = { 1.0, 0.22, 0.26 }, bevel = 0.05, color = paint,
                finish = "gloss" },
    parts.box { center = { 0, 0.17, -0.4 }, size = { 1.06, 0.14, 0.18 }, color = pin },
    -- The post and the clevis its boom hinges in.
    parts.box { center = { 0, 0.7, 0 }, size = { 0.42, 0.5, 0.46 }, bevel = 0.05, color = paint, finish = "gloss" },
    parts.box { center = { 0, top - 0.05, 0 }, size = { 0.46, 0.1, 0.4 }, color = dark },
    parts.box { center = { 0.21, (0.9 + top) / 2, 0 }, size = { 0.06, top - 0.9, 0.42 }, color = dark },
    parts.box { center = { -0.21, (0.9 + top) / 2, 0 }, size = { 0.06, top - 0.9, 0.42 }, color = dark },
  }
end

function crane.boom_main()
  local l = arm.mainLength
  return {
    parts.box { center = { 0, l / 2, 0 }, size = { 0.32, l, 0.34 }, bevel = 0.04, color = paint, finish = "gloss" },
    boss({ 0, 0.17, 0 }, 0.17, 0.38),
    -- The knuckle at the top: cheek plates round the outer boom's pin.
    parts.box { center = { 0.19, l - 0.2, 0 }, size = { 0.06, 0.4, 0.44 }, color = dark },
    parts.box { center = { -0.19, l - 0.2, 0 }, size = { 0.06, 0.4, 0.44 }, color = dark },
    boss({ 0, l - 0.17, 0 }, 0.1, 0.48),
    -- The lift ram along its front and the fold ram along its back, and a hose down its side.
    ram({ 0, 0.3, 0.27 }, { 0, 2.1, 0.24 }, 0.6, 0.085),
    parts.box { center = { 0, 2.15, 0.2 }, size = { 0.16, 0.16, 0.1 }, color = pin },
    ram({ 0, 0.9, -0.27 }, { 0, l - 0.25, -0.27 }, 0.55, 0.08),
    parts.box { center = { 0, 0.86, -0.2 }, size = { 0.16, 0.16, 0.1 }, color = pin },
    parts.tube { path = { { 0.18, 0.35, 0.08 }, { 0.18, l - 0.45, 0.08 } }, radius = 0.022, sides = 4, color = hose },
  }
end

function crane.boom_outer()
  local l = arm.outerLength
  return {
    parts.box { center = { 0, 0, l / 2 }, size = { 0.28, 0.3, l }, bevel = 0.035, color = paint, finish = "gloss" },
    boss({ 0, 0, 0.16 }, 0.16, 0.32, dark),
    -- The collar at its mouth, and the dark opening the telescope slides out of.
    parts.box { center = { 0, 0, l - 0.07 }, size = { 0.31, 0.33, 0.14 }, color = dark },
    parts.box { center = { 0, 0, l - 0.004 }, size = { 0.22, 0.24, 0.008 }, color = palette.ink },
    parts.tube { path = { { 0.06, 0.17, 0.35 }, { 0.06, 0.17, l - 0.2 } }, radius = 0.022, sides = 4, color = hose },
    parts.tube { path = { { -0.06, 0.17, 0.35 }, { -0.06, 0.17, l - 0.2 } }, radius = 0.022, sides = 4, color = hose },
  }
end

-- Plain, since it is stretched: anything on it would stretch too.
function crane.telescope()
  local l = arm.telescopeLength
  return {
    parts.box { center = { 0, 0, l / 2 }, size = { 0.2, 0.22, l }, bevel = 0.02,
                color = parts.shade(palette.steel, 1.25), finish = "gloss" },
    parts.box { center = { 0, 0.1105, l / 2 }, size = { 0.08, 0.001, l }, color = palette.steel },
  }
end

function crane.boom_tip()
  local l, p = arm.tipLength, arm.tipPulley
  return {
    parts.box { center = { 0, 0, 0.19 }, size = { 0.24, 0.26, 0.38 }, bevel = 0.03, color = paint, finish = "gloss" },
    -- The pulley head: cheeks either side of a sheave.
    parts.box { center = { 0.1, p[2], p[3] }, size = { 0.04, 0.26, 0.24 }, color = dark },
    parts.box { center = { -0.1, p[2], p[3] }, size = { 0.04, 0.26, 0.24 }, color = dark },
    boss(p, l - p[3], 0.14),
    boss(p, 0.04, 0.26, palette.chrome),
  }
end

function crane.end_piece()
  local l = arm.endPieceLength
  return {
    boss({ 0, -0.06, 0 }, 0.06, 0.2, palette.chrome),
    parts.box { center = { 0, -0.19, 0 }, size = { 0.12, 0.28, 0.12 }, color = dark },
    parts.lathe { profile = { { 0, -l }, { 0.11, -l + 0.02 }, { 0.11, -l + 0.09 }, { 0, -l + 0.12 } }, segments = 8,
                  color = pin },
  }
end

-- Two hoses side by side, y 0 to -1, stretched to the rope's length.
function crane.rope()
  return placing.both(function()
    return parts.tube { path = { { 0.04, 0, 0 }, { 0.04, -1, 0 } }, radius = 0.022, sides = 5, color = hose }
  end)
end

function crane.grapple_head()
  local p, top = arm.jawPivot, arm.headTop
  return {
    parts.lathe { profile = { { 0, 0.06 }, { 0.13, 0.06 }, { 0.13, top - 0.05 }, { 0.09, top }, { 0, top } },
                  segments = 10, color = pin },
    parts.box { center = { 0, -0.04, 0 }, size = { 0.36, 0.2, 0.45 }, bevel = 0.05, color = paint, finish = "gloss" },
    parts.box { center = { 0, -0.165, 0 }, size = { 0.3, 0.1, 0.3 }, color = dark },
    boss({ p[1], p[2], p[3] }, 0.06, 0.45),
    boss({ p[1], p[2], -p[3] }, 0.06, 0.45),
  }
end

-- One jaw: two curved tines hinged together on a tube along x, braced across, tipped in a darker yellow.
function crane.jaw()
  local outline = {
    { 0.06, 0.02, 0 }, { 0.2, -0.16, 0.1 }, { 0.27, -0.46, 0.15 }, { 0.17, -0.78, 0.15 }, { -0.17, -0.95, 0 },
    { -0.11, -0.85, 0.04 }, { 0.08, -0.7, 0.12 }, { 0.15, -0.47, 0.12 }, { 0.08, -0.22, 0.08 }, { -0.06, -0.06, 0 },
  }
  local group = {
    boss({ 0, 0, 0 }, 0.07, 0.36, dark),
    parts.box { center = { 0, -0.42, 0.2 }, size = { 0.3, 0.08, 0.08 }, color = dark },
  }
  for _, x in ipairs({ -0.13, 0.13 }) do
    group[#group + 1] = parts.profile { points = outline, width = 0.07, offset = x, cornerSegments = 1,
                                        color = paint, finish = "gloss" }
  end
  return group
end

return crane
