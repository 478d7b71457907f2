-- Level 25, the bulldozer: the crew has dragged scrap out of the warehouse they are pulling down and left it on the
-- site's lane, inside the area marked in red and white, wider than the blade. Push every piece out of it, onto the
-- open yard beyond: one side of the lane and then the other.
local demolition = require "demolition_site"
local fleet = require "fleet"
local level = require "level"
local scrap = require "scrap"

local dozer, dozerSkin = fleet.bulldozer { position = { 0, 0.05, -12 } }

-- Two rows, further apart than the blade is wide: a push up the middle of the lane leaves both.
local pieces = {
  scrap.piece { kind = "car", at = { -2.5, 0.02, 2 }, yaw = 4 },
  scrap.piece { kind = "drums", at = { -2.4, 0.02, 4.6 }, yaw = 92 },
  scrap.piece { kind = "fridge", at = { 2.4, 0.02, 2.4 }, yaw = -6 },
  scrap.piece { kind = "beams", at = { 2.5, 0.02, 4.4 }, yaw = 3 },
  scrap.piece { kind = "van", at = { 2.3, 0.02, 6.4 }, yaw = -8 },
}
local lot = scrap.area { role = "clear", at = { 0, 0, 4 }, size = { 9, 7 } }

return level.scene {
  name = "Level25", seconds = 60,
  place = { demolition.place { extra = { lot, table.unpack(pieces) } } },
  vehicles = { dozer },
  steps = { level.bulldoze { vehicle = dozerSkin, clear = { lot }, pieces = pieces } },
}
