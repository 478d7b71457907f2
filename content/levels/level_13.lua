-- Level 13, the truck crane at the building site: the crane stands on the tipping pad with its outriggers out, two
-- wall panels lie in the yellow zone on the pad beyond it, and both go over the concrete beam onto the white zone on
-- the earth by the north fence, the second on top of the first.
local cargo = require "cargo"
local fleet = require "fleet"
local level = require "level"
local site = require "building_site"

local crane, craneSkin = fleet.carCrane { position = { 0, 0.05, 86 }, rotation = { 0, 90, 0 } }
local panels = { cargo.item { load = "panel", at = { 3.2, 0, 91.4 } },
                 cargo.item { load = "panel", at = { 3.2, 0, 94.6 } } }
local yard = cargo.zone { role = "source", at = { 3.2, 0, 93 }, size = { 5, 7 }, items = panels }
local wall = cargo.zone { role = "target", at = { -1.5, 0, 100.5 }, size = { 5, 3.8 } }

return level.scene {
  name = "Level13", seconds = 90,
  place = { site.place { extra = {
    yard, wall, panels[1], panels[2], cargo.heightSurface { at = { 0, 3, 92 }, size = { 30, 26 } },
  } } },
  vehicles = { crane },
  steps = {
    level.carCrane { vehicle = craneSkin, from = { yard }, into = { wall }, count = 2, task = "DeliverGoods",
                     cameraAngle = 0 },
  },
}
