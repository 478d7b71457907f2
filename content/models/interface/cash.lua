-- A little stack of banknotes, the money's icon: three bills fanned on each other, the top one with its pale border
-- and the round field where the sign goes. In the x-y plane, facing -z, about 2 m wide.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Box { center = { 0, 0, 0.34 }, size = { 2, 1.2, 0.14 }, bevel = 0.04, color = "2E9468", rotation = { 0, 0, -10 } },
    Box { center = { 0, 0, 0.17 }, size = { 2, 1.2, 0.14 }, bevel = 0.04, color = "3BAE58", rotation = { 0, 0, -5 } },
    Box { center = { 0, 0, 0 }, size = { 2, 1.2, 0.14 }, bevel = 0.04, color = "58D068" },
    Box { center = { 0, 0, -0.08 }, size = { 1.72, 0.94, 0.02 }, color = "B4F2A0" },
    Box { center = { 0, 0, -0.09 }, size = { 1.56, 0.78, 0.02 }, color = "58D068" },
    Lathe { profile = { { 0.42, 0 }, { 0.42, 0.02 }, { 0, 0.02 } }, segments = 24, color = "DFFBCB",
            position = { 0, 0, -0.1 }, rotation = { -90, 0, 0 } },
  },
}
