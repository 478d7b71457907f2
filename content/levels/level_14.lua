-- Level 14, the truck crane on the quay: the crane stands on the apron facing north, two containers wait by the
-- ship's side in the yellow zone on the left, and each goes to one of the two white zones along the quay on the right,
-- snapped square onto its place.
local cargo = require "cargo"
local fleet = require "fleet"
local level = require "level"
local port = require "port"

local crane, craneSkin = fleet.carCrane { position = { 21, 0.05, 24 } }
local boxes = { cargo.item { load = "container", at = { 29.5, 0, 30 }, yaw = 90 },
                cargo.item { load = "container", at = { 32.5, 0, 30 }, yaw = 90 } }
local ship = cargo.zone { role = "source", at = { 31, 0, 30 }, size = { 6.4, 7 }, items = boxes }
-- A carried load turns its width to a zone's forward axis as it comes near: these lie across the quay.
local lanes = { cargo.zone { role = "target", at = { 29.3, 0, 17.5 }, size = { 7, 3.4 }, yaw = 90 },
                cargo.zone { role = "target", at = { 32.7, 0, 17.5 }, size = { 7, 3.4 }, yaw = 90 } }

return level.scene {
  name = "Level14", seconds = 100,
  place = { port.place { extra = {
    ship, lanes[1], lanes[2], boxes[1], boxes[2],
    -- High over the ground, for a hook that lifts a container over another.
    cargo.heightSurface { at = { 27, 6, 24 }, size = { 24, 30 } },
  } } },
  vehicles = { crane },
  steps = {
    level.carCrane { vehicle = craneSkin, from = { ship }, into = lanes, count = 2, snap = true,
                     task = "MoveContainer", cameraAngle = 90 },
  },
}
