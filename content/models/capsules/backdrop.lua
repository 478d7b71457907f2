-- The machine's sky: a blue veil over the blurred street behind the page, under the rays.
return Model { materials = { "materials/veil" }, shapes = {
  Polygon { points = { { -25, -25 }, { 25, -25 }, { 25, 25 }, { -25, 25 } }, color = "3A7BE8B8" },
} }
