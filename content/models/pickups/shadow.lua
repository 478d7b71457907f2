-- The soft spot of shade on the road under a Gear.
return Model {
  materials = { "materials/contact_shadow" },
  shapes = { Blob { width = 0.5, length = 0.5, softness = 0.5, opacity = 0.25 } },
}
