-- The forklift and its pallets on a yard, seen from about 9 m up and behind: for
-- `preview scenes/forklift_preview OUT.png --own-camera`. A pallet of each kind of goods, the forklift with its
-- tines under the first, and a slot for two beside them, its marker hidden until a step opens it.
local fleet = require "fleet"
local pallets = require "pallets"
local site = require "building_site"

local forklift = fleet.forklift { position = { -2, 0.05, -1.65 } }
return scene { objects = {
  site.ground { from = { -20, -20 }, to = { 20, 20 }, color = "D8C7A6" },
  forklift,
  pallets.pallet { goods = "boxes", at = { -2, 0, 0 } },
  pallets.pallet { goods = "sacks", at = { 0, 0, 1 } },
  pallets.pallet { goods = "crates", at = { 2, 0, 0 }, yaw = 15 },
  pallets.slot { at = { 1, 0, 4 }, count = 2 },
  object { name = "Camera", position = { -5, 8, -8 }, rotation = { 38, 30, 0 },
           components = { Camera { fieldOfView = 50, farPlane = 200 } } },
} }
