-- Level 19, the forklift's first pallet: on the apron before the port's warehouse, a pallet of boxes waits straight
-- ahead of the forklift; lift it, back off a little and set it down in the white slot ahead on the right. Off to the
-- right a conveyor belt runs parcels into a cage.
local fleet = require "fleet"
local level = require "level"
local pallets = require "pallets"
local port = require "port"
local conveyor = require "conveyor"

local forklift, forkliftSkin = fleet.forklift { position = { -16, 0.05, 61.5 } }
local boxes = pallets.pallet { goods = "boxes", at = { -16, 0, 65.8 } }
local slot = pallets.slot { at = { -13, 0, 72.5 } }

return level.scene {
  name = "Level19", seconds = 90,
  place = { port.place { extra = { boxes, slot, conveyor.belt { at = { 2, 0, 76 }, yaw = 90 } } } },
  vehicles = { forklift },
  steps = {
    level.forklift { vehicle = forkliftSkin, pallets = { boxes }, into = slot, task = "DeliverGoods" },
  },
}
