-- A precast wall panel 4 m long and 2.8 m high, lying flat on two bearers: grey concrete round a window opening with
-- its timber frame, two steel lifting loops on its top edge and chamfered edges that catch the light.
local parts = require "vehicle_parts"

local concrete, edge, frame, loop = "C9CCD3", "B3B7C1", "E7BD84", "6C7792"
local L, T, D = 4, 0.22, 2.8
local y = 0.06 + T / 2
local g = {}
for _, x in ipairs { -1.3, 1.3 } do
  g[#g + 1] = parts.box { center = { x, 0.03, 0 }, size = { 0.14, 0.06, D - 0.2 }, color = "A9714B" }
end
-- The slab round a window 1.2 by 1 m set off the middle.
local wx, wz, ww, wd = 0.5, 0.1, 1.2, 1.0
local function slab(x0, x1, z0, z1)
  g[#g + 1] = parts.box { center = { (x0 + x1) / 2, y, (z0 + z1) / 2 }, size = { x1 - x0, T, z1 - z0 },
                          color = concrete, bevel = 0.02 }
end
slab(-L / 2, wx - ww / 2, -D / 2, D / 2)
slab(wx + ww / 2, L / 2, -D / 2, D / 2)
slab(wx - ww / 2, wx + ww / 2, -D / 2, wz - wd / 2)
slab(wx - ww / 2, wx + ww / 2, wz + wd / 2, D / 2)
-- The window's frame and its cross bar.
for _, s in ipairs { -1, 1 } do
  g[#g + 1] = parts.box { center = { wx + s * (ww / 2 - 0.04), y + 0.01, wz }, size = { 0.08, T + 0.02, wd },
                          color = frame }
  g[#g + 1] = parts.box { center = { wx, y + 0.01, wz + s * (wd / 2 - 0.04) }, size = { ww, T + 0.02, 0.08 },
                          color = frame }
end
g[#g + 1] = parts.box { center = { wx, y, wz }, size = { 0.05, T - 0.04, wd }, color = frame }
-- A groove along the top face where the next panel keys in, and the loops.
g[#g + 1] = parts.box { center = { 0, y + T / 2 + 0.002, -D / 2 + 0.12 }, size = { L - 0.1, 0.004, 0.05 },
                        color = edge }
for _, x in ipairs { -1.2, 1.2 } do
  g[#g + 1] = parts.tube { path = { { x - 0.1, y + T / 2, -D / 2 + 0.3 }, { x, y + T / 2 + 0.14, -D / 2 + 0.3 },
                                    { x + 0.1, y + T / 2, -D / 2 + 0.3 } }, radius = 0.025, color = loop,
                           finish = "gloss" }
end
return parts.model(g)
