-- The capsule machine without its dome: a glossy red pedestal on a dark foot, a yellow band, the cream front with
-- the capsule chute on the left and the coin slot on the right, the gold ring that holds the dome, the coloured
-- floor the capsules lie on, and a red cap with a yellow knob on top. The crank is a model of its own. Metres, the
-- front facing +z.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Lathe { profile = { { 0, 0 }, { 1.55, 0 }, { 1.58, 0.06 }, { 1.55, 0.14 }, { 0, 0.14 } }, segments = 40,
            color = "434B6B" },
    Lathe { profile = { { 0, 0.14 }, { 1.32, 0.14 }, { 1.4, 0.24 }, { 1.4, 1.12 }, { 1.3, 1.3 }, { 1.16, 1.42 },
                        { 0, 1.42 } }, segments = 40, color = "EE3B3B" },
    Lathe { profile = { { 1.41, 0.9 }, { 1.45, 0.94 }, { 1.45, 1.06 }, { 1.41, 1.1 } }, segments = 40,
            color = "FFC72E", smooth = false },
    Lathe { profile = { { 1.41, 0.22 }, { 1.44, 0.25 }, { 1.44, 0.33 }, { 1.41, 0.36 } }, segments = 40,
            color = "FFC72E", smooth = false },
    -- the front
    Box { center = { 0, 0.58, 1.28 }, size = { 1.7, 0.62, 0.3 }, bevel = 0.1, color = "FBE9C6" },
    Lathe { profile = { { 0, 0 }, { 0.23, 0 }, { 0.26, 0.04 }, { 0.23, 0.08 }, { 0, 0.08 } }, segments = 28,
            color = "262B45", position = { -0.42, 0.58, 1.42 }, rotation = { 90, 0, 0 } },
    Lathe { profile = { { 0.23, 0.02 }, { 0.3, 0.02 }, { 0.3, 0.1 }, { 0.23, 0.1 } }, segments = 28,
            color = "FFC72E", position = { -0.42, 0.58, 1.42 }, rotation = { 90, 0, 0 } },
    Box { center = { 0.42, 0.74, 1.44 }, size = { 0.46, 0.2, 0.06 }, bevel = 0.03, color = "FFC72E" },
    Box { center = { 0.42, 0.74, 1.47 }, size = { 0.32, 0.06, 0.03 }, color = "262B45" },
    -- the ring, the floor and the cap
    Lathe { profile = { { 0, 1.4 }, { 1.2, 1.4 }, { 1.26, 1.48 }, { 1.2, 1.56 }, { 0, 1.56 } }, segments = 40,
            color = "FFC72E" },
    Lathe { profile = { { 0, 1.56 }, { 1.18, 1.56 }, { 0.9, 1.86 }, { 0, 1.92 } }, segments = 40, color = "FA9A80" },
    Lathe { profile = { { 0, 3.72 }, { 0.5, 3.72 }, { 0.56, 3.8 }, { 0.5, 3.9 }, { 0.2, 3.98 }, { 0, 3.98 } },
            segments = 32, color = "EE3B3B" },
    Icosphere { center = { 0, 4.08, 0 }, radius = { 0.16, 0.16, 0.16 }, subdivisions = 2, color = "FFC72E" },
  },
}
