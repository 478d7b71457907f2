-- The sky behind the machine: sixteen pale wedges round a centre, drawn unlit and seen from either side.
local shapes = {}
for i = 0, 15 do
  local a, b = i * math.pi / 8, i * math.pi / 8 + math.pi / 16
  shapes[#shapes + 1] = Polygon {
    points = { { 0, 0 }, { 30 * math.cos(a), 30 * math.sin(a) }, { 30 * math.cos(b), 30 * math.sin(b) } },
    color = "FFFFFF26",
  }
end
return Model { materials = { "materials/water" }, shapes = shapes }
