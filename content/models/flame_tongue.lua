-- One tongue of flame, for the fires' particles: a tall faceted drop, golden at its foot and red at its tip, that the
-- effect turns, grows and fades.
return Model { shapes = {
  Icosphere { radius = { 0.3, 0.55, 0.3 }, subdivisions = 0, jitter = 0.12, seed = 5, color = "FFD25A",
              top = "F2502A" },
} }
