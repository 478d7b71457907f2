-- A shipping container 6.1 m long, 2.44 wide and 2.6 high, lying along x: ribbed sides and roof in a deep blue, dark
-- corner castings, a door end with its locking bars and a plain front end. No name or mark on it.
local parts = require "vehicle_parts"

local paint, rib, cast, bar = "2F6FD0", "2A5FB4", "343B58", "A9B4CC"
local L, W, H = 6.1, 2.44, 2.6
local g = { parts.box { center = { 0, H / 2, 0 }, size = { L - 0.2, H - 0.16, W - 0.12 }, color = paint,
                        finish = "gloss" } }
-- The frame: rails along the top and bottom edges, posts at the corners, castings at every corner.
for _, y in ipairs { 0.08, H - 0.08 } do
  for _, z in ipairs { -W / 2 + 0.06, W / 2 - 0.06 } do
    g[#g + 1] = parts.box { center = { 0, y, z }, size = { L - 0.1, 0.16, 0.12 }, color = rib }
  end
  for _, x in ipairs { -L / 2 + 0.06, L / 2 - 0.06 } do
    g[#g + 1] = parts.box { center = { x, y, 0 }, size = { 0.12, 0.16, W - 0.1 }, color = rib }
  end
end
for _, x in ipairs { -L / 2 + 0.08, L / 2 - 0.08 } do
  for _, z in ipairs { -W / 2 + 0.08, W / 2 - 0.08 } do
    g[#g + 1] = parts.box { center = { x, H / 2, z }, size = { 0.16, H, 0.16 }, color = rib }
    for _, y in ipairs { 0.09, H - 0.09 } do
      g[#g + 1] = parts.box { center = { x, y, z }, size = { 0.19, 0.18, 0.19 }, color = cast }
    end
  end
end
-- Ribs down the sides and across the roof.
for i = 0, 15 do
  local x = -L / 2 + 0.35 + i * (L - 0.7) / 15
  for _, z in ipairs { -W / 2 + 0.03, W / 2 - 0.03 } do
    g[#g + 1] = parts.box { center = { x, H / 2, z }, size = { 0.12, H - 0.34, 0.05 }, color = rib }
  end
  g[#g + 1] = parts.box { center = { x, H - 0.045, 0 }, size = { 0.18, 0.03, W - 0.3 }, color = rib }
end
-- The doors at +x: a seam, four locking bars with their handles.
g[#g + 1] = parts.box { center = { L / 2 - 0.08, H / 2, 0 }, size = { 0.04, H - 0.3, 0.03 }, color = cast }
for i, z in ipairs { -0.85, -0.35, 0.35, 0.85 } do
  g[#g + 1] = parts.box { center = { L / 2 - 0.07, H / 2, z }, size = { 0.05, H - 0.4, 0.05 }, color = bar,
                          finish = "gloss" }
  g[#g + 1] = parts.box { center = { L / 2 - 0.04, H / 2 - 0.3 + (i % 2) * 0.2, z + 0.08 }, size = { 0.05, 0.05, 0.2 },
                          color = bar }
end
return parts.model(g)
