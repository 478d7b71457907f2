-- A bit of chopped straw or a grain kernel for the harvester's effects: a flat diamond, two triangles, that the
-- effect turns to face the camera, sizes and colours.
return Model {
  shapes = { Polygon { points = { { 0, -0.5 }, { 0.5, 0 }, { 0, 0.5 }, { -0.5, 0 } }, color = "FFFFFF" } },
}
