-- The bulldozer from three sides, with a piece of each kind of scrap before the first: `preview
-- scenes/bulldozer_preview OUT.png`.
local scrap = require "scrap"

local function dozer(at, yaw)
  return object { name = "Bulldozer", position = at, rotation = { 0, yaw, 0 },
                  components = { MeshRenderer { model = "models/vehicles/icons/bulldozer" } } }
end

local objects = { dozer({ 0, 0, 0 }, -60), dozer({ 0, 0, -7 }, 120) }
local x = -4
for _, kind in ipairs { "car", "van", "fridge", "drums", "beams" } do
  local shown = scrap.kinds[kind]
  objects[#objects + 1] = object { name = kind, position = { x, 0, 4 },
                                   components = { MeshRenderer { model = shown.model } } }
  x = x + 1.8
end
return scene { objects = objects }
