-- The Gears' icon: a chunky yellow cog of eight teeth with an orange face and a dark hub, facing +x like the star,
-- 2 m across.
local function cog()
  local points = {}
  for i = 0, 7 do
    for _, k in ipairs { { -0.27, 0.76 }, { -0.16, 1 }, { 0.16, 1 }, { 0.27, 0.76 } } do
      local angle = i * math.pi / 4 + k[1]
      points[#points + 1] = { k[2] * math.cos(angle), k[2] * math.sin(angle), 0 }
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

return Model {
  materials = { "materials/gloss" },
  shapes = {
    Profile { points = cog(), width = 0.4, bevel = 0.03, color = "FFC72E" },
    Profile { points = disc(0.53), width = 0.04, offset = 0.21, color = "FF8A24" },
    Profile { points = disc(0.28), width = 0.04, offset = 0.23, color = "8A4A12" },
  },
}
