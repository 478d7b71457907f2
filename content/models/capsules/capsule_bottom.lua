-- The lower half of a capsule, 0.6 m across: a white cup with a pale band at its rim.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Lathe { profile = { { 0, -0.3 }, { 0.12, -0.28 }, { 0.22, -0.21 }, { 0.28, -0.11 }, { 0.3, 0 }, { 0, 0 } },
            segments = 28, color = "FBF8F1" },
    Lathe { profile = { { 0.295, -0.05 }, { 0.31, -0.04 }, { 0.31, 0 }, { 0.295, 0 } }, segments = 28,
            color = "D5DEEE", smooth = false },
  },
}
