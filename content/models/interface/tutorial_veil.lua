-- The tutorials' veil: a thin sheet far wider than any view, hung just in front of a camera.
return Model {
  materials = { "materials/tutorial_veil" },
  shapes = {
    Box { size = { 40, 40, 0.001 }, color = "FFFFFF" },
  },
}
