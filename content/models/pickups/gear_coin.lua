-- The Gear to pick up on the street: the cog of the Gears' icon, thick and golden, 1.1 m across, with its orange face
-- and dark hub on both sides, standing on its edge and facing z.
local cog = require "cog"

local shapes = {
  Profile { points = cog.teeth(0.55), width = 0.22, bevel = 0.03, color = "FFC72E", rotation = { 0, 90, 0 } },
}
for _, side in ipairs { 1, -1 } do
  shapes[#shapes + 1] = Profile { points = cog.disc(0.3), width = 0.03, offset = side * 0.115, color = "FF8A24",
                                  rotation = { 0, 90, 0 } }
  shapes[#shapes + 1] = Profile { points = cog.disc(0.15), width = 0.03, offset = side * 0.13, color = "8A4A12",
                                  rotation = { 0, 90, 0 } }
end
return Model { materials = { "materials/gloss" }, shapes = shapes }
