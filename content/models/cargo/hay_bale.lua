-- A round bale of straw, 1.2 m across and 1.2 m wide, its axle along x: golden with darker twine bands and a swirl
-- on each face.
local parts = require "vehicle_parts"

local straw, twine = "E9C46A", "B98A3C"
local group = {
  parts.lathe { profile = { { 0, -0.6 }, { 0.5, -0.6 }, { 0.6, -0.5 }, { 0.6, 0.5 }, { 0.5, 0.6 }, { 0, 0.6 } },
                segments = 14, color = straw, rotation = { 0, 0, 90 } },
}
for _, x in ipairs({ -0.3, 0, 0.3 }) do
  group[#group + 1] = parts.lathe { profile = { { 0.605, x - 0.03 }, { 0.605, x + 0.03 } }, segments = 14,
                                    color = twine, rotation = { 0, 0, 90 } }
end
for _, side in ipairs({ -1, 1 }) do
  group[#group + 1] = parts.lathe { profile = { { 0.3, side * 0.602 }, { 0.34, side * 0.602 } }, segments = 12,
                                    color = twine, rotation = { 0, 0, 90 } }
end
return parts.model(group)
