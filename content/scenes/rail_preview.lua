-- The tram and the train's locomotive with a coach, for `preview scenes/rail_preview`.
local traffic = require "traffic"

return scene { objects = {
  object { name = "Tram", position = { 0, 0, 10 }, rotation = { 0, -18, 0 }, children = { traffic.rail {
    type = "Tram", speed = { 1, 1 }, cars = {
      { model = "models/traffic/tram_lead", length = 9 }, { model = "models/traffic/tram_car", length = 8 } } } } },
  object { name = "Train", position = { -6, 0, 10 }, rotation = { 0, -18, 0 }, children = { traffic.rail {
    type = "Train", speed = { 1, 1 }, cars = {
      { model = "models/traffic/train_loco", length = 12 },
      { model = "models/traffic/train_coach", length = 13 } } } } },
} }
