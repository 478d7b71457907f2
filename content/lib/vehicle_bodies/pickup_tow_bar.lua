-- The pickup's tow bar, in the pieces that move apart, each in its own space: the mount under the rear bumper (a
-- receiver box bolted to the chassis, a pin through it); the beam, a square yellow tube 1 m long from its hitch end
-- along +z, striped in ink, with a ram along its top, which the bar stretches along z to reach its clamp; and the
-- clamp, which grips a car under its front bumper: a crossbar with two padded jaws that curl back round the bumper
-- (towards -z) and a socket at the front where the beam meets it, its origin on the grip point. `assembly` is the
-- bar folded at rest, in the pickup's space, for pictures. Builders: each call gives a fresh group.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local bar = require("vehicle_dimensions").pickup.towBar

local towBar = {}

function towBar.mount()
  return {
    parts.box { center = { 0, 0, 0.15 }, size = { 0.34, 0.2, 0.36 }, bevel = 0.03, color = palette.ink },
    parts.box { center = { 0, 0, -0.02 }, size = { 0.2, 0.16, 0.08 }, bevel = 0.02, color = palette.slate },
    parts.lathe { profile = { { 0.035, -0.13 }, { 0.035, 0.13 } }, segments = 8, rotation = { 0, 0, 90 },
                  position = { 0, 0, 0.15 }, color = palette.chrome, finish = "gloss" },
  }
end

function towBar.beam()
  local shapes = {
    parts.box { center = { 0, 0, 0.5 }, size = { 0.12, 0.12, 1 }, bevel = 0.02, color = palette.yellow,
                finish = "gloss" },
    parts.box { center = { 0, 0.075, 0.5 }, size = { 0.05, 0.04, 0.92 }, color = palette.chrome, finish = "gloss" },
  }
  for i = 0, 3 do
    shapes[#shapes + 1] = parts.box { center = { 0, 0, 0.14 + i * 0.24 }, size = { 0.125, 0.125, 0.08 },
                                      color = palette.ink }
  end
  return shapes
end

function towBar.clamp()
  return {
    parts.box { center = { 0, 0, 0.06 }, size = { 1.3, 0.1, 0.12 }, bevel = 0.02, color = palette.yellow,
                finish = "gloss" },
    parts.box { center = { 0, 0, 0.17 }, size = { 0.18, 0.16, 0.16 }, bevel = 0.03, color = palette.slate },
    parts.box { center = { 0, 0.09, 0.17 }, size = { 0.08, 0.04, 0.08 }, color = palette.orange, finish = "glow" },
    placing.both(function()
      return {
        parts.box { center = { 0.6, 0.08, 0.02 }, size = { 0.1, 0.24, 0.1 }, color = palette.yellow,
                    finish = "gloss" },
        parts.box { center = { 0.6, 0.2, -0.08 }, size = { 0.12, 0.06, 0.28 }, bevel = 0.02, color = palette.ink },
        parts.box { center = { 0.6, -0.04, -0.1 }, size = { 0.12, 0.05, 0.3 }, bevel = 0.02, color = palette.ink },
        parts.box { center = { 0.3, 0, 0.06 }, size = { 0.1, 0.105, 0.125 }, color = palette.ink },
      }
    end),
  }
end

function towBar.assembly()
  local beam = towBar.beam()
  local reach = bar.hitch[3] - bar.rest[3]
  placing.each(beam, function(shape)
    local k = shape.scale or { 1, 1, 1 }
    shape.scale = { k[1], k[2], k[3] * reach }
  end)
  return {
    placing.place({ position = bar.hitch }, towBar.mount()),
    placing.place({ position = bar.hitch, rotation = { 0, 180, 0 } }, beam),
    placing.place({ position = bar.rest }, towBar.clamp()),
  }
end

return towBar
