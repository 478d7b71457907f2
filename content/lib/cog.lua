-- The Gears' cog, for its icon and the coin on the street: outlines in the xy plane for profiles.
local cog = {}

-- Eight chunky teeth round a wheel `radius` across at their tips.
function cog.teeth(radius)
  local points = {}
  for i = 0, 7 do
    for _, k in ipairs { { -0.27, 0.76 }, { -0.16, 1 }, { 0.16, 1 }, { 0.27, 0.76 } } do
      local angle = i * math.pi / 4 + k[1]
      points[#points + 1] = { radius * k[2] * math.cos(angle), radius * k[2] * math.sin(angle), 0 }
    end
  end
  return points
end

-- A round face of `radius`.
function cog.disc(radius)
  local points = {}
  for i = 0, 23 do
    local angle = i * math.pi / 12
    points[#points + 1] = { radius * math.cos(angle), radius * math.sin(angle), 0 }
  end
  return points
end

return cog
