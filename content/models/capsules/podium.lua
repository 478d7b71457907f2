-- The round stage the machine stands on: a golden rim round a cream top.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Lathe { profile = { { 0, -0.3 }, { 2.5, -0.3 }, { 2.6, -0.2 }, { 2.6, -0.08 }, { 2.5, 0 }, { 0, 0 } },
            segments = 48, color = "FFC72E" },
    Lathe { profile = { { 0, 0 }, { 2.3, 0 }, { 2.3, 0.02 }, { 0, 0.02 } }, segments = 48, color = "FBE9C6" },
  },
}
