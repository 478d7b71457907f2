-- Level 19, the forklift's first pallet: on the apron before the port's warehouse, a pallet of boxes waits straight
-- ahead of the forklift; lift it, back away and set it down in the white slot to the right, by the docks.
local fleet = require "fleet"
local level = require "level"
local pallets = require "pallets"
local port = require "port"

local forklift, forkliftSkin = fleet.forklift { position = { -16, 0.05, 66 } }
local boxes = pallets.pallet { goods = "boxes", at = { -16, 0, 70.3 } }
local slot = pallets.slot { at = { -10.5, 0, 76.5 }, yaw = 90 }

return level.scene {
  name = "Level19", seconds = 90,
  place = { port.place { extra = { boxes, slot } } },
  vehicles = { forklift },
  steps = {
    level.forklift { vehicle = forkliftSkin, pallets = { boxes }, into = slot, task = "DeliverGoods" },
  },
}
