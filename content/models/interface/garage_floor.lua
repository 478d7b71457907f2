-- The floor of the garage's stage: a wide pale ground that fades into the backdrop's blue at its edge, and on it a
-- low turntable 9 m across, a white rim on a slate drum with a ring of lamps, its top flush at 0 so that vehicles
-- stand on it where the stage's collider holds them.
local shapes = {
  Lathe { profile = { { 30, -0.16 }, { 9, -0.16 } }, segments = 48, smooth = true, color = "A9DDF5" },
  Lathe { profile = { { 9, -0.16 }, { 5.2, -0.16 } }, segments = 48, smooth = true, color = "DCEFF8" },
  Lathe { profile = { { 4.8, -0.16 }, { 4.8, -0.06 } }, segments = 48, smooth = true, color = "434B6B" },
  Lathe { profile = { { 4.8, -0.06 }, { 4.8, -0.02 }, { 4.6, 0 } }, segments = 48, smooth = true, color = "FFFFFF" },
  Lathe { profile = { { 4.6, 0 }, { 0, 0 } }, segments = 48, smooth = true, color = "E7ECF5" },
  Lathe { profile = { { 3.2, 0.004 }, { 3.0, 0.004 } }, segments = 48, smooth = true, color = "FFC72E" },
}
for i = 0, 15 do
  local a = i / 16 * 2 * math.pi
  shapes[#shapes + 1] = Box { size = { 0.22, 0.05, 0.08 }, position = { 4.81 * math.cos(a), -0.1, 4.81 * math.sin(a) },
                              rotation = { 0, -math.deg(a) + 90, 0 }, color = "FFF4C4" }
end
return Model { materials = { "materials/gloss" }, shapes = shapes }
