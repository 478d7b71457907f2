-- A passenger train: a locomotive and three coaches, fast and heavy. The crossing waits for it, not it for anyone.
local traffic = require "traffic"

return traffic.rail { name = "Train", type = "Train", speed = { 16, 16 }, gap = 0.8, call = "sounds/traffic/train_horn",
                     cars = {
  { model = "models/traffic/train_loco", length = 12, width = 2.8, height = 3.6 },
  { model = "models/traffic/train_coach", length = 13, width = 2.8, height = 3.6 },
  { model = "models/traffic/train_coach", length = 13, width = 2.8, height = 3.6 },
  { model = "models/traffic/train_coach", length = 13, width = 2.8, height = 3.6 },
} }
