-- A strip of party paper for confetti: white, so that a particle's colour tints it; in the x-y plane, 1 m by half
-- that, and thin enough to flutter edge-on.
return Model {
  materials = { "materials/matte" },
  shapes = {
    Box { size = { 1, 0.5, 0.03 }, color = "FFFFFF" },
  },
}
