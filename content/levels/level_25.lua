-- Level 25, the bulldozer: the crew has dragged scrap out of the warehouse they are pulling down and left it on the
-- site's lane, inside the area marked in red and white. Push every piece out of it, onto the open yard beyond.
local demolition = require "demolition_site"
local fleet = require "fleet"
local level = require "level"
local scrap = require "scrap"

local dozer, dozerSkin = fleet.bulldozer { position = { 0, 0.05, -12 } }

local pieces = {
  scrap.piece { kind = "car", at = { -0.8, 0.02, 2 }, yaw = 4 },
  scrap.piece { kind = "fridge", at = { 0.8, 0.02, 2.2 }, yaw = -6 },
  scrap.piece { kind = "drums", at = { -0.8, 0.02, 4 }, yaw = 92 },
  scrap.piece { kind = "beams", at = { 0.8, 0.02, 4.1 }, yaw = 3 },
  scrap.piece { kind = "van", at = { 0, 0.02, 6 }, yaw = -8 },
}
local lot = scrap.area { role = "clear", at = { 0, 0, 4 }, size = { 7, 7 } }

return level.scene {
  name = "Level25", seconds = 60,
  place = { demolition.place { extra = { lot, table.unpack(pieces) } } },
  vehicles = { dozer },
  steps = { level.bulldoze { vehicle = dozerSkin, clear = { lot }, pieces = pieces } },
}
