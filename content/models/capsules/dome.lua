-- The machine's glass dome, a little flattened, seen through.
return Model {
  materials = { "materials/capsule_dome" },
  shapes = {
    Icosphere { center = { 0, 2.6, 0 }, radius = { 1.32, 1.22, 1.32 }, subdivisions = 3, color = "DDF3FF48" },
  },
}
