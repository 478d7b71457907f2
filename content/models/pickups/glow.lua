-- The warm glow round a Gear on the street: a soft halo, brightest in the middle, seen from any side.
return Model {
  materials = { "materials/water" },
  shapes = {
    Icosphere { radius = { 0.95, 0.95, 0.95 }, subdivisions = 2, color = "FFE27A30" },
    Icosphere { radius = { 0.7, 0.7, 0.7 }, subdivisions = 2, color = "FFF4C438" },
  },
}
