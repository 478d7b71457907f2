-- The sign at the head of a sorting bin: a low stand whose top carries a crate of the crop the bin takes (placed on it
-- by the zone), on a board painted green for "put it here".
local parts = require "vehicle_parts"
local palette = require "palette"

return parts.model {
  parts.box { center = { 0, 0.1, 0 }, size = { 1.1, 0.2, 0.8 }, color = palette.slate, bevel = 0.04 },
  parts.box { center = { 0, 0.27, 0 }, size = { 1.0, 0.14, 0.7 }, color = palette.leaf, bevel = 0.03 },
}
