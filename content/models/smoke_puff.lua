-- A puff of smoke, for the fires: a lumpy grey ball, lighter on top, that the effect grows and fades as it rises.
return Model { shapes = {
  Icosphere { radius = { 0.5, 0.5, 0.5 }, subdivisions = 0, jitter = 0.15, seed = 2, color = "4A4D5C",
              top = "8C90A0" },
} }
