-- The town's traffic side by side, a contact sheet for `preview scenes/traffic_preview`, seen from the preview
-- camera's side (it looks along yaw 120); `scenes/rail_preview` shows the tram and the train.
local traffic = require "traffic"

local kinds = {
  { "hatch_blue", "hatch", "wheel_car" }, { "sedan_red", "sedan", "wheel_car" },
  { "compact_yellow", "compact", "wheel_car" }, { "van", "van", "wheel_van" },
  { "hatch_mint", "hatch", "wheel_car" }, { "sedan_plum", "sedan", "wheel_car" },
  { "compact_coral", "compact", "wheel_car" }, { "truck", "truck", "wheel_truck" },
}
local objects = {}
for index, kind in ipairs(kinds) do
  local row, across = (index - 1) // 4, (index - 1) % 4
  local car = traffic.car { kind = kind[2], model = "models/traffic/" .. kind[1], wheel = "models/traffic/" .. kind[3],
                            speed = { 1, 1 } }
  objects[#objects + 1] = object { name = kind[1], position = { -row * 4.5, 0, -across * 7 + 2 },
                                   rotation = { 0, -18, 0 }, children = { car } }
end
return scene { objects = objects }
