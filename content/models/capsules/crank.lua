-- The machine's crank: a yellow hub with a bar and a round red grip, turning about z.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Lathe { profile = { { 0, 0 }, { 0.16, 0 }, { 0.18, 0.05 }, { 0.16, 0.1 }, { 0, 0.1 } }, segments = 24,
            color = "FFC72E", rotation = { 90, 0, 0 } },
    Box { center = { 0.14, 0, 0.12 }, size = { 0.36, 0.08, 0.06 }, bevel = 0.03, color = "FFC72E" },
    Icosphere { center = { 0.3, 0, 0.18 }, radius = { 0.07, 0.07, 0.07 }, subdivisions = 2, color = "EE3B3B" },
  },
}
