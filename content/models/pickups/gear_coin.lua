-- The Gear to pick up on the street: the cog of the Gears' icon, thick and golden, 1.1 m across, with its orange face
-- and dark hub on both sides, standing on its edge and facing z.
local function cog()
  local points = {}
  for i = 0, 7 do
    for _, k in ipairs { { -0.27, 0.76 }, { -0.16, 1 }, { 0.16, 1 }, { 0.27, 0.76 } } do
      local angle = i * math.pi / 4 + k[1]
      points[#points + 1] = { 0.55 * k[2] * math.cos(angle), 0.55 * k[2] * math.sin(angle), 0 }
    end
  end
  return points
end

local function disc(radius)
  local points = {}
  for i = 0, 23 do
    local angle = i * math.pi / 12
    points[#points + 1] = { radius * math.cos(angle), radius * math.sin(angle), 0 }
  end
  return points
end

local shapes = { Profile { points = cog(), width = 0.22, bevel = 0.03, color = "FFC72E", rotation = { 0, 90, 0 } } }
for _, side in ipairs { 1, -1 } do
  shapes[#shapes + 1] = Profile { points = disc(0.3), width = 0.03, offset = side * 0.115, color = "FF8A24",
                                  rotation = { 0, 90, 0 } }
  shapes[#shapes + 1] = Profile { points = disc(0.15), width = 0.03, offset = side * 0.13, color = "8A4A12",
                                  rotation = { 0, 90, 0 } }
end
return Model { materials = { "materials/gloss" }, shapes = shapes }
