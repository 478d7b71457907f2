-- The stage a new vehicle stands on at its unlock: a low round podium, a sunny top with a white rim on an orange
-- drum, 6 m across, so that a vehicle picture set on it reads as presented rather than floating.
return Model {
  materials = { "materials/gloss" },
  shapes = {
    Lathe { profile = { { 3, 0 }, { 3, 0.42 } }, segments = 48, smooth = true, color = "F59A1F" },
    Lathe { profile = { { 3, 0.42 }, { 3, 0.5 }, { 2.82, 0.52 } }, segments = 48, smooth = true, color = "FFFFFF" },
    Lathe { profile = { { 2.82, 0.52 }, { 0, 0.52 } }, segments = 48, smooth = true, color = "FFD54A" },
  },
}
