-- Outlines: how long one takes to grow in or out, and the colours that cargo and towed cars wear at rest and when
-- the player may act on them.
return OutlineManager {
  switchDuration = 0.5,
  switchCurve = { {0, 0}, {1, 1} },
  cargoItemDefaultColor = "FFFFFF",
  cargoItemActiveColor = "00FF00",
  towItemDefaultColor = "FFFFFF",
  towItemActiveColor = "00FF00",
}
