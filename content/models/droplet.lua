-- A drop of water, for the fire truck's stream and its spray: a small faceted ball that the effects grow and fade.
return Model { shapes = { Icosphere { radius = { 0.5, 0.5, 0.5 }, subdivisions = 0, color = "FFFFFF" } } }
