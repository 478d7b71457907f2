-- Level 20, a row of pallets: boxes, sacks and crates under wrap wait side by side on the apron before the port's
-- warehouse; set any two of them down in the slot for two ahead, side by side.
local fleet = require "fleet"
local level = require "level"
local pallets = require "pallets"
local port = require "port"

local forklift, forkliftSkin = fleet.forklift { position = { -18, 0.05, 61.5 } }
local row = {
  pallets.pallet { name = "Crates", goods = "crates", at = { -21, 0, 66.3 } },
  pallets.pallet { name = "Boxes", goods = "boxes", at = { -18, 0, 66.3 } },
  pallets.pallet { name = "Sacks", goods = "sacks", at = { -15, 0, 66.3 } },
}
local slot = pallets.slot { at = { -16.75, 0, 74 }, count = 2 }

local place = { slot }
for _, pallet in ipairs(row) do place[#place + 1] = pallet end

return level.scene {
  name = "Level20", seconds = 150,
  place = { port.place { extra = place } },
  vehicles = { forklift },
  steps = {
    level.forklift { vehicle = forkliftSkin, pallets = row, into = slot, task = "DeliverGoods", camera = "Forklift2" },
  },
}
