-- The town's tram: two cars on rails. It keeps its timetable: a hit does not stop it, and its spawner's crash
-- handler fails the level.
local traffic = require "traffic"

return traffic.rail { name = "Tram", type = "Tram", speed = { 7, 7 }, gap = 0.7, call = "sounds/traffic/tram_bell",
                     cars = {
  { model = "models/traffic/tram_lead", length = 9, width = 2.4, height = 3.2 },
  { model = "models/traffic/tram_car", length = 8, width = 2.4, height = 3.2 },
} }
