-- The upper half of a capsule in its tier's colour, with a lighter crown; its hinge is at the back of the rim, so
-- the model stands 0.3 m forward of its origin.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Lathe { profile = { { 0, 0 }, { 0.3, 0 }, { 0.28, 0.11 }, { 0.22, 0.21 }, { 0.12, 0.28 }, { 0, 0.3 } },
            segments = 28, color = "3688EE", position = { 0, 0, 0.3 } },
    Icosphere { center = { -0.08, 0.22, 0.38 }, radius = { 0.09, 0.05, 0.07 }, subdivisions = 1, color = "5FA8FF" },
  },
}
