-- A stack of sawn boards 3.2 m long, in four layers on spacer battens, held by two blue straps with their buckles:
-- the load of a building site, seen mostly from above.
local parts = require "vehicle_parts"

local plank, pale, dark, strap = "E7BD84", "F1D09E", "B9834F", "3688EE"
local g = {}
for _, x in ipairs { -1.2, 0, 1.2 } do
  g[#g + 1] = parts.box { center = { x, 0.05, 0 }, size = { 0.14, 0.1, 1.06 }, color = dark }
end
for layer = 0, 3 do
  local y = 0.1 + layer * 0.16
  for i = 0, 5 do
    local z = (i - 2.5) * 0.175
    local shade = ((i + layer) % 3 == 0) and pale or ((i + layer) % 3 == 1) and plank or parts.shade(plank, 0.93)
    local long = 3.2 - ((i * 7 + layer * 3) % 4) * 0.04
    g[#g + 1] = parts.box { center = { (i % 2) * 0.03, y + 0.06, z }, size = { long, 0.12, 0.16 }, color = shade,
                            bevel = 0.012 }
  end
  if layer < 3 then
    for _, x in ipairs { -1.2, 0, 1.2 } do
      g[#g + 1] = parts.box { center = { x, y + 0.14, 0 }, size = { 0.08, 0.04, 1.06 }, color = dark }
    end
  end
end
for _, x in ipairs { -0.8, 0.8 } do
  g[#g + 1] = parts.box { center = { x, 0.745, 0 }, size = { 0.07, 0.012, 1.08 }, color = strap }
  g[#g + 1] = parts.box { center = { x, 0.4, 0.535 }, size = { 0.07, 0.7, 0.012 }, color = strap }
  g[#g + 1] = parts.box { center = { x, 0.4, -0.535 }, size = { 0.07, 0.7, 0.012 }, color = strap }
  g[#g + 1] = parts.box { center = { x, 0.55, 0.545 }, size = { 0.1, 0.08, 0.02 }, color = "D5DEEE", finish = "gloss" }
end
return parts.model(g)
