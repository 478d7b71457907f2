-- The interface's star as a model: a chunky five-pointed star on a darker rim, facing +x, about 2.2 m across, with a
-- smaller, paler star standing out of its face. `colors` gives the rim, the face and the highlight.
local function outline(outer, inner, corner)
  local points = {}
  for i = 0, 9 do
    local angle = math.pi / 2 - i * math.pi / 5
    local radius = i % 2 == 0 and outer or inner
    points[#points + 1] = { radius * math.cos(angle), radius * math.sin(angle), corner }
  end
  return points
end

return function(colors)
  return Model {
    materials = { "materials/gloss" },
    shapes = {
      Profile { points = outline(1.23, 0.64, 0.12), width = 0.2, offset = -0.2, bevel = 0.03, color = colors.rim },
      Profile { points = outline(1.08, 0.56, 0.1), width = 0.3, offset = 0, bevel = 0.03, color = colors.face },
      Profile { points = outline(0.72, 0.37, 0.06), width = 0.12, offset = 0.18, bevel = 0.02,
                color = colors.highlight },
    },
  }
end
