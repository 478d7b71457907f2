-- A leafy street tree: a tapering trunk under three faceted crowns that are lighter on top, and a soft shadow.
local palette = require "palette"
local low, high = "3A9D61", "A0D55F"  -- leaf towards pine, and towards a yellow green

return Model {
  materials = { "materials/matte", "materials/contact_shadow" },
  shapes = {
    Lathe { profile = { {0.26, 0}, {0.17, 0.4}, {0.13, 2.2} }, segments = 6, color = palette.wood },
    Icosphere { center = {0, 3.0, 0}, radius = {1.35, 1.25, 1.35}, jitter = 0.06, seed = 1, color = low, top = high },
    Icosphere { center = {0.85, 2.3, -0.35}, radius = {0.85, 0.85, 0.85}, jitter = 0.06, seed = 2,
                color = low, top = high },
    Icosphere { center = {-0.75, 2.45, 0.4}, radius = {0.8, 0.8, 0.8}, jitter = 0.06, seed = 3,
                color = low, top = high },
    Blob { width = 0.1, length = 0.1, softness = 1.1, opacity = 0.25, height = 0.08, subMesh = 1 },
  },
}
