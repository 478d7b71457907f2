-- The dump truck's tipping body, yellow, built about its hinge: the hinge runs along x through the origin and the
-- body reaches forward along +z, its front wall rising into a canopy over the cab's back. Turned about x by a
-- negative angle, its front rises and it tips.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

local paint = palette.yellow
local rib = parts.shade(paint, 0.92)

return function()
  return {
    parts.box { center = { 0, 0.08, 1.95 }, size = { 2.2, 0.16, 3.9 }, bevel = 0.05, color = paint, finish = "gloss" },
    placing.both(function()
      local group = {
        parts.profile { points = { { 0.1, 0, 0 }, { -0.3, 1.13, 0 }, { 3.95, 1.13, 0 }, { 3.9, 0, 0 } },
                        width = 0.14, offset = 1.13, bevel = 0.03, color = paint, finish = "gloss" },
        parts.box { center = { 1.17, 1.13, 1.83 }, size = { 0.26, 0.18, 4.36 }, bevel = 0.06, color = paint,
                    finish = "gloss" },
        parts.box { center = { 1.17, 0.08, 1.95 }, size = { 0.2, 0.18, 3.8 }, bevel = 0.05, color = paint,
                    finish = "gloss" },
      }
      for i = 0, 3 do
        group[#group + 1] = parts.box { center = { 1.22, 0.6, 0.56 + i * 0.92 }, size = { 0.14, 1.04, 0.2 },
                                        bevel = 0.05, color = rib, finish = "gloss" }
      end
      return group
    end),
    -- The front wall and its canopy, high enough to clear the cab's roof, and the rear gate.
    parts.profile { points = { { 3.75, 0, 0 }, { 3.88, 1.62, 0.1 }, { 4.83, 1.64, 0 }, { 4.83, 1.5, 0 },
                               { 4.03, 1.46, 0 }, { 3.9, 0, 0 } },
                    width = 2.36, bevel = 0.03, color = paint, finish = "gloss" },
    parts.profile { points = { { 0.1, 0, 0 }, { -0.3, 1.13, 0 }, { -0.18, 1.13, 0 }, { 0.23, 0, 0 } }, width = 2.2,
                    color = paint, finish = "gloss" },
    parts.box { center = { 0, 0.55, -0.12 }, size = { 1.4, 0.12, 0.06 }, color = rib, finish = "gloss" },
    -- The hinge's lugs under the floor.
    placing.both(function()
      return parts.box { center = { 0.6, -0.02, 0.05 }, size = { 0.16, 0.2, 0.3 }, bevel = 0.04, color = palette.slate }
    end),
  }
end
